# The tests: one GoogleTest program per folder of tests/, the check that the folders of src/
# only include downwards, the browser tests and the window tests.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# One test program per folder, tests/<folder>/*_test.cpp linked with the given libraries; ctest
# still runs each test case on its own.
function(quillon_add_tests folder)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  add_executable(${folder}_tests ${test_sources})
  target_include_directories(${folder}_tests PRIVATE tests tests/${folder})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  # GoogleTest's headers, and the given ones, parsed once for all of the program's sources.
  target_precompile_headers(${folder}_tests PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector>
                            ${QUILLON_TEST_HEADERS_${folder}})
  gtest_discover_tests(${folder}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${folder})
endfunction()

file(GLOB QUILLON_TEST_FAKES CONFIGURE_DEPENDS tests/fakes/*.cpp tests/fakes/*.h)
add_library(quillon_test_fakes STATIC ${QUILLON_TEST_FAKES})
target_include_directories(quillon_test_fakes PUBLIC tests)
target_link_libraries(quillon_test_fakes PUBLIC quillon_core GTest::gtest)

# Everything the test cases run, and nothing else: a build that only runs the tests (the
# sanitizer build of ./test) builds this target alone.
quillon_add_tests(core quillon_core quillon_test_fakes GTest::gtest_main)
quillon_add_tests(cli quillon_cli quillon_test_fakes GTest::gtest_main)
# The texts about the program (README, AppStream, help) are read from the source tree.
set_source_files_properties(tests/core/editor_texts_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS QUILLON_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
# Everything the test cases run, and nothing else: a build that only runs the tests (the
# sanitizer build of ./test) builds this target alone.
add_custom_target(quillon_tests)
add_dependencies(quillon_tests core_tests cli_tests quillon-gen)

include(cmake/browser_tests.cmake)

# The folders of src/ include only downwards (tools/check_layers.sh names the layers).
add_test(NAME layers COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_layers.sh)

if(QUILLON_GUI)
  # The window tests' support is built once, as a library, and moc runs on it once.
  file(GLOB QUILLON_GUI_TEST_SUPPORT CONFIGURE_DEPENDS tests/gui/support/*.cpp tests/gui/support/*.h)
  add_library(quillon_gui_test_support STATIC ${QUILLON_GUI_TEST_SUPPORT})
  set_target_properties(quillon_gui_test_support PROPERTIES AUTOMOC ON)
  target_include_directories(quillon_gui_test_support PUBLIC tests tests/gui)
  target_link_libraries(quillon_gui_test_support PUBLIC quillon_gui quillon_test_fakes Qt6::Test GTest::gtest)

  set(QUILLON_TEST_HEADERS_gui <QApplication> <QComboBox> <QLabel> <QLineEdit> <QPushButton> <QTest>)
  quillon_add_tests(gui quillon_gui_test_support)
  # The window tests read the help book beside the program.
  add_dependencies(quillon_tests gui_tests quillon_help)
endif()
