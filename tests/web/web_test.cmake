# SPDX-License-Identifier: GPL-3.0-or-later
# The web page in a real browser: run_page_test.sh builds it with
# emscripten into <build>/web and checks it in headless Chromium against
# the headless runner. Skipped when node, chromium or emscripten is missing.
add_test(NAME web_page
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_page_test.sh ${CMAKE_BINARY_DIR}/web
          $<TARGET_FILE:bramblejoy> ${DISK_IMAGE} $<TARGET_FILE:mkicon>)
set_tests_properties(web_page PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)

# The parents' report opened from file:// in headless Chromium; needs no
# emscripten. Skipped without node or chromium.
find_program(NODE_PROGRAM node)
if(NODE_PROGRAM)
  add_test(NAME report_page
    COMMAND ${NODE_PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/report_page_test.mjs
            --bramblejoy $<TARGET_FILE:bramblejoy> --disk ${DISK_IMAGE} --version ${PROJECT_VERSION})
  set_tests_properties(report_page PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
