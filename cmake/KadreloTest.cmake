# kadrelo_test(<name> SOURCES ... LIBS ...)
# Every test program links test_main, which fixes the time zone, the locale
# and Qt's offscreen platform before a case runs. Cases are
# registered one by one so ctest runs them in parallel; a case that starts
# LibreOffice carries "LibreOffice" in its name and gets the label "office",
# so `ctest -LE office` runs the rest in seconds.
include(GoogleTest)

function(kadrelo_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if("Qt6::Test" IN_LIST ARG_LIBS)
        kadrelo_precompile(${name} WidgetsTest.h)
    else()
        kadrelo_precompile(${name} CoreTest.h)
    endif()
    gtest_discover_tests(${name}
        TEST_FILTER "-*LibreOffice*"
        DISCOVERY_TIMEOUT 30
        PROPERTIES TIMEOUT 120)
    gtest_discover_tests(${name}
        TEST_FILTER "*LibreOffice*"
        DISCOVERY_TIMEOUT 30
        PROPERTIES TIMEOUT 240 LABELS office)
endfunction()

# kadrelo_folder_test(<name> LIBS ...): one test program from every .cpp of
# the calling folder.
function(kadrelo_folder_test name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(sources)
        kadrelo_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    endif()
endfunction()
