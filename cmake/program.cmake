# The program: the core, quillon-gen and, with QUILLON_GUI, the Qt program and its help book.

# The version of project() is the one place it is written: the program's title, the About box,
# quillon-gen --version, the manual page and the AppStream description all take it from here.
configure_file(src/core/version.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/core/version.h @ONLY)
configure_file(packaging/quillon-gen.1.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/quillon-gen.1 @ONLY)
configure_file(packaging/org.quillon.Quillon.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.quillon.Quillon.metainfo.xml @ONLY)

# The core: all behaviour, standard library only.
file(GLOB_RECURSE QUILLON_CORE_SOURCES CONFIGURE_DEPENDS src/core/*.cpp src/core/*.h)
include(cmake/player.cmake)
add_library(quillon_core STATIC ${QUILLON_CORE_SOURCES} ${QUILLON_PLAYER_SOURCE})
target_include_directories(quillon_core PUBLIC src ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(quillon_core PUBLIC quillon_compile_settings)

# The command-line generator: core and simdjson, no Qt.
find_package(simdjson REQUIRED)
file(GLOB_RECURSE QUILLON_CLI_SOURCES CONFIGURE_DEPENDS src/cli/*.cpp src/cli/*.h)
list(FILTER QUILLON_CLI_SOURCES EXCLUDE REGEX "src/cli/(main|large_page_allocation)\\.cpp$")
add_library(quillon_cli STATIC ${QUILLON_CLI_SOURCES})
target_link_libraries(quillon_cli PUBLIC quillon_core simdjson::simdjson)
# Large blocks on large pages (see the file): for the program and the benchmarks, never under the
# sanitizers, which bring their own operator new. Compiled once, linked into each program that
# wants it.
set(QUILLON_LARGE_PAGES "")
if(NOT QUILLON_SANITIZE AND NOT QUILLON_FUZZ)
  add_library(quillon_large_pages OBJECT src/cli/large_page_allocation.cpp)
  target_link_libraries(quillon_large_pages PRIVATE quillon_compile_settings)
  set(QUILLON_LARGE_PAGES $<TARGET_OBJECTS:quillon_large_pages>)
endif()
add_executable(quillon-gen src/cli/main.cpp ${QUILLON_LARGE_PAGES})
target_link_libraries(quillon-gen PRIVATE quillon_cli)

if(QUILLON_GUI)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg Test)
  # moc and rcc run for the Qt targets only; the core, the CLI and their tests never see them.
  file(GLOB_RECURSE QUILLON_GUI_SOURCES CONFIGURE_DEPENDS src/gui/*.cpp src/gui/*.h)
  list(FILTER QUILLON_GUI_SOURCES EXCLUDE REGEX "src/gui/(main\\.cpp|live_view/.*)$")
  # The program's pictures: every SVG file in src/gui/desktop/icons, under its own name, so that a
  # new editor's picture needs no list of its own.
  file(GLOB QUILLON_PICTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/gui/desktop/icons/*.svg)
  set(pictures_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n")
  foreach(picture ${QUILLON_PICTURES})
    get_filename_component(picture_name ${picture} NAME)
    string(APPEND pictures_qrc "    <file alias=\"${picture_name}\">${picture}</file>\n")
  endforeach()
  string(APPEND pictures_qrc "</qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pictures/pictures.qrc CONTENT "${pictures_qrc}")
  add_library(quillon_gui STATIC ${QUILLON_GUI_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/pictures/pictures.qrc)
  set_target_properties(quillon_gui PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(quillon_gui PUBLIC quillon_core Qt6::Widgets Qt6::Svg)
  # The Qt headers that nearly every window includes, parsed once for all of the library's sources.
  target_precompile_headers(quillon_gui PRIVATE <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QLabel>
                            <QLineEdit> <QPushButton> <QVBoxLayout> <string> <string_view> <vector>)
  add_executable(quillon src/gui/main.cpp)
  target_link_libraries(quillon PRIVATE quillon_gui)

  # The help book lives beside the program in the build tree (installed: share/quillon/help).
  add_custom_target(quillon_help ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/help $<TARGET_FILE_DIR:quillon>/help)
endif()
