# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ tests, as two executables that each declare what they need
# (README): bramblejoy_tests, the unit label, built from tests/*.cpp, needs
# nothing but this build and starts no X server; bramblejoy_window_tests,
# the window label, built from tests/window/*.cpp, starts X servers of its
# own (Xvfb, xdotool) and runs the window. A suite's label is its
# file's folder. The program's messages are in English whatever
# the tester's language: a test that wants another sets it.
set(TEST_LANGUAGE "LANGUAGE=;LC_ALL=C.UTF-8")

file(GLOB TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
file(GLOB WINDOW_TEST_SOURCES CONFIGURE_DEPENDS tests/window/*.cpp)
if(NOT BRAMBLEJOY_WINDOW)
  list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX
       "tests/(sdl_[^/]*|window_options|window_settings|kiosk_quit_chord)_test\\.cpp$")
endif()

# What both executables share: the test support, with everything a test
# may look at (src/ is on its path) and the files a test names.
add_library(bramblejoy_test_support STATIC ${TEST_SUPPORT_SOURCES})
target_include_directories(bramblejoy_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests
                                                          ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bramblejoy_test_support PUBLIC bramblejoy_headless bramblejoy_report
                                                     bramblejoy_web GTest::gtest)
if(BRAMBLEJOY_WINDOW)
  target_link_libraries(bramblejoy_test_support PUBLIC bramblejoy_sdl)
endif()
target_compile_definitions(bramblejoy_test_support PUBLIC
  BRAMBLEJOY_TEST_IMAGE="${DISK_IMAGE}"
  BRAMBLEJOY_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  BRAMBLEJOY_BINARY="$<TARGET_FILE:bramblejoy>"
  BRAMBLEJOY_MKDISK="$<TARGET_FILE:mkdisk>")
add_dependencies(bramblejoy_test_support disk_image bramblejoy mkdisk)

add_executable(bramblejoy_tests ${UNIT_TEST_SOURCES})
target_link_libraries(bramblejoy_tests PRIVATE bramblejoy_test_support GTest::gtest_main)

include(GoogleTest)
gtest_discover_tests(bramblejoy_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS unit ENVIRONMENT "${TEST_LANGUAGE}")

if(BRAMBLEJOY_WINDOW)
  add_executable(bramblejoy_window_tests ${WINDOW_TEST_SOURCES})
  target_link_libraries(bramblejoy_window_tests PRIVATE bramblejoy_test_support
                                                        GTest::gtest_main)
  # The slow ones, each a test by name (discovered tests take one label);
  # each must run one case. The close race loads every processor for a
  # minute: it runs alone, so that it starves only its own X server and no
  # other test's timing.
  set(WINDOW_SLOW WindowRecordingTest.ASessionReplaysHeadlessEventForEventAndScreenForScreen
      WindowRecordingTest.AStalledWindowCatchingUpWithAFullBufferReplaysExactly
      KioskTest.HoldsTheScreenAndKeyboardUntilTheChordIsHeld
      WindowPace.TitleTunesAndTheNamesShowKeepMachineTime
      CloseRace.FiftyClosesUnderLoadEachEndCleanly
      AdultsTest.TheBreakComesInDrawThatNeverStops)
  list(JOIN WINDOW_SLOW ":" window_slow_filter)
  gtest_discover_tests(bramblejoy_window_tests TEST_FILTER "-${window_slow_filter}"
                       DISCOVERY_TIMEOUT 60 PROPERTIES LABELS window ENVIRONMENT "${TEST_LANGUAGE}")
  foreach(name IN LISTS WINDOW_SLOW)
    add_test(NAME ${name} COMMAND bramblejoy_window_tests --gtest_filter=${name})
    set_tests_properties(${name} PROPERTIES LABELS "window;slow" ENVIRONMENT "${TEST_LANGUAGE}"
      PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endforeach()
  set_tests_properties(CloseRace.FiftyClosesUnderLoadEachEndCleanly PROPERTIES RUN_SERIAL TRUE)
endif()
