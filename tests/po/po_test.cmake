# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: check_po.sh fails on an untranslated or fuzzy message,
# a translated format that takes other values, a file not merged with its
# template, or a template that the sources have outgrown.
add_test(NAME translations COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_po.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(translations PROPERTIES SKIP_RETURN_CODE 77 LABELS unit)
