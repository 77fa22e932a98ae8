# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts under the prefix, and the Debian package that
# cpack makes of it: the program, its disk image, two desktop entries (the
# window, and full screen for children), the icons, the AppStream metainfo
# and the manual page.

set(BRAMBLEJOY_APP_ID org.bramblejoy.Bramblejoy)
set(BRAMBLEJOY_ICON_SIZES 16 32 48 64 128 256)

# The icons, cut from the title picture.
file(GLOB MKICON_SOURCES CONFIGURE_DEPENDS tools/mkicon/*.cpp)
add_executable(mkicon ${MKICON_SOURCES})
target_link_libraries(mkicon PRIVATE bramblejoy_platform)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES)
foreach(size IN LISTS BRAMBLEJOY_ICON_SIZES)
  list(APPEND ICON_FILES ${ICON_DIR}/${size}x${size}/apps/${BRAMBLEJOY_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND mkicon --title ${CMAKE_SOURCE_DIR}/assets/title.png --out ${ICON_DIR}
          --name ${BRAMBLEJOY_APP_ID} ${BRAMBLEJOY_ICON_SIZES}
  DEPENDS mkicon ${CMAKE_SOURCE_DIR}/assets/title.png
  COMMENT "Drawing the icons from the title picture"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${ICON_FILES})

# The date of this version, for the metainfo and the manual page.
set(BRAMBLEJOY_RELEASE_DATE 2026-12-20)
set(DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
configure_file(${DIST_DIR}/bramblejoy.6.in ${CMAKE_BINARY_DIR}/dist/bramblejoy.6 @ONLY)
configure_file(${DIST_DIR}/metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${BRAMBLEJOY_APP_ID}.metainfo.xml @ONLY)

install(TARGETS bramblejoy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DISK_IMAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/bramblejoy)
install(FILES ${DIST_DIR}/${BRAMBLEJOY_APP_ID}.desktop ${DIST_DIR}/${BRAMBLEJOY_APP_ID}.Kiosk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS BRAMBLEJOY_ICON_SIZES)
  install(FILES ${ICON_DIR}/${size}x${size}/apps/${BRAMBLEJOY_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/dist/${BRAMBLEJOY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/bramblejoy.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(BRAMBLEJOY_TESTS)
  # The install test installs this build into a scratch prefix.
  target_compile_definitions(bramblejoy_tests PRIVATE
    BRAMBLEJOY_BUILD_DIR="${CMAKE_BINARY_DIR}"
    BRAMBLEJOY_APP_ID="${BRAMBLEJOY_APP_ID}"
    BRAMBLEJOY_CMAKE="${CMAKE_COMMAND}"
    BRAMBLEJOY_VERSION="${PROJECT_VERSION}")
  add_dependencies(bramblejoy_tests icons)
endif()

# cpack: a Debian package installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramblejoy)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Bramblejoy developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "early-learning program for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A drawing board, a name show and six small lessons (matching, letters, the alphabet, \
counting, number series and sums) with tunes and picture rewards, for children of about \
three to seven. It runs in a window or full screen, with a kiosk mode that keeps the \
keyboard away from the desktop.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the exact libraries the program links (SDL2,
# libpng, the C and C++ runtimes).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
