# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts under the prefix (and so into the Debian
# package that debian/ makes): the program, its disk image, two desktop
# entries (the window, and full screen for children), the children's login
# session, the icons, the AppStream metainfo and the manual page, and their
# translations.

set(BRAMBLEJOY_APP_ID org.bramblejoy.Bramblejoy)
set(BRAMBLEJOY_ICON_SIZES 16 32 48 64 128 256)

# Where the program and its disk image go under the prefix; the Debian
# package puts them in games and share/games/bramblejoy.
set(BRAMBLEJOY_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder of the program, under the prefix")
set(BRAMBLEJOY_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/bramblejoy CACHE STRING
    "Folder of the data disk, under the prefix")
# The program finds its data folder and its translations' catalogues from
# its own folder, so an installed tree works under whatever prefix it is put.
file(RELATIVE_PATH BRAMBLEJOY_DATA_FROM_BIN /prefix/${BRAMBLEJOY_INSTALL_BINDIR}
     /prefix/${BRAMBLEJOY_INSTALL_DATADIR})
file(RELATIVE_PATH BRAMBLEJOY_LOCALE_FROM_BIN /prefix/${BRAMBLEJOY_INSTALL_BINDIR}
     /prefix/${CMAKE_INSTALL_LOCALEDIR})
target_compile_definitions(bramblejoy_host PRIVATE
  BRAMBLEJOY_DATA_FROM_BIN="${BRAMBLEJOY_DATA_FROM_BIN}")
target_compile_definitions(bramblejoy_support PRIVATE
  BRAMBLEJOY_LOCALE_FROM_BIN="${BRAMBLEJOY_LOCALE_FROM_BIN}")
# For the manual page: the data folder of this build's own prefix.
set(BRAMBLEJOY_FULL_DATADIR ${CMAKE_INSTALL_PREFIX}/${BRAMBLEJOY_INSTALL_DATADIR})

# The icons, cut from the title picture.
file(GLOB MKICON_SOURCES CONFIGURE_DEPENDS tools/mkicon/*.cpp)
add_executable(mkicon ${MKICON_SOURCES})
target_link_libraries(mkicon PRIVATE bramblejoy_support)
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

# The version's date and the release list come from debian/changelog.
set(DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
configure_file(${DIST_DIR}/bramblejoy.6.in ${CMAKE_BINARY_DIR}/dist/bramblejoy.6 @ONLY)
# The translations of the messages, desktop entries, metainfo and manual.
include(cmake/translations.cmake)

install(TARGETS bramblejoy RUNTIME DESTINATION ${BRAMBLEJOY_INSTALL_BINDIR})
install(FILES ${DISK_IMAGE} DESTINATION ${BRAMBLEJOY_INSTALL_DATADIR})
install(FILES ${BRAMBLEJOY_DESKTOP_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The login session that display managers list (LightDM, GDM and others
# read share/xsessions).
install(FILES ${BRAMBLEJOY_SESSION_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/xsessions)
foreach(size IN LISTS BRAMBLEJOY_ICON_SIZES)
  install(FILES ${ICON_DIR}/${size}x${size}/apps/${BRAMBLEJOY_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${BRAMBLEJOY_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/bramblejoy.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(BRAMBLEJOY_TESTS)
  # The install test installs this build into a scratch prefix.
  target_compile_definitions(bramblejoy_test_support PUBLIC
    BRAMBLEJOY_BUILD_DIR="${CMAKE_BINARY_DIR}"
    BRAMBLEJOY_APP_ID="${BRAMBLEJOY_APP_ID}"
    BRAMBLEJOY_CMAKE="${CMAKE_COMMAND}")
  add_dependencies(bramblejoy_test_support icons translations)
endif()
