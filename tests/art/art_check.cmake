# SPDX-License-Identifier: GPL-3.0-or-later
# The artwork in assets/ is what the generators in tools/art/ draw: the test
# redraws it into a scratch folder and names every file that differs; the
# others check the comparison itself and the reader of the bitmap files the
# generators draw from. All are skipped without Pillow.
add_test(NAME artwork_redrawn COMMAND ${CMAKE_SOURCE_DIR}/script/art --check)
add_test(NAME artwork_comparison COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_LIST_DIR}/compare_assets_test.py)
add_test(NAME artwork_bitmaps COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_LIST_DIR}/bitmaps_test.py)
set_tests_properties(artwork_redrawn artwork_comparison artwork_bitmaps PROPERTIES SKIP_RETURN_CODE 77
                     TIMEOUT 300 LABELS unit)
set_tests_properties(artwork_comparison artwork_bitmaps PROPERTIES ENVIRONMENT PYTHONPATH=${CMAKE_SOURCE_DIR}/tools/art)
