# The Quillon player: its modules in player/src are bundled by esbuild into the one classic
# script (and a minified copy) that the program and quillon-gen embed, that is installed, and
# that every test loads. player/quillon-player.js is the same script kept in the tree for those
# without esbuild; a test checks that it equals a fresh build.

include(GNUInstallDirs)

# The npm version of the project's version: major.minor.patch.
set(QUILLON_PLAYER_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
if(PROJECT_VERSION_PATCH STREQUAL "")
  string(APPEND QUILLON_PLAYER_VERSION ".0")
else()
  string(APPEND QUILLON_PLAYER_VERSION ".${PROJECT_VERSION_PATCH}")
endif()

set(QUILLON_PLAYER_TREE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/player/quillon-player.js)
set(QUILLON_PLAYER_DIR ${CMAKE_CURRENT_BINARY_DIR}/player)
find_program(QUILLON_ESBUILD esbuild)
if(QUILLON_ESBUILD)
  file(GLOB_RECURSE QUILLON_PLAYER_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/player/src/*.js ${CMAKE_CURRENT_SOURCE_DIR}/player/src/banner.txt)
  set(QUILLON_PLAYER_SCRIPT ${QUILLON_PLAYER_DIR}/quillon-player.js)
  set(QUILLON_PLAYER_MIN_SCRIPT ${QUILLON_PLAYER_DIR}/quillon-player.min.js)
  foreach(variant readable minified)
    if(variant STREQUAL minified)
      set(output ${QUILLON_PLAYER_MIN_SCRIPT})
      set(minify ON)
    else()
      set(output ${QUILLON_PLAYER_SCRIPT})
      set(minify OFF)
    endif()
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DESBUILD=${QUILLON_ESBUILD} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/player/src
              -DVERSION=${QUILLON_PLAYER_VERSION} -DOUTPUT=${output} -DMINIFY=${minify}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/bundle_player.cmake
      DEPENDS ${QUILLON_PLAYER_SOURCES} tools/bundle_player.cmake
      COMMENT "Bundling the Quillon player (${variant})")
  endforeach()
  # The npm package as it is packed: player/package.json and README.md, the licence, both scripts.
  set(QUILLON_PLAYER_PACKAGE ${QUILLON_PLAYER_DIR}/package)
  set(package_files)
  foreach(file package.json README.md)
    add_custom_command(OUTPUT ${QUILLON_PLAYER_PACKAGE}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/player/${file} ${QUILLON_PLAYER_PACKAGE}/${file}
      DEPENDS player/${file})
    list(APPEND package_files ${QUILLON_PLAYER_PACKAGE}/${file})
  endforeach()
  add_custom_command(OUTPUT ${QUILLON_PLAYER_PACKAGE}/LICENSE ${QUILLON_PLAYER_PACKAGE}/quillon-player.js
                            ${QUILLON_PLAYER_PACKAGE}/quillon-player.min.js
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${QUILLON_PLAYER_SCRIPT}
            ${QUILLON_PLAYER_MIN_SCRIPT} ${QUILLON_PLAYER_PACKAGE}/
    DEPENDS LICENSE ${QUILLON_PLAYER_SCRIPT} ${QUILLON_PLAYER_MIN_SCRIPT})
  list(APPEND package_files ${QUILLON_PLAYER_PACKAGE}/LICENSE ${QUILLON_PLAYER_PACKAGE}/quillon-player.js
       ${QUILLON_PLAYER_PACKAGE}/quillon-player.min.js)
  # The browser extension, unpacked as a browser loads it: player/extension and the built script.
  set(QUILLON_PLAYER_EXTENSION ${QUILLON_PLAYER_DIR}/extension)
  file(GLOB_RECURSE extension_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/player/extension/*)
  add_custom_command(OUTPUT ${QUILLON_PLAYER_EXTENSION}/manifest.json ${QUILLON_PLAYER_EXTENSION}/quillon-player.js
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLON_PLAYER_EXTENSION}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/player/extension ${QUILLON_PLAYER_EXTENSION}
    COMMAND ${CMAKE_COMMAND} -E copy ${QUILLON_PLAYER_SCRIPT} ${QUILLON_PLAYER_EXTENSION}/
    DEPENDS ${extension_sources} ${QUILLON_PLAYER_SCRIPT}
    COMMENT "Laying out the Quillon Player browser extension")
  add_custom_target(quillon_player ALL DEPENDS ${QUILLON_PLAYER_SCRIPT} ${QUILLON_PLAYER_MIN_SCRIPT} ${package_files}
                                               ${QUILLON_PLAYER_EXTENSION}/manifest.json)
  # The extension zipped for the browsers' stores: build/player/quillon-player-extension-<version>.zip.
  find_program(QUILLON_ZIP zip)
  if(QUILLON_ZIP)
    set(extension_zip ${QUILLON_PLAYER_DIR}/quillon-player-extension-${QUILLON_PLAYER_VERSION}.zip)
    add_custom_target(quillon_player_extension_zip
      COMMAND ${CMAKE_COMMAND} -E rm -f ${extension_zip}
      COMMAND ${QUILLON_ZIP} -q -r -X ${extension_zip} .
      WORKING_DIRECTORY ${QUILLON_PLAYER_EXTENSION}
      COMMENT "Zipping the Quillon Player browser extension")
    add_dependencies(quillon_player_extension_zip quillon_player)
  endif()
  # The package's tarball for the registry: build/player/quillon-player-<version>.tgz.
  find_program(QUILLON_NPM npm)
  if(QUILLON_NPM)
    add_custom_target(quillon_player_pack
      COMMAND ${QUILLON_NPM} pack --pack-destination ${QUILLON_PLAYER_DIR}
      WORKING_DIRECTORY ${QUILLON_PLAYER_PACKAGE}
      DEPENDS ${package_files}
      COMMENT "Packing the quillon-player npm package")
    add_dependencies(quillon_player_pack quillon_player)
  endif()
else()
  message(STATUS "esbuild not found: the player is the script kept in player/quillon-player.js")
  set(QUILLON_PLAYER_SCRIPT ${QUILLON_PLAYER_TREE_SCRIPT})
  set(QUILLON_PLAYER_MIN_SCRIPT "")
endif()

# The script travels inside the program and quillon-gen, byte for byte as built.
set(QUILLON_PLAYER_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/player_script.cpp)
add_custom_command(
  OUTPUT ${QUILLON_PLAYER_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${QUILLON_PLAYER_SCRIPT}
          -DOUTPUT=${QUILLON_PLAYER_SOURCE} -DNAMESPACE=quillon -DFUNCTION=playerScript
          -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/embed_text.cmake
  DEPENDS ${QUILLON_PLAYER_SCRIPT} tools/embed_text.cmake
  COMMENT "Embedding the Quillon player")

install(FILES ${QUILLON_PLAYER_SCRIPT} ${QUILLON_PLAYER_MIN_SCRIPT} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillon/player)

if(QUILLON_TESTS)
  enable_testing()
  find_program(QUILLON_NODE node)
  find_program(QUILLON_TSC tsc)
  # quillon-gen --player gives the built script exactly.
  add_test(NAME player_embedded COMMAND sh -c "\"$1\" --player | cmp - \"$2\"" sh $<TARGET_FILE:quillon-gen>
           ${QUILLON_PLAYER_SCRIPT})
  # The npm package's and the extension's versions are the project's.
  add_test(NAME player_package_version COMMAND ${CMAKE_COMMAND}
           "-DFILES=${CMAKE_CURRENT_SOURCE_DIR}/player/package.json;${CMAKE_CURRENT_SOURCE_DIR}/player/extension/manifest.json"
           -DVERSION=${QUILLON_PLAYER_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_player_version.cmake)
  if(QUILLON_ESBUILD)
    # The copy in the tree is the script the sources make now.
    add_test(NAME player_in_tree COMMAND ${CMAKE_COMMAND} -E compare_files ${QUILLON_PLAYER_TREE_SCRIPT}
             ${QUILLON_PLAYER_SCRIPT})
  endif()
  if(QUILLON_NODE)
    add_test(NAME player_syntax COMMAND ${QUILLON_NODE} --check ${QUILLON_PLAYER_SCRIPT})
    # The rules without a browser: each renderer's parse and the pure helpers, on tables of cases.
    add_test(NAME player_units COMMAND ${QUILLON_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/tests/player/)
  endif()
  if(QUILLON_TSC)
    # The sources, type-checked as strict JavaScript with their JSDoc types.
    add_test(NAME player_types COMMAND ${QUILLON_TSC} -p ${CMAKE_CURRENT_SOURCE_DIR}/player/tsconfig.json)
  else()
    message(STATUS "tsc not found (Debian: node-typescript): the player's type check is left out")
  endif()
  # The script's own checks need no second run in the sanitizer build (./test leaves out the label).
  foreach(check player_embedded player_package_version player_in_tree player_syntax player_units player_types)
    if(TEST ${check})
      set_tests_properties(${check} PROPERTIES LABELS player)
    endif()
  endforeach()
endif()
