# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of po/ (docs/translating.md), built for every language
# that po/LINGUAS names:
#   locale/LL/LC_MESSAGES/bramblejoy.mo   the program's messages, found
#                                         beside the built program and
#                                         installed under share/locale
#   dist/*.desktop, dist/*.metainfo.xml   the desktop entries and the
#                                         metainfo with every language in
#   man/LL/bramblejoy.6                   the manual page, through po4a
# and the target update-po, which refreshes po/ from the sources.

find_program(MSGFMT msgfmt REQUIRED)
find_program(PO4A po4a REQUIRED)

set(PO_DIR ${CMAKE_SOURCE_DIR}/po)
file(STRINGS ${PO_DIR}/LINGUAS BRAMBLEJOY_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PO_DIR}/LINGUAS)
set(BRAMBLEJOY_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(PO_FILES)
foreach(lang IN LISTS BRAMBLEJOY_LANGUAGES)
  list(APPEND PO_FILES ${PO_DIR}/${lang}.po)
endforeach()

set(TRANSLATION_OUTPUTS)
foreach(lang IN LISTS BRAMBLEJOY_LANGUAGES)
  set(mo ${BRAMBLEJOY_LOCALE_DIR}/${lang}/LC_MESSAGES/bramblejoy.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BRAMBLEJOY_LOCALE_DIR}/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check -o ${mo} ${PO_DIR}/${lang}.po
    DEPENDS ${PO_DIR}/${lang}.po
    COMMENT "Building the ${lang} messages"
    VERBATIM)
  list(APPEND TRANSLATION_OUTPUTS ${mo})
endforeach()

# The desktop entries and the metainfo, each with a Name[LL]= or an
# xml:lang element for every translated text of every language.
set(BRAMBLEJOY_DESKTOP_FILES)
foreach(entry ${BRAMBLEJOY_APP_ID} ${BRAMBLEJOY_APP_ID}.Kiosk)
  set(out ${CMAKE_BINARY_DIR}/dist/${entry}.desktop)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${MSGFMT} --desktop -d ${PO_DIR} --template ${DIST_DIR}/${entry}.desktop.in -o ${out}
    DEPENDS ${DIST_DIR}/${entry}.desktop.in ${PO_FILES} ${PO_DIR}/LINGUAS
    COMMENT "Translating ${entry}.desktop"
    VERBATIM)
  list(APPEND BRAMBLEJOY_DESKTOP_FILES ${out})
endforeach()
# The children's login session, translated the same way.
set(BRAMBLEJOY_SESSION_FILE ${CMAKE_BINARY_DIR}/dist/bramblejoy-kiosk.desktop)
add_custom_command(
  OUTPUT ${BRAMBLEJOY_SESSION_FILE}
  COMMAND ${MSGFMT} --desktop -d ${PO_DIR} --template ${DIST_DIR}/bramblejoy-kiosk.desktop.in
          -o ${BRAMBLEJOY_SESSION_FILE}
  DEPENDS ${DIST_DIR}/bramblejoy-kiosk.desktop.in ${PO_FILES} ${PO_DIR}/LINGUAS
  COMMENT "Translating bramblejoy-kiosk.desktop"
  VERBATIM)
# msgfmt finds the metainfo's rules by the file's name, so the English one
# is written under the name it will have.
set(METAINFO_ENGLISH ${CMAKE_BINARY_DIR}/dist/english/${BRAMBLEJOY_APP_ID}.metainfo.xml)
set(BRAMBLEJOY_METAINFO ${CMAKE_BINARY_DIR}/dist/${BRAMBLEJOY_APP_ID}.metainfo.xml)
configure_file(${DIST_DIR}/metainfo.xml.in ${METAINFO_ENGLISH} @ONLY)
add_custom_command(
  OUTPUT ${BRAMBLEJOY_METAINFO}
  COMMAND ${MSGFMT} --xml -d ${PO_DIR} --template ${METAINFO_ENGLISH} -o ${BRAMBLEJOY_METAINFO}
  DEPENDS ${METAINFO_ENGLISH} ${PO_FILES} ${PO_DIR}/LINGUAS
  COMMENT "Translating the metainfo"
  VERBATIM)
list(APPEND TRANSLATION_OUTPUTS ${BRAMBLEJOY_DESKTOP_FILES} ${BRAMBLEJOY_SESSION_FILE}
     ${BRAMBLEJOY_METAINFO})

# The manual page: po4a translates its source into man/LL/bramblejoy.6.in
# (po/man/po4a.cfg), then the same values as the English page's are put in.
set(MAN_PAGES)
set(MAN_PO_FILES)
set(MAN_FILL)
foreach(lang IN LISTS BRAMBLEJOY_LANGUAGES)
  set(page ${CMAKE_BINARY_DIR}/man/${lang}/bramblejoy.6)
  list(APPEND MAN_PAGES ${page})
  list(APPEND MAN_PO_FILES ${PO_DIR}/man/${lang}.po)
  list(APPEND MAN_FILL COMMAND ${CMAKE_COMMAND} -DIN=${page}.in -DOUT=${page}
       -DBRAMBLEJOY_RELEASE_DATE=${BRAMBLEJOY_RELEASE_DATE} -DPROJECT_VERSION=${PROJECT_VERSION}
       -DBRAMBLEJOY_FULL_DATADIR=${BRAMBLEJOY_FULL_DATADIR}
       -DBRAMBLEJOY_DATA_FROM_BIN=${BRAMBLEJOY_DATA_FROM_BIN}
       -P ${CMAKE_SOURCE_DIR}/cmake/configure_page.cmake)
endforeach()
add_custom_command(
  OUTPUT ${MAN_PAGES}
  COMMAND ${PO4A} --quiet --no-update --keep 0 --destdir ${CMAKE_BINARY_DIR} ${PO_DIR}/man/po4a.cfg
  ${MAN_FILL}
  DEPENDS ${DIST_DIR}/bramblejoy.6.in ${PO_DIR}/man/po4a.cfg ${MAN_PO_FILES}
          ${CMAKE_SOURCE_DIR}/cmake/configure_page.cmake
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Translating the manual page"
  VERBATIM)
list(APPEND TRANSLATION_OUTPUTS ${MAN_PAGES})
add_custom_target(translations ALL DEPENDS ${TRANSLATION_OUTPUTS})

add_custom_target(update-po
  COMMAND ${CMAKE_SOURCE_DIR}/script/update-po
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Refreshing po/ from the sources"
  VERBATIM)

if(BRAMBLEJOY_TESTS)
  # The install test looks for every language's files.
  string(REPLACE ";" " " languages "${BRAMBLEJOY_LANGUAGES}")
  target_compile_definitions(bramblejoy_test_support PUBLIC BRAMBLEJOY_LANGUAGES="${languages}")
endif()

install(DIRECTORY ${BRAMBLEJOY_LOCALE_DIR}/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR})
foreach(lang IN LISTS BRAMBLEJOY_LANGUAGES)
  install(FILES ${CMAKE_BINARY_DIR}/man/${lang}/bramblejoy.6
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man6)
endforeach()
