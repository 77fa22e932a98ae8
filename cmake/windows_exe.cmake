# SPDX-License-Identifier: GPL-3.0-or-later
# bramblejoy.exe as Windows users expect it: the icon, packed by icoutils'
# icotool from the PNG icons drawn for Linux (the 256 x 256 one kept as a
# PNG, as Windows takes it, the smaller ones as bitmaps), and the version
# resource, both compiled by windres; and the GUI subsystem, so that no
# console window opens from the Start menu (parent_console_windows.cpp
# prints into the console it was started from, if any).
find_program(ICOTOOL icotool REQUIRED)
enable_language(RC)
set(BRAMBLEJOY_WINDOWS_ICON ${CMAKE_BINARY_DIR}/bramblejoy.ico)
set(_icon_bitmaps ${ICON_FILES})
list(FILTER _icon_bitmaps EXCLUDE REGEX "/256x256/")
set(_icon_large ${ICON_FILES})
list(FILTER _icon_large INCLUDE REGEX "/256x256/")
add_custom_command(
  OUTPUT ${BRAMBLEJOY_WINDOWS_ICON}
  COMMAND ${ICOTOOL} --create --output=${BRAMBLEJOY_WINDOWS_ICON} ${_icon_bitmaps}
          --raw=${_icon_large}
  DEPENDS ${ICON_FILES}
  COMMENT "Packing the Windows icon"
  VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/bramblejoy.rc.in ${CMAKE_BINARY_DIR}/bramblejoy.rc
               @ONLY)
target_sources(bramblejoy PRIVATE ${CMAKE_BINARY_DIR}/bramblejoy.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/bramblejoy.rc PROPERTIES
                            OBJECT_DEPENDS ${BRAMBLEJOY_WINDOWS_ICON})
set_target_properties(bramblejoy PROPERTIES WIN32_EXECUTABLE ON)
