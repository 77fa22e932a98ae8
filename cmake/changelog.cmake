# SPDX-License-Identifier: GPL-3.0-or-later
# The version and its date come from debian/changelog, the one place they
# are written: the newest entry gives BRAMBLEJOY_VERSION and
# BRAMBLEJOY_RELEASE_DATE (YYYY-MM-DD), and every entry one line of
# BRAMBLEJOY_RELEASES_XML for the metainfo's <releases>.

set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog _changelog)
set(BRAMBLEJOY_RELEASES_XML "")
unset(BRAMBLEJOY_VERSION)
unset(_entry_version)
foreach(_line IN LISTS _changelog)
  if(_line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)")
    # An epoch and a Debian revision are no part of the program's version.
    string(REGEX REPLACE "^[0-9]+:|-[^-]*$" "" _entry_version "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^ -- .*>  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND _months "${CMAKE_MATCH_2}" _month)
    if(_month LESS 0 OR NOT DEFINED _entry_version)
      message(FATAL_ERROR "debian/changelog: cannot read the entry's date: ${_line}")
    endif()
    math(EXPR _month "${_month} + 1" OUTPUT_FORMAT DECIMAL)
    set(_day ${CMAKE_MATCH_1})
    if(_month LESS 10)
      set(_month 0${_month})
    endif()
    if(_day LESS 10)
      set(_day 0${_day})
    endif()
    set(_date ${CMAKE_MATCH_3}-${_month}-${_day})
    if(NOT DEFINED BRAMBLEJOY_VERSION)
      set(BRAMBLEJOY_VERSION ${_entry_version})
      set(BRAMBLEJOY_RELEASE_DATE ${_date})
    endif()
    string(APPEND BRAMBLEJOY_RELEASES_XML
           "    <release version=\"${_entry_version}\" date=\"${_date}\"/>\n")
    unset(_entry_version)
  endif()
endforeach()
if(NOT DEFINED BRAMBLEJOY_VERSION)
  message(FATAL_ERROR "debian/changelog: no entry with a version and a date")
endif()
