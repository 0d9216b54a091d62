# kadrelo_precompile(<target> <header in cmake/pch>)
# Qt's string and date headers are most of every file's compile time, so
# each library and test program parses them once (KADRELO_PCH, on unless
# a build checks that every file includes what it uses).
option(KADRELO_PCH "Precompile the common Qt and test headers" ON)
function(kadrelo_precompile target header)
    if(KADRELO_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
    endif()
endfunction()

# kadrelo_library(<name> SOURCES ... LIBS ...)
# A static library whose headers are reached from src/ as "folder/file.h".
function(kadrelo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(name MATCHES "_ui$")
        kadrelo_precompile(${name} Widgets.h)
    else()
        kadrelo_precompile(${name} Core.h)
    endif()
endfunction()

# kadrelo_folder_library(<name> DIRS <dir>... LIBS ...)
# A library made of every .cpp/.h in the given folders (relative to the
# calling CMakeLists), so adding a file needs no edit here.
function(kadrelo_folder_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
             ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(cpp_sources)
        kadrelo_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    else()
        # A folder whose first files have not landed yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()
