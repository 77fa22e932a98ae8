// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in force from the built-in values, the system's file, the
// user's file and the command line; the lock; bad lines named by file and
// line; files that cannot be settings skipped with one line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/sdl/window_settings.h"
#include "support/settings_file.h"
#include "support/x_session.h"

namespace bj::platform {
namespace {

using testing::ScratchFolder;

struct Files {
  explicit Files(const char* name) : scratch(name) {}
  SettingsPlaces Write(const std::string& system, const std::string& user) {
    SettingsPlaces places;
    if (!system.empty()) {
      places.system_file = (scratch / "system.conf").string();
      std::ofstream(places.system_file) << system;
    }
    places.user_file = (scratch / "user.conf").string();
    if (!user.empty()) std::ofstream(places.user_file) << user;
    return places;
  }
  ScratchFolder scratch;
};

TEST(WindowSettings, LaterSourcesWinUnlessTheSystemLocks) {
  struct Case {
    std::string name, system, user;
    std::vector<std::string> args;
    std::string key, value, from;  // from: "system", "user", "command line", "built in"
    std::string error_mentions;    // non-empty: the command line is refused
  };
  const std::vector<Case> cases = {
      {"built in", "", "", {}, "volume", "70", "built in", ""},
      {"system", "volume = 30\n", "", {}, "volume", "30", "system:1", ""},
      {"user over system", "volume = 30\n", "\nvolume = 50\n", {}, "volume", "50", "user:2", ""},
      {"command line over both",
       "volume = 30\n",
       "volume = 50\n",
       {"--volume", "80"},
       "volume",
       "80",
       "command line",
       ""},
      {"lock keeps the user's file out",
       "volume = 30\nlock = true\n",
       "volume = 50\n",
       {},
       "volume",
       "30",
       "system:1",
       ""},
      {"lock refuses a change",
       "volume = 30\nlock = true\n",
       "",
       {"--volume", "80"},
       "volume",
       "",
       "",
       "--volume is refused"},
      {"lock allows the same value",
       "volume = 30\nlock = true\n",
       "",
       {"--volume=30"},
       "volume",
       "30",
       "command line",
       ""},
      {"lock leaves unset keys open",
       "volume = 30\nlock = true\n",
       "",
       {"--scale", "2"},
       "scale",
       "2",
       "command line",
       ""},
      {"lock false reads the user",
       "volume = 30\nlock = false\n",
       "volume = 50\n",
       {},
       "volume",
       "50",
       "user:1",
       ""},
      {"a flag false in the user's file",
       "kiosk = true\n",
       "kiosk = no\n",
       {},
       "kiosk",
       "false",
       "user:1",
       ""},
      {"a flag on the command line",
       "",
       "kiosk = off\n",
       {"--kiosk"},
       "kiosk",
       "true",
       "command line",
       ""},
      {"gentle settings are keys",
       "demo = quiet\n",
       "start-activity = 6\n",
       {},
       "demo",
       "quiet",
       "system:1",
       ""},
      {"locked gentle setting",
       "start-level = 1\nlock = yes\n",
       "",
       {"--start-level", "3"},
       "",
       "",
       "",
       "--start-level is refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files("window_settings");
    const SettingsPlaces places = files.Write(c.system, c.user);
    const WindowSettings s = ReadWindowSettings(c.args, places);
    if (!c.error_mentions.empty()) {
      EXPECT_NE(s.error.find(c.error_mentions), std::string::npos) << s.error;
      EXPECT_EQ(s.error.find('\n'), std::string::npos);
      continue;
    }
    ASSERT_EQ(s.error, "");
    EXPECT_TRUE(s.bad_lines.empty()) << s.bad_lines.front();
    EXPECT_EQ(WindowSettingText(s.options, c.key), c.value);
    std::string from = c.from;
    if (from.starts_with("system:")) from = places.system_file + from.substr(6);
    if (from.starts_with("user:")) from = places.user_file + from.substr(4);
    const auto found = s.from.find(c.key);
    EXPECT_EQ(found == s.from.end() ? "built in" : found->second, from);
    EXPECT_NE(SettingsReport(s, "").find(c.key), std::string::npos);
  }
}

TEST(WindowSettings, BadLinesNameTheirFileAndLineAndTheRestCounts) {
  struct Case {
    std::string user;
    std::string bad_mentions;  // after "user.conf:"
  };
  const std::vector<Case> cases = {
      {"volumme = 3\n", "1: unknown setting 'volumme'"},
      {"volume = 101\n", "1: bad volume value '101' (want a whole number from 0 to 100)"},
      {"# note\nvolume 40\n", "2: expected 'key = value'"},
      {"volume = 40\nvolume = 45\n", "2: volume is set already on line 1"},
      {"scale = 0\n", "1: bad scale value '0'"},
      {"demo = loud\n", "1: bad demo value 'loud' (want on, quiet or off)"},
      {"start-activity = 9\n", "1: bad start-activity value '9'"},
      {"quit-hold-seconds = 1\n", "1: bad quit-hold-seconds value '1'"},
      {"session-minutes = -2\n", "1: bad session-minutes value '-2'"},
      {"lock = true\n", "1: lock counts only in the system's settings file"},
      {"help = true\n", "1: unknown setting 'help'"},
      {"record = r.keys\n", "1: unknown setting 'record'"},
      {" = 3\n", "1: '' is not a setting's name"},
      {"kiosk = maybe\n", "1: bad kiosk value 'maybe' (want true or false)"},
      {"status = \x1b[2J\n", "1: bad status value '\\x1B[2J'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    Files files("window_settings_bad");
    const SettingsPlaces places = files.Write("", c.user + "mute = true\n");
    const WindowSettings s = ReadWindowSettings({}, places);
    ASSERT_EQ(s.bad_lines.size(), 1u);
    EXPECT_EQ(s.bad_lines[0].find(places.user_file + ":" + c.bad_mentions), 0u) << s.bad_lines[0];
    EXPECT_TRUE(s.options.mute) << "the good line after a bad one still counts";
    EXPECT_NE(SettingsReport(s, "").find(s.bad_lines[0]), std::string::npos);
  }
}

TEST(WindowSettings, FilesThatAreNoSettingsAreSkippedWithOneLine) {
  const ScratchFolder scratch("settings_files");
  const std::string fifo = (scratch / "fifo.conf").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = (scratch / "huge.conf").string();
  std::ofstream(huge) << std::string(kLargestSettingsFile + 1, '#');
  const std::string binary = (scratch / "binary.conf").string();
  std::ofstream(binary, std::ios::binary) << std::string("volume = 3\0\x01", 12);
  struct Case {
    std::string path;
    std::string mentions;
  };
  const std::vector<Case> cases = {
      {fifo, "is a pipe"},
      {huge, "too large for a settings file"},
      {binary, "is not a text file"},
      {scratch.path().string(), "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const WindowSettings s = ReadWindowSettings({}, {c.path, ""});
    ASSERT_EQ(s.notes.size(), 1u);
    EXPECT_NE(s.notes[0].find(c.mentions), std::string::npos) << s.notes[0];
    EXPECT_EQ(s.options.volume, kDefaultVolume);
  }
  // A file that is not there is no mistake.
  const WindowSettings none = ReadWindowSettings({}, {(scratch / "none").string(), ""});
  EXPECT_TRUE(none.notes.empty());
}

TEST(WindowSettings, EveryBuiltInValueReadsBackAsItself) {
  // The report's built-in values are the option struct's defaults; read
  // back as a settings file, they change nothing.
  const WindowOptions plain;
  for (const std::string_view key : SettingKeys()) {
    SCOPED_TRACE(std::string(key));
    const std::string text = WindowSettingText(plain, key);
    if (text.empty()) continue;
    WindowOptions o;
    EXPECT_EQ(ApplyWindowSetting(o, key, text), "");
    EXPECT_EQ(WindowSettingText(o, key), text);
  }
}

}  // namespace
}  // namespace bj::platform

namespace bj::platform {
namespace {

struct Shown {
  int status = -1;
  std::string out;
};

// --show-settings of the built program with the two XDG folders given.
Shown ShowSettings(const ScratchFolder& scratch, const std::string& options) {
  const std::string command = "XDG_CONFIG_DIRS='" + (scratch / "system").string() +
                              "' XDG_CONFIG_HOME='" + (scratch / "user").string() + "' '" +
                              BRAMBLEJOY_BINARY + "' --show-settings " + options + " > '" +
                              (scratch / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(scratch / "out.txt");
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

TEST(WindowSettings, TheProgramFindsItsFilesThroughTheXdgFolders) {
  const ScratchFolder scratch("show_settings");
  std::filesystem::create_directories(scratch / "system/bramblejoy");
  std::filesystem::create_directories(scratch / "user/bramblejoy");
  const std::string system = (scratch / "system/bramblejoy/bramblejoy.conf").string();
  const std::string user = (scratch / "user/bramblejoy/bramblejoy.conf").string();
  std::ofstream(system) << "volume = 30\n";
  std::ofstream(user) << "volume = 50\n";
  const auto volume_line = [](const std::string& out) {
    const std::size_t at = out.find("volume ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  Shown s = ShowSettings(scratch, "");
  EXPECT_EQ(s.status, 0) << s.out;
  EXPECT_NE(volume_line(s.out).find("50"), std::string::npos) << s.out;
  EXPECT_NE(volume_line(s.out).find(user + ":1"), std::string::npos) << s.out;
  s = ShowSettings(scratch, "--volume 80");
  EXPECT_NE(volume_line(s.out).find("command line"), std::string::npos) << s.out;

  std::ofstream(system) << "volume = 30\nlock = true\n";
  s = ShowSettings(scratch, "");
  EXPECT_NE(volume_line(s.out).find(system + ":1"), std::string::npos) << s.out;
  s = ShowSettings(scratch, "--volume 80");
  EXPECT_EQ(s.status, 2);
  EXPECT_NE(s.out.find("--volume is refused"), std::string::npos) << s.out;
  EXPECT_EQ(s.out.find('\n'), s.out.size() - 1) << "not one line: " << s.out;

  std::ofstream(system) << "";
  std::ofstream(user) << "volumme = 3\n";
  s = ShowSettings(scratch, "");
  EXPECT_EQ(s.status, 2) << "a bad line must fail the check";
  EXPECT_NE(s.out.find(user + ":1: unknown setting 'volumme'"), std::string::npos) << s.out;
}

}  // namespace
}  // namespace bj::platform
