// SPDX-License-Identifier: GPL-3.0-or-later
// The gentle settings an adult may give the window and the headless
// runner alike (demonstration, Level, where to start, the quit chord's
// hold, a session limit), each a long option and, in the window, a key of
// the settings files. All are off or neutral by default. Those that change
// what the program does (`LaunchOptions`) are written in a recording's
// first line, so that its replay starts the program the same way.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_names.h"
#include "services/launch_options.h"
#include "support/command_line.h"

namespace bj::host {

enum class DemoSound { kHeard, kQuiet };  // quiet: held back on the way out

struct GentleSettings {
  LaunchOptions launch;
  DemoSound demo_sound = DemoSound::kHeard;
  int quit_hold_seconds = 3;   // 2..30
  double session_minutes = 0;  // 0: no limit

  bool operator==(const GentleSettings&) const = default;
};

// The practice settings' lines of --help, for the window and the headless
// runner alike.
extern const char* const kPracticeUsage;

// The options, as entries of a command-line table.
std::span<const KnownOption> GentleOptions();

// Applies one gentle setting given by its long name; a flag's value is
// "true" or "false". Returns, for a value it refuses, what it wants
// instead ("1, 2 or 3"), or empty (also empty, and nothing done, for a
// name that is not a gentle setting).
std::string ApplyGentleSetting(GentleSettings& settings, std::string_view name,
                               std::string_view value);
bool IsGentleSetting(std::string_view name);
// The value of a gentle setting given on a command line: "true" for a flag.
std::string_view CommandLineValue(const GivenOption& given);
// The value in force, as a settings file would write it.
std::string GentleSettingText(const GentleSettings& settings, std::string_view name);

// What is practised, as the adults' strip says it ("Letters: A B C,
// numbers up to 5, the Level held"); empty when nothing is chosen.
std::string PracticeText(const PracticeOptions& practice);

// Reads a setting's true or false ("true", "yes", "on", "1" and their
// opposites).
bool ReadSwitch(std::string_view text, bool& out);

// The settings of a recording's first line: " settings: demo=off
// start-activity=3", or empty when every one is the built-in.
std::string RecordedSettings(const LaunchOptions& launch);
// The "name=value" pairs that a recording's first line names.
std::vector<std::pair<std::string, std::string>> SettingsOfRecording(std::string_view first_line);

}  // namespace bj::host
