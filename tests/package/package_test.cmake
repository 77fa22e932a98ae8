# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: the target debian_package builds it with
# script/package into <build>/package, and again from a copy of the tree
# in a folder of another name and length (not part of the default build:
# it compiles the whole program twice; script/test builds it before the
# suite). The test debian_package checks what it holds, that it runs, and
# that both builds gave the same files to the byte. Skipped when the
# packaging tools are missing or the package was not built.
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(PACKAGE_AGAIN_DIR ${CMAKE_BINARY_DIR}/package-built-again-elsewhere)
add_custom_target(debian_package
  COMMAND ${CMAKE_COMMAND} -E env JOBS=4 ${CMAKE_SOURCE_DIR}/script/package --no-install
          --build-dir ${PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env JOBS=4 ${CMAKE_SOURCE_DIR}/script/package --no-install
          --build-dir ${PACKAGE_AGAIN_DIR}
  COMMENT "Building the Debian package into ${PACKAGE_DIR}, and again elsewhere"
  VERBATIM)
add_test(NAME debian_package
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_package.sh ${CMAKE_SOURCE_DIR} ${PACKAGE_DIR}
          ${PACKAGE_AGAIN_DIR})
set_tests_properties(debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS package)
# The package's own checks (debian/tests), run by autopkgtest on the built
# package in a throwaway Debian root.
add_test(NAME debian_autopkgtest
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_autopkgtest.sh ${CMAKE_SOURCE_DIR} ${PACKAGE_DIR})
set_tests_properties(debian_autopkgtest PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 LABELS package)
