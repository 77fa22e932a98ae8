# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each probe of PROBES ("<target>=builds" or "<target>=fails") in
# BUILD_DIR and reports every probe that did not do as expected. A probe
# that must fail must fail because its header is not found.
set(wrong)
foreach(entry IN LISTS PROBES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 probe)
  list(GET parts 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "builds" AND NOT status EQUAL 0)
    list(APPEND wrong "${probe}: its own header does not compile:\n${output}")
  elseif(expected STREQUAL "fails" AND status EQUAL 0)
    list(APPEND wrong "${probe}: the header of a layer above is reachable")
  elseif(expected STREQUAL "fails" AND NOT output MATCHES "No such file|file not found")
    list(APPEND wrong "${probe}: failed, but not for want of the header:\n${output}")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" report)
  message(FATAL_ERROR "${report}")
endif()
