# How a folder of sources becomes a library or a program.

set(empty_source "${PROJECT_BINARY_DIR}/Empty.cpp")
file(CONFIGURE OUTPUT "${empty_source}" CONTENT "")

add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm)

# Only headers that never change with the game, so that editing ours never rebuilds this.
set(precompiled_headers
  <algorithm> <array> <charconv> <chrono> <cmath> <concepts> <coroutine> <cstdint> <deque> <filesystem> <functional>
  <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple>
  <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h>
  <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# zandoro_precompile(NAME HEADERS...): a target whose precompiled header others reuse.
function(zandoro_precompile name)
  add_library(${name} OBJECT "${empty_source}")
  target_link_libraries(${name} PRIVATE common)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

zandoro_precompile(precompiled ${precompiled_headers})

# zandoro_sources(VARIABLE FOLDER [EXCEPT REGEX]): every source file below the folder.
function(zandoro_sources variable folder)
  cmake_parse_arguments(arg "" EXCEPT "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${folder}/*.cpp")
  if(arg_EXCEPT)
    list(TRANSFORM sources PREPEND "/")
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    list(TRANSFORM sources REPLACE "^/(.*)" "\\1")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(zandoro_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
  else()
    add_library(${name} STATIC "${empty_source}")
  endif()
  target_link_libraries(${name} PUBLIC common)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

add_library(sanitizer-defaults OBJECT tools/SanitizerDefaults.cpp)

function(zandoro_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE common sanitizer-defaults)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# zandoro_program(NAME MAIN LIBRARIES...)
function(zandoro_program name main)
  file(GLOB found CONFIGURE_DEPENDS "${main}")
  if(found)
    zandoro_executable(${name} ${found})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()

# zandoro_tool(NAME LIBRARIES...): tools/NAME becomes zandoro-NAME, and all but its main() a library for the tests.
function(zandoro_tool name)
  zandoro_sources(sources tools/${name} EXCEPT "/Main\\.cpp$")
  zandoro_library(${name}-tool ${sources})
  target_include_directories(${name}-tool PUBLIC tools)
  target_link_libraries(${name}-tool PUBLIC game CLI11::CLI11 nlohmann_json::nlohmann_json ${ARGN})
  zandoro_program(zandoro-${name} tools/${name}/Main.cpp ${name}-tool)
endfunction()
