# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: the target debian_package builds it with
# script/package into <build>/package (not part of the default build: it
# compiles the whole program again; script/test builds it before the
# suite), and the test debian_package checks what it holds and that it
# runs. Skipped when the packaging tools are missing or the package was
# not built.
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
add_custom_target(debian_package
  COMMAND ${CMAKE_COMMAND} -E env JOBS=4 ${CMAKE_SOURCE_DIR}/script/package --no-install
          --build-dir ${PACKAGE_DIR}
  COMMENT "Building the Debian package into ${PACKAGE_DIR}"
  VERBATIM)
add_test(NAME debian_package
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_package.sh ${CMAKE_SOURCE_DIR} ${PACKAGE_DIR})
set_tests_properties(debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS package)
# The package's own checks (debian/tests), run by autopkgtest on the built
# package in a throwaway Debian root.
add_test(NAME debian_autopkgtest
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_autopkgtest.sh ${CMAKE_SOURCE_DIR} ${PACKAGE_DIR})
set_tests_properties(debian_autopkgtest PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 LABELS package)
