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
# A browser script as a test, web.<script>; a script of several cases as
# one test for each (its --case NAME, web.<script>.<case>), each in a
# browser of its own, so that each stays short and a failure names its case.
function(add_web_test script)
  cmake_parse_arguments(PARSE_ARGV 1 web "" "" "CASES;ARGS")
  set(command ${NODE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}.mjs ${web_ARGS})
  set(names)
  if(NOT web_CASES)
    set(names web.${script})
    add_test(NAME web.${script} COMMAND ${command})
  endif()
  foreach(case IN LISTS web_CASES)
    list(APPEND names web.${script}.${case})
    add_test(NAME web.${script}.${case} COMMAND ${command} --case ${case})
  endforeach()
  set_tests_properties(${names} PROPERTIES SKIP_RETURN_CODE 77 LABELS "page;slow" TIMEOUT 300)
endfunction()

# The page as the program; as an app (the one-file page, the site kept
# offline, a phone, disk faults); a recorded session replayed headless.
add_web_test(page_test ARGS ${WEB_TEST_ARGS})
add_web_test(app_test CASES one-file-page site phone disk-faults
             ARGS ${WEB_TEST_ARGS} --offline ${WEB_BUILD}/bramblejoy-offline.html)
add_web_test(record_test CASES session disk-late ARGS ${WEB_TEST_ARGS})
# In the browser's language.
add_web_test(lang_test ARGS --site ${WEB_BUILD}/site --offline ${WEB_BUILD}/bramblejoy-offline.html)
# The diary kept in the browser, and its report made in a worker.
add_web_test(diary_test CASES no-diary diary ARGS ${WEB_TEST_ARGS})
# The catalogue of the page's language alone in the menu's first load,
# every one kept offline, and the report its worker makes in that language.
add_web_test(catalogue_test ARGS --site ${WEB_BUILD}/site)
add_web_test(report_language_test ARGS ${WEB_TEST_ARGS} --version ${PROJECT_VERSION})
# Letter keys on US, French, Greek and Arabic layouts.
add_web_test(layout_keys_test ARGS --site ${WEB_BUILD}/site)
# On phones and tablets: layouts, keys, taps, the mute.
add_web_test(touch_test CASES viewports activity-keys disk-prompt match-tap layouts
             ARGS ${WEB_TEST_ARGS})
# The grown-ups' strip in the bar, the session's break card.
add_web_test(strip_test CASES strip break-card break-in-draw ARGS --site ${WEB_BUILD}/site)
# The page's parameters, its diary on full storage, the picture it keeps.
add_web_test(keep_test CASES keyboard-names long-diary full-storage picture
             ARGS --site ${WEB_BUILD}/site)
# What is practised, from the address.
add_web_test(practice_test ARGS ${WEB_TEST_ARGS})
