# Every C++ file below a folder. Adding a file never means editing a list.
function(homeroom_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# One subsystem: a static library of everything below `folder`, except what matches EXCLUDE.
# A folder without sources gives an empty target.
function(homeroom_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "USES")
    homeroom_sources(files "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXCLUDE}")
    endif()
    add_library(${name} STATIC ${files})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    if(NOT files)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES} homeroom_common)
    target_precompile_headers(${name} REUSE_FROM homeroom_pch)
endfunction()

# A program made of the given sources.
function(homeroom_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} homeroom_common)
endfunction()

find_package(fmt REQUIRED)
add_library(homeroom_common INTERFACE)
target_include_directories(homeroom_common INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(homeroom_common INTERFACE fmt::fmt)

# Only headers from outside the project, so that no edit of ours rebuilds everything.
set(HOMEROOM_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional> <ranges>
    <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(homeroom_pch OBJECT "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
target_link_libraries(homeroom_pch PRIVATE homeroom_common)
target_precompile_headers(homeroom_pch PRIVATE ${HOMEROOM_COMMON_HEADERS})
