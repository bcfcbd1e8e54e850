# Helpers that make a target of every source file in a folder.

# The third-party headers that nearly every file needs, parsed once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

function(lumbrix_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)

    # With CMAKE_UNITY_BUILD the files of one folder are compiled together, which more than halves a cold build.
    # So within a folder, even the names in unnamed namespaces must differ.
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH parent)
        cmake_path(GET parent FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# lumbrix_library(<name> <folder> <libraries>...): everything in the folder but its main.cpp.
function(lumbrix_library name folder)
    add_library(${name} STATIC)
    lumbrix_add_sources(${name} ${folder})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# lumbrix_program(<name> <folder> <libraries>...): the folder's main.cpp.
function(lumbrix_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# lumbrix_check_headers(<name> <libraries>...): with LUMBRIX_CHECK_HEADERS, compiles each header below the current
# folder on its own, twice over, so that one that needs an include it does not make, or has no include guard, fails
# the build. The sources are compiled on their own whenever the build is not a unity build.
function(lumbrix_check_headers name)
    if(NOT LUMBRIX_CHECK_HEADERS)
        return()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h)
    set(sources)
    foreach(header IN LISTS headers)
        set(source ${CMAKE_CURRENT_BINARY_DIR}/HeaderCheck/${header}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
        list(APPEND sources ${source})
    endforeach()
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
