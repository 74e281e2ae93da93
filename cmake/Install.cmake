# Installing the desktop game under a prefix, and its Debian package (cpack):
#   bin/brawltide                                  the program
#   share/brawltide/res/                           pictures, sheets, sounds, font (the program looks
#                                                  there when no "res" lies beside it)
#   share/applications/org.brawltide.champion.desktop
#   share/metainfo/org.brawltide.champion.metainfo.xml
#   share/icons/hicolor/<N>x<N>/apps/org.brawltide.champion.png   (drawn by resgen --icons)
# Only the game and what it runs on go in: no tests, benchmarks or tools.
include(GNUInstallDirs)

set(BT_DESKTOP_ID org.brawltide.champion)
set(BT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)

install(TARGETS brawltide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BT_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brawltide/res
        PATTERN ".*-stamp" EXCLUDE)
install(FILES ${BT_PACKAGING_DIR}/${BT_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BT_PACKAGING_DIR}/${BT_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${BT_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The Debian package: /usr, the libraries' packages found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brawltide)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Side-scrolling fighting game of waves, combos and special moves")
set(BT_PACKAGE_MAINTAINER "Brawl Tide Champion developers" CACHE STRING
    "The Debian package's maintainer, \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT "${BT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The art, sound and font are compressed already: gzip packs them as small as xz, far sooner.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
