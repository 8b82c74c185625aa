# `cpack -G DEB` (`make package`) turns the installed tree into corvane-rts_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane-rts)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Corvane RTS developers")
set(CPACK_PACKAGE_CONTACT "The Corvane RTS developers <games@corvane.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://corvane.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time business simulation against nineteen rival companies")
set(CPACK_PACKAGE_DESCRIPTION
  "Run one company on a 40 x 40 tile map against nineteen computer-run rivals: build and\n"
  "upgrade facilities, trade power, water and food at market prices, buy shares until rivals\n"
  "become subsidiaries, found new companies and take buildings over by force. Every text in\n"
  "the game is Japanese. Includes corvane-sim, which plays games headless.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries are found from the programs themselves (libqt6multimedia6 also
# carries Qt Multimedia's GStreamer back end); what they load at run time besides is named
# here: the platform plugins, the MP3 decoder, the fonts and Qt's Japanese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, gstreamer1.0-plugins-good, fonts-noto-cjk, fonts-noto-color-emoji, qt6-translations-l10n")

include(CPack)
