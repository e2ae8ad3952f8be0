cmake_minimum_required(VERSION 3.25)
# Bundles the player's modules into its one classic script, with the banner on top:
#   cmake -DESBUILD=esbuild -DSOURCE=player/src -DVERSION=3.2.0 -DOUTPUT=quillon-player.js
#         [-DMINIFY=ON] -P bundle_player.cmake
# The readable script keeps its layout; the minified one is for sites that want it small.
set(arguments main.js --bundle --format=iife --target=es2019 --charset=utf8
    --legal-comments=none --log-level=warning "--define:QUILLON_VERSION=\"${VERSION}\"")
if(MINIFY)
  list(APPEND arguments --minify)
endif()
# Run from the sources' folder, so that the module names in the script do not depend on where
# the build tree is.
execute_process(COMMAND ${ESBUILD} ${arguments} WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE script ERROR_VARIABLE problems RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "esbuild could not bundle the player:\n${problems}")
endif()
if(MINIFY)
  set(banner "/*! Quillon player ${VERSION} | MIT licence | <script src=\"quillon-player.min.js\"></script> */\n")
else()
  file(READ ${SOURCE}/banner.txt banner)
  string(REPLACE "@VERSION@" "${VERSION}" banner "${banner}")
endif()
file(WRITE "${OUTPUT}.new" "${banner}${script}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
