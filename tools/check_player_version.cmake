# Checks that the npm package's version is the project's:
#   cmake -DPACKAGE=player/package.json -DVERSION=3.2.0 -P check_player_version.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${PACKAGE}" manifest)
string(JSON found GET "${manifest}" version)
if(NOT found STREQUAL VERSION)
  message(FATAL_ERROR "${PACKAGE} says version ${found}; the project's version is ${VERSION} (CMakeLists.txt)")
endif()
