# One target carries the language level, the warnings and the sanitizers for everything we build.

# Several checkouts of the tree on one machine share their compiled objects through ccache.
find_program(QUILLON_CCACHE ccache)
if(QUILLON_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QUILLON_CCACHE})
endif()

# One target carries the language level, the warnings and the sanitizers for everything we build.
add_library(quillon_compile_settings INTERFACE)
target_compile_features(quillon_compile_settings INTERFACE cxx_std_20)
target_compile_options(quillon_compile_settings INTERFACE -Wall -Wextra -Wpedantic)
if(QUILLON_WERROR)
  target_compile_options(quillon_compile_settings INTERFACE -Werror)
endif()
if(QUILLON_SANITIZE)
  target_compile_options(quillon_compile_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quillon_compile_settings INTERFACE -fsanitize=address,undefined)
endif()

if(QUILLON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUILLON_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Everything is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  target_compile_options(quillon_compile_settings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quillon_compile_settings INTERFACE -fsanitize=address,undefined)
endif()
