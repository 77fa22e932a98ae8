# SPDX-License-Identifier: GPL-3.0-or-later
# The web page in a real browser: run_page_test.sh builds it with
# emscripten into <build>/web and checks it in headless Chromium against
# the headless runner. Skipped when node, chromium or emscripten is missing.
add_test(NAME web_page
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_page_test.sh ${CMAKE_BINARY_DIR}/web
          $<TARGET_FILE:bramblejoy> ${DISK_IMAGE} $<TARGET_FILE:mkicon>)
set_tests_properties(web_page PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
