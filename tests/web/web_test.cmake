# SPDX-License-Identifier: GPL-3.0-or-later
# The web page, built by this build with emscripten into <build>/web (as
# script/web builds it, on this build's data disk and icon tool), and each
# of its browser scripts as a test of its own, in headless Chromium against
# the headless runner. Without emscripten or node one skipped test says so.
# The parents' report opened from file:// in headless Chromium needs no
# emscripten, only node (it is skipped without chromium).
find_program(NODE node)
if(NODE)
  add_test(NAME web.report_page_test
    COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/report_page_test.mjs
            --bramblejoy $<TARGET_FILE:bramblejoy> --disk ${DISK_IMAGE} --version ${PROJECT_VERSION})
  set_tests_properties(web.report_page_test PROPERTIES SKIP_RETURN_CODE 77 LABELS page TIMEOUT 120)
endif()

option(BRAMBLEJOY_PAGE "Build the web page with emscripten, for its tests" ON)
find_program(EMCMAKE emcmake)
find_program(NODE node)
if(NOT (BRAMBLEJOY_PAGE AND EMCMAKE AND NODE))
  add_test(NAME web.page_not_built
           COMMAND sh -c "echo 'the page is not built: emscripten or node is missing, or BRAMBLEJOY_PAGE is off (script/bootstrap web installs them)'; exit 77")
  set_tests_properties(web.page_not_built PROPERTIES SKIP_RETURN_CODE 77 LABELS page)
  return()
endif()

include(ExternalProject)
set(WEB_BUILD ${CMAKE_BINARY_DIR}/web)
# Debian's emscripten finds its Node.js modules only with NODE_PATH.
set(WEB_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(WEB_BUILD_TOOL $(MAKE))  # shares the outer make's jobs
else()
  set(WEB_BUILD_TOOL ${CMAKE_COMMAND} --build <BINARY_DIR>)
endif()
ExternalProject_Add(web_page
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${WEB_BUILD}
  CONFIGURE_COMMAND ${WEB_ENV} ${EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                    -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release
                    -DBRAMBLEJOY_DISK_IMAGE=${DISK_IMAGE} -DBRAMBLEJOY_MKICON=$<TARGET_FILE:mkicon>
  BUILD_COMMAND ${WEB_ENV} ${WEB_BUILD_TOOL}
  INSTALL_COMMAND ""
  # Its own build knows what changed; this one only asks it every time.
  BUILD_ALWAYS TRUE)
add_dependencies(web_page disk_image mkicon)

set(WEB_TEST_ARGS --site ${WEB_BUILD}/site --bramblejoy $<TARGET_FILE:bramblejoy>
    --disk ${DISK_IMAGE})
# The page as the program; as an app (the one-file page, the site kept
# offline, a phone, disk faults); a recorded session replayed headless.
add_test(NAME web.page_test COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/page_test.mjs ${WEB_TEST_ARGS})
add_test(NAME web.app_test COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/app_test.mjs ${WEB_TEST_ARGS}
                                   --offline ${WEB_BUILD}/bramblejoy-offline.html)
add_test(NAME web.record_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/record_test.mjs ${WEB_TEST_ARGS})
# In the browser's language.
add_test(NAME web.lang_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/lang_test.mjs --site ${WEB_BUILD}/site
                 --offline ${WEB_BUILD}/bramblejoy-offline.html)
# The diary kept in the browser, and its report made in a worker.
add_test(NAME web.diary_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/diary_test.mjs ${WEB_TEST_ARGS})
# The catalogue of the page's language alone in the menu's first load,
# every one kept offline, and the report its worker makes in that language.
add_test(NAME web.catalogue_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.mjs --site ${WEB_BUILD}/site)
add_test(NAME web.report_language_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/report_language_test.mjs ${WEB_TEST_ARGS}
                 --version ${PROJECT_VERSION})
# Letter keys on US, French, Greek and Arabic layouts.
add_test(NAME web.layout_keys_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/layout_keys_test.mjs --site ${WEB_BUILD}/site)
# On phones and tablets: layouts, keys, taps, the mute.
add_test(NAME web.touch_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/touch_test.mjs ${WEB_TEST_ARGS})
# The grown-ups' strip in the bar, the session's break card.
add_test(NAME web.strip_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/strip_test.mjs --site ${WEB_BUILD}/site)
# The page's parameters, its diary on full storage, the picture it keeps.
add_test(NAME web.keep_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/keep_test.mjs --site ${WEB_BUILD}/site)
# What is practised, from the address.
add_test(NAME web.practice_test
         COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/practice_test.mjs ${WEB_TEST_ARGS})
set_tests_properties(web.page_test web.app_test web.record_test web.lang_test web.diary_test
                     web.catalogue_test web.report_language_test web.layout_keys_test
                     web.touch_test web.strip_test web.keep_test web.practice_test PROPERTIES
                     SKIP_RETURN_CODE 77 LABELS "page;slow" TIMEOUT 300)
