# kadrelo_test(<name> SOURCES ... LIBS ...)
# Every test runs with a fixed time zone and locale and on Qt's offscreen
# platform, so results never depend on the machine that runs them.
function(kadrelo_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "TZ=Asia/Tokyo;LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen"
        TIMEOUT 120)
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
