# The compiler, its flags, and what keeps builds quick.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Zandoro needs clang 19 or newer: g++ 12 frees temporaries inside co_await twice, "
                      "without a warning. Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-designated-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=mold)
# The game's code is resident from its start: identical functions, such as the many instances of one template that
# compile to the same code, are kept once. Only those whose addresses are never compared are folded.
add_link_options($<$<CONFIG:Release>:-Wl,--icf=safe>)

# Thin archives list their objects instead of copying them at every relink.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  # Without these, ccache passes over everything that uses a precompiled header. The base folder lets two
  # checkouts of the project share one cache.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" "${CCACHE}")
endif()

# This standard library's own stable_sort calls something that it marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
