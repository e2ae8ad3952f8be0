  # The generated script pages run in the system's headless Chromium, driven from node
  # (tests/browser; tools/setup.sh --browser installs node, Chromium and the locked npm packages).
  option(QUILLON_BROWSER_TESTS "Run the generated script pages in headless Chromium" ON)
  if(QUILLON_BROWSER_TESTS)
    find_program(QUILLON_NODE node)
    find_program(QUILLON_CHROMIUM chromium)
    # quillon-gen --player gives the script exactly as it is in the tree.
    add_test(NAME player_embedded COMMAND sh -c "\"$1\" --player | cmp - \"$2\"" sh $<TARGET_FILE:quillon-gen>
             ${CMAKE_CURRENT_SOURCE_DIR}/player/quillon-player.js)
    if(QUILLON_NODE)
      add_test(NAME player_syntax COMMAND ${QUILLON_NODE} --check ${CMAKE_CURRENT_SOURCE_DIR}/player/quillon-player.js)
    endif()
    set(QUILLON_BROWSER_PACKAGES ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser/node_modules/playwright-core/package.json)
    if(QUILLON_NODE AND QUILLON_CHROMIUM AND EXISTS ${QUILLON_BROWSER_PACKAGES})
      file(GLOB browser_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser/*.test.mjs)
      foreach(source ${browser_tests})
        get_filename_component(name ${source} NAME_WE)
        add_test(NAME browser_${name} COMMAND ${QUILLON_NODE} --test ${source}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser)
        set_tests_properties(browser_${name} PROPERTIES TIMEOUT 300
          ENVIRONMENT "QUILLON_GEN=$<TARGET_FILE:quillon-gen>;QUILLON_CHROMIUM=${QUILLON_CHROMIUM}")
      endforeach()
    else()
      message(STATUS "node, chromium or the browser tests' npm packages (tools/setup.sh --browser) not found: "
                     "the browser tests are left out")
    endif()
  endif()
