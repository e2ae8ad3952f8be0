  # The generated script pages run in the system's headless Chromium, driven from node
  # (tests/browser; tools/setup.sh --browser installs node, Chromium and the locked npm packages).
  option(QUILLON_BROWSER_TESTS "Run the generated script pages in headless Chromium" ON)
  if(QUILLON_BROWSER_TESTS)
    find_program(QUILLON_NODE node)
    find_program(QUILLON_CHROMIUM chromium)
    set(QUILLON_BROWSER_PACKAGES ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser/node_modules/playwright-core/package.json)
    if(QUILLON_NODE AND QUILLON_CHROMIUM AND EXISTS ${QUILLON_BROWSER_PACKAGES})
      # One Chromium for every test file of the run (a browser server, started first and stopped
      # last); a file run on its own starts its own.
      set(browser_server ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser/browser_server.mjs)
      set(browser_state ${CMAKE_CURRENT_BINARY_DIR}/browser-server.json)
      add_test(NAME browser_server_start COMMAND ${QUILLON_NODE} ${browser_server} start ${browser_state})
      add_test(NAME browser_server_stop COMMAND ${QUILLON_NODE} ${browser_server} stop ${browser_state})
      set_tests_properties(browser_server_start PROPERTIES FIXTURES_SETUP quillon_browser
        ENVIRONMENT "QUILLON_CHROMIUM=${QUILLON_CHROMIUM}")
      set_tests_properties(browser_server_stop PROPERTIES FIXTURES_CLEANUP quillon_browser)
      file(GLOB browser_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser/*.test.mjs)
      foreach(source ${browser_tests})
        get_filename_component(name ${source} NAME_WE)
        add_test(NAME browser_${name} COMMAND ${QUILLON_NODE} --test ${source}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests/browser)
        set_tests_properties(browser_${name} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED quillon_browser
          ENVIRONMENT "QUILLON_GEN=$<TARGET_FILE:quillon-gen>;QUILLON_CHROMIUM=${QUILLON_CHROMIUM};QUILLON_PLAYER=${QUILLON_PLAYER_SCRIPT};QUILLON_PLAYER_PACKAGE=${QUILLON_PLAYER_PACKAGE};QUILLON_PLAYER_EXTENSION=${QUILLON_PLAYER_EXTENSION};QUILLON_BROWSER_SERVER=${browser_state}")
      endforeach()
      # The hostile pages measure how soon the page answers a click: they run alone, not beside
      # other browser tests that would hold up the same two cores.
      if(TEST browser_hostile_pages)
        set_tests_properties(browser_hostile_pages PROPERTIES RUN_SERIAL TRUE)
      endif()
    else()
      message(STATUS "node, chromium or the browser tests' npm packages (tools/setup.sh --browser) not found: "
                     "the browser tests are left out")
    endif()
  endif()
