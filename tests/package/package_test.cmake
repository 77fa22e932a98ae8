# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: check_package.sh builds it with script/package into
# <build>/package and checks what it holds and that it runs. Skipped when
# the packaging tools are missing.
add_test(NAME debian_package
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_package.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/package)
set_tests_properties(debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
