# The application icon's sizes, the installation and the Debian package.

if(QUILLON_GUI)
  # The application icon's PNG sizes, drawn from its SVG.
  add_executable(quillon_render_icon tools/render_icon.cpp)
  target_link_libraries(quillon_render_icon PRIVATE Qt6::Gui Qt6::Svg)
  set(QUILLON_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/src/gui/desktop/icons/quill.svg)
  set(QUILLON_ICON_SIZES 16 24 32 48 64 128 256)
  set(icon_pngs)
  foreach(size ${QUILLON_ICON_SIZES})
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/org.quillon.Quillon.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND quillon_render_icon ${QUILLON_ICON_SVG} ${size} ${png}
      DEPENDS quillon_render_icon ${QUILLON_ICON_SVG} VERBATIM)
    list(APPEND icon_pngs ${png})
  endforeach()
  add_custom_target(quillon_icons ALL DEPENDS ${icon_pngs})
endif()

# Installation: the programs in bin/, the help book, the desktop entry, the icon, the AppStream
# description and the manual page in the data folders; `cpack -G DEB` makes a Debian package of it.
include(GNUInstallDirs)
install(TARGETS quillon-gen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/quillon-gen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The MIT licence, where Debian looks for a package's copyright.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon)
if(QUILLON_GUI)
  install(TARGETS quillon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillon/help)
  install(FILES packaging/org.quillon.Quillon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/org.quillon.Quillon.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${QUILLON_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME org.quillon.Quillon.svg)
  foreach(size ${QUILLON_ICON_SIZES})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/org.quillon.Quillon.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR "Quillon")
set(CPACK_PACKAGE_CONTACT "Quillon developers <quillon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Generate applet and page-effect HTML from editor windows")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillon)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# shlibdeps adds the exact versions of everything linked; the GUI adds Debian's Qt 6 libraries
# and the platform plugins, which nothing links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUILLON_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins")
  if(QUILLON_LIVE_VIEW)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6webenginewidgets6 (>= 6.4)")
  endif()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()
include(CPack)
