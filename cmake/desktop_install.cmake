# Everything a desktop needs beside the two programs: the menu entry with its launcher,
# the icons, the AppStream metadata, the manual pages and the documents.

# The launcher sits beside the game and starts it from there, so a moved installation works.
install(PROGRAMS dist/corvane-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})

# The menu entry names the launcher by its full path, <prefix>/games not being on every
# PATH; the prefix is the one of the install itself (`cmake --install --prefix`).
install(CODE "
  set(CORVANE_APP_ID ${CORVANE_APP_ID})
  set(CORVANE_GAMES_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/dist/${CORVANE_APP_ID}.desktop.in\"
                 \"${CMAKE_CURRENT_BINARY_DIR}/${CORVANE_APP_ID}.desktop\" @ONLY)")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${CORVANE_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(dist/${CORVANE_APP_ID}.metainfo.xml.in ${CORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${CORVANE_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CORVANE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
foreach(size ${CORVANE_ICON_SIZES})
  install(FILES resources/icons/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CORVANE_APP_ID}.png)
endforeach()
install(FILES resources/icons/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${CORVANE_APP_ID}.svg)

install(FILES dist/corvane.6 dist/corvane-launcher.6 dist/corvane-sim.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The players' README; the developers' README.md stays with the source.
install(FILES dist/README LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/corvane-rts)
# Where the pictures and music come from, and under which terms.
install(FILES resources/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/corvane-rts
        RENAME MEDIA.md)
