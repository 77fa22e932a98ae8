// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner's command line. Everything that can be known to be
// wrong before the run starts is refused here, with one line: times the
// machine clock cannot hold, a shot after the end of the run, sound too
// long for a WAV file.
#pragma once

#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/headless_names.h"
#include "host/gentle_settings.h"

namespace bj::headless {

struct HeadlessOptions {
  bool help = false;
  std::string keys;  // the key script's file; empty: no keys
  Cycles until = 0;
  std::vector<Shot> shots;
  std::string trace;
  std::string disk;  // empty: look for the installed image
  std::string wav;
  // Replays a recording on a disk image other than the one it names.
  bool any_disk = false;
  GentleSettings gentle;
  std::vector<std::string> gentle_given;  // the gentle settings named on the command line
};

struct HeadlessOptionsResult {
  HeadlessOptions options;
  std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name ("--headless" among them).
HeadlessOptionsResult ParseHeadlessOptions(const std::vector<std::string>& args);

extern const char* const kHeadlessUsage;
// The gentle settings' usage, printed after kHeadlessUsage.
extern const char* const kHeadlessSettingsUsage;

}  // namespace bj::headless
