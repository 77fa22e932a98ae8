# SPDX-License-Identifier: GPL-3.0-or-later
# The artwork in assets/ is what the generators in tools/art/ draw: the test
# redraws it into a scratch folder and names every file that differs.
# Skipped when Pillow is missing.
add_test(NAME artwork_redrawn COMMAND ${CMAKE_SOURCE_DIR}/script/art --check)
set_tests_properties(artwork_redrawn PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
