# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition against this build: bramblejoy.exe of
# BRAMBLEJOY_WINDOWS_BUILD (script/windows makes it) run under Wine must
# give this build's traces, screens and German help byte for byte, and
# its window on an X server of its own show the headless menu and the
# strip in Russian in its font; its installer installs a program that
# runs, with the Start menu in the user's language, and its uninstaller
# removes it. Each case is skipped, with its reason, when that build or
# Wine is not there.
set(BRAMBLEJOY_WINDOWS_BUILD ${CMAKE_SOURCE_DIR}/build-windows
    CACHE PATH "The Windows build that the windows tests run under Wine")
foreach(case trace key_storm screens german_help window_menu strip_letters installer
             settings_places display_language one_kiosk exe_resources)
  add_test(NAME windows_${case}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/same_under_wine.sh ${case} $<TARGET_FILE:bramblejoy>
            ${DISK_IMAGE} ${BRAMBLEJOY_WINDOWS_BUILD})
  set_tests_properties(windows_${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS windows
                       ENVIRONMENT "${TEST_LANGUAGE}")
endforeach()
# The installer and the zip the same from another folder: script/windows
# runs again, which takes a minute or two with its libraries in the cache.
add_test(NAME windows_reproducible
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/same_from_another_clone.sh ${CMAKE_SOURCE_DIR}
          ${BRAMBLEJOY_WINDOWS_BUILD})
set_tests_properties(windows_reproducible PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS windows)
