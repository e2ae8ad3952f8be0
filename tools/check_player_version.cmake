# Checks that the npm package's and the browser extension's versions are the project's:
#   cmake "-DFILES=player/package.json;player/extension/manifest.json" -DVERSION=3.2.0 -P check_player_version.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file ${FILES})
  file(READ "${file}" manifest)
  string(JSON found GET "${manifest}" version)
  if(NOT found STREQUAL VERSION)
    message(FATAL_ERROR "${file} says version ${found}; the project's version is ${VERSION} (CMakeLists.txt)")
  endif()
endforeach()
