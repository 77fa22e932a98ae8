# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every probe of PROBE_LIST (PROBES: "<target>=builds" or
# "<target>=fails"; OBJECT_<target>: its object file) in BUILD_DIR in one
# build of layer_probes that keeps going past failures, and reports every probe that did
# not do as expected. A probe that must fail must fail at its first line
# for want of the header it names.
cmake_minimum_required(VERSION 3.25)
include(${PROBE_LIST})
set(targets)
foreach(entry IN LISTS PROBES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 probe)
  list(APPEND targets ${probe})
  file(REMOVE ${OBJECT_${probe}})
endforeach()

if(GENERATOR MATCHES "Ninja")
  set(keep_going -k 0)
else()
  set(keep_going -k)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel 8 --target layer_probes
                        -- ${keep_going}
                OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(wrong)
list(LENGTH targets count)
foreach(entry IN LISTS PROBES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 probe)
  list(GET parts 1 expected)
  if(expected STREQUAL "builds" AND NOT EXISTS ${OBJECT_${probe}})
    list(APPEND wrong "${probe}: does not compile")
  elseif(expected STREQUAL "fails" AND EXISTS ${OBJECT_${probe}})
    list(APPEND wrong "${probe}: the header of a layer above is reachable")
  elseif(expected STREQUAL "fails" AND NOT output MATCHES
         "${probe}\\.cpp:1:[0-9]+: fatal error: [^\n]*(No such file|file not found)")
    list(APPEND wrong "${probe}: failed, but not for want of the header")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" report)
  message(FATAL_ERROR "${report}\n\nThe build's output:\n${output}")
endif()
message(STATUS "${count} probes did as the layers say")
