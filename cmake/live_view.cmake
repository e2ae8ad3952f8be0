# The live view beside the editors and in the code preview: the Quillon player in Qt WebEngine.
# With QUILLON_LIVE_VIEW off the program builds and works without it (and without WebEngine).
if(QUILLON_GUI AND QUILLON_LIVE_VIEW)
  find_package(Qt6 6.4 REQUIRED COMPONENTS WebEngineWidgets)
  file(GLOB QUILLON_LIVE_VIEW_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/src/gui/live_view/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/gui/live_view/*.h)
  target_sources(quillon_gui PRIVATE ${QUILLON_LIVE_VIEW_SOURCES})
  target_link_libraries(quillon_gui PUBLIC Qt6::WebEngineWidgets)
  target_compile_definitions(quillon_gui PUBLIC QUILLON_LIVE_VIEW)

  # The browser engine's own tests need it to run, which it does not under the sanitizers: they are
  # a program of their own, left out of the sanitizer build. The engine runs without its sandbox
  # and GPU here (tests run as root, on the offscreen platform): tests/live_view/main.cpp says so.
  if(QUILLON_TESTS AND NOT QUILLON_SANITIZE AND NOT QUILLON_FUZZ)
    file(GLOB live_view_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/live_view/*_test.cpp)
    add_executable(live_view_tests ${live_view_test_sources} ${CMAKE_CURRENT_SOURCE_DIR}/tests/live_view/main.cpp)
    target_include_directories(live_view_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
                                                       ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui)
    target_link_libraries(live_view_tests PRIVATE quillon_gui_test_support GTest::gtest GTest::gmock)
    add_dependencies(quillon_tests live_view_tests)
    gtest_discover_tests(live_view_tests DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS live_view TIMEOUT 120)
  endif()

  # Window benchmarks of the live view (bench/gui/live_view).
  if(QUILLON_BENCH)
    add_executable(live_view_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/gui/live_view/live_view_bench.cpp)
    target_link_libraries(live_view_bench PRIVATE gui_bench_support)
  endif()
endif()
