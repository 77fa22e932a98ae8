// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in force from the built-in values, the system's file, the
// user's file and the command line; the lock; bad lines named by file and
// line; files that cannot be settings skipped with one line.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sdl/window_settings.h"
#include "support/every_layer.h"
#include "support/settings_file.h"
#include "support/x_session.h"

namespace bj::platform {
namespace {

using testing::ScratchFolder;

// Pairs one scratch folder with the two settings files a case needs. The places it hands out hold
// plain path strings into that folder, so the Files object has to stay alive until the last read
// of them.
struct Files {
  explicit Files(const char* name) : scratch(name) {}
  // An empty system text leaves system_file as SettingsPlaces starts it, while the user's path is
  // set even when no file is written, so an empty user text stands for a path with nothing there.
  // An empty text removes nothing: a second call on the same object leaves the user.conf of the
  // first in place.
  SettingsPlaces Write(const std::string& system, const std::string& user) {
    SettingsPlaces places;
    if (!system.empty()) {
      places.system_file = (scratch / "system.conf").string();
      // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
      // file before a test reads it.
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
      {"a lock compares minutes exactly",
       "session-minutes = 20\nlock = true\n",
       "",
       {"--session-minutes", "20.0004"},
       "",
       "",
       "",
       "--session-minutes is refused"},
      {"the same minutes written otherwise pass a lock",
       "session-minutes = 20\nlock = true\n",
       "",
       {"--session-minutes", "20.000"},
       "session-minutes",
       "20",
       "command line",
       ""},
      {"a byte-order mark is no part of the first key",
       "\xEF\xBB\xBFlock = true\nvolume = 30\n",
       "volume = 50\n",
       {},
       "volume",
       "30",
       "system:2",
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
    // A refused command line is judged by its error alone, which has to fit on one line; the
    // options and sources of such a result are not examined.
    if (!c.error_mentions.empty()) {
      EXPECT_NE(s.error.find(c.error_mentions), std::string::npos) << s.error;
      EXPECT_EQ(s.error.find('\n'), std::string::npos);
      continue;
    }
    ASSERT_EQ(s.error, "");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(s.bad_lines.empty()) << s.bad_lines.front();
    EXPECT_EQ(WindowSettingText(s.options, c.key), c.value);
    std::string from = c.from;
    // Swaps the short word for the real path and keeps the colon and number: "system:1" loses its
    // first 6 characters and becomes the path of system.conf followed by ":1". The user's word has
    // 4 characters.
    if (from.starts_with("system:")) from = places.system_file + from.substr(6);
    if (from.starts_with("user:")) from = places.user_file + from.substr(4);
    const auto found = s.from.find(c.key);
    // A key that no source has set is absent from the map, and that absence is what "built in"
    // means here.
    EXPECT_EQ(found == s.from.end() ? "built in" : found->second, from);
    EXPECT_NE(SettingsReport(s, "").find(c.key), std::string::npos);
  }
}

TEST(WindowSettings, BadLinesNameTheirFileAndLineAndTheRestCounts) {
  struct Case {
    std::string user;
    std::string bad_mentions;  // after "user.conf:"
  };
  // Keys such as help and record are options of the command line but not settings, so a file
  // naming them gets the same answer as a misspelt key. The last case wants the escape byte
  // spelled out as the four characters \x1B, so that a report printed to a terminal cannot drive
  // it.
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
    // The good line goes after the bad ones, so a reader that stopped at the first mistake would
    // leave mute off and fail below.
    const SettingsPlaces places = files.Write("", c.user + "mute = true\n");
    const WindowSettings s = ReadWindowSettings({}, places);
    ASSERT_EQ(s.bad_lines.size(), 1u);
    // Position 0 means the message has to begin with path, colon, line number and text. Only the
    // start is compared, so a case may leave out the end, as "bad scale value '0'" does.
    EXPECT_EQ(s.bad_lines[0].find(places.user_file + ":" + c.bad_mentions), 0u) << s.bad_lines[0];
    EXPECT_TRUE(s.options.mute) << "the good line after a bad one still counts";
    EXPECT_NE(SettingsReport(s, "").find(s.bad_lines[0]), std::string::npos);
  }
}

TEST(WindowSettings, FilesThatAreNoSettingsAreSkippedWithOneLine) {
  const ScratchFolder scratch("settings_files");
  const std::string fifo = (scratch / "fifo.conf").string();
  // No process ever writes to this pipe. A reader that simply opened it and waited would hang the
  // test instead of failing it, so the kind of file has to be found out first.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = (scratch / "huge.conf").string();
  // One byte over the limit, and all of it one comment line, so the size is the sole reason to
  // turn it down.
  std::ofstream(huge) << std::string(kLargestSettingsFile + 1, '#');
  const std::string binary = (scratch / "binary.conf").string();
  // The length is given because a string built from the bare literal would end at the NUL: "volume
  // = 3" is 10 characters, and the two control bytes make 12.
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
    // The binary file starts with a readable "volume = 3", so this also shows that nothing from a
    // skipped file is put in force.
    EXPECT_EQ(s.options.volume, kDefaultVolume);
  }
  // A file that is not there is no mistake.
  const WindowSettings none = ReadWindowSettings({}, {(scratch / "none").string(), ""});
  EXPECT_TRUE(none.notes.empty());
}

// Every option of the command line: the value a locked system file holds,
// another value as a settings file writes it, and whether the option is a
// flag. Options that are no settings hold nothing.
struct EveryOption {
  // For a setting the two values have to differ, or the lock test would see an equal value pass
  // where it wants a refusal. Flags are held at false for the same reason: the bare flag on the
  // command line means true.
  std::string held, changed;
  bool flag = false;
};

// Built once on first use and shared by reference, so iterators from separate calls belong to the
// same map and may be compared. The map keeps its names sorted, which the coverage test relies on.
const std::map<std::string, EveryOption>& EveryOptionCase() {
  static const std::map<std::string, EveryOption> cases = {
      {"help", {"", "", true}},
      {"version", {"", "", true}},
      {"show-settings", {"", "", true}},
      {"record", {"", "r.keys"}},
      {"trace", {"", "t.jsonl"}},
      {"shot", {"", "last.png"}},
      {"disk", {"a.img", "b.img"}},
      {"fullscreen", {"false", "true", true}},
      {"scale", {"2", "3"}},
      {"volume", {"30", "80"}},
      {"mute", {"false", "true", true}},
      {"kiosk", {"false", "true", true}},
      {"status", {"on", "off"}},
      {"diary", {"held-diary", "other-diary"}},
      {"demo", {"on", "quiet"}},
      {"keep-level", {"false", "true", true}},
      {"start-level", {"1", "3"}},
      {"start-activity", {"1", "4"}},
      {"quit-hold-seconds", {"3", "10"}},
      {"session-minutes", {"20", "20.0004"}},
      {"letters", {"ABC", "XYZ"}},
      {"numbers-up-to", {"5", "9"}},
      {"hold-level", {"false", "true", true}},
  };
  return cases;
}

// A flag is given bare, without its changed text; other options become two arguments, for example
// "--volume" and "80".
std::vector<std::string> GivenOnTheCommandLine(const std::string& name, const EveryOption& c) {
  if (c.flag) return {"--" + name};
  return {"--" + name, c.changed};
}

TEST(WindowSettings, EveryOptionIsCoveredHere) {
  std::vector<std::string> names;
  for (const std::string_view name : WindowOptionNames()) names.emplace_back(name);
  std::vector<std::string> covered;
  for (const auto& [name, c] : EveryOptionCase()) covered.push_back(name);
  // The covered names come out of the map already in order, so sorting this side lets one
  // comparison find a missing case, a leftover case or a name listed twice.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, covered) << "a new option needs its case in EveryOptionCase";
}

TEST(WindowSettings, ALockHoldsEveryOptionThatIsASetting) {
  Files files("window_settings_every_lock");
  std::string held;
  for (const auto& [name, c] : EveryOptionCase()) {
    // Options that are no settings must stay out of this text, as a settings file naming them
    // would have bad lines.
    if (IsSettingKey(name)) held += name + " = " + c.held + "\n";
  }
  const SettingsPlaces locked = files.Write(held + "lock = true\n", "");
  const SettingsPlaces closed = {files.scratch.path().string(), ""};  // a folder: cannot be read
  for (const auto& [name, c] : EveryOptionCase()) {
    SCOPED_TRACE(name);
    const std::vector<std::string> args = GivenOnTheCommandLine(name, c);
    // The same arguments are tried against a file that locks by its own words and against one that
    // cannot be read at all. Both must refuse every setting and name the system file, and both
    // must let the other options through.
    for (const SettingsPlaces& places : {locked, closed}) {
      const WindowSettings s = ReadWindowSettings(args, places);
      if (IsSettingKey(name)) {
        EXPECT_NE(s.error.find("--" + name + " is refused"), std::string::npos) << s.error;
        EXPECT_NE(s.error.find(places.system_file), std::string::npos) << s.error;
      } else {
        EXPECT_EQ(s.error, "");
      }
    }
    // A flag has no second form to try: it is held at false, and giving it can only ask for true.
    if (!IsSettingKey(name) || c.flag) continue;
    // The value the lock holds, given again, passes.
    const WindowSettings same = ReadWindowSettings({"--" + name, c.held}, locked);
    EXPECT_EQ(same.error, "");
  }
}

TEST(WindowSettings, ALockedFilesBadLinesHoldWhatTheyMeantToSet) {
  struct Case {
    std::string system;
    int volume;  // in force
    std::string bad_mentions;
  };
  // Mistakes in the system's file fall on the strict side. "lock = maybe" still locks, so volume
  // stays 30 and not the user's 50. "volume = 300" is no usable value, yet it keeps volume at the
  // built-in one and still shuts out the user's file.
  const std::vector<Case> cases = {
      {"volume = 30\nlock = maybe\n", 30, "bad lock value 'maybe'"},
      {"volume = 300\nlock = true\n", kDefaultVolume, "bad volume value '300'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    Files files("window_settings_bad_lock");
    const SettingsPlaces places = files.Write(c.system, "volume = 50\n");
    const WindowSettings s = ReadWindowSettings({}, places);
    EXPECT_TRUE(s.locked);
    EXPECT_EQ(s.options.volume, c.volume);
    ASSERT_EQ(s.bad_lines.size(), 1u);
    EXPECT_NE(s.bad_lines[0].find(c.bad_mentions), std::string::npos) << s.bad_lines[0];
    // In the second case no good value was ever read for volume, and still 80 is refused: the bad
    // line counts as having set the key.
    EXPECT_NE(ReadWindowSettings({"--volume", "80"}, places).error, "");
  }
}

TEST(WindowSettings, PercentUInAFileIsTheAccountsName) {
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  // Copied at once, because getpwuid returns storage that a later account lookup may overwrite,
  // and reading the settings may do such a lookup.
  const std::string name = account->pw_name;
  Files files("window_settings_account");
  // Covers both files, and a value in which %u stands twice, so replacing just the first one would
  // fail.
  const SettingsPlaces places = files.Write("diary = /srv/diary/%u\n", "disk = /home/%u/%u.img\n");
  const WindowSettings s = ReadWindowSettings({}, places);
  EXPECT_EQ(s.options.diary, "/srv/diary/" + name);
  EXPECT_EQ(s.options.disk, "/home/" + name + "/" + name + ".img");
  // The lock holds the folder it names, not the words.
  const SettingsPlaces locked = files.Write("diary = /srv/diary/%u\nlock = true\n", "");
  EXPECT_EQ(ReadWindowSettings({"--diary", "/srv/diary/" + name}, locked).error, "");
  // On the command line %u stays as typed. If it were expanded there too, this would equal the
  // held folder and pass.
  EXPECT_NE(ReadWindowSettings({"--diary", "/srv/diary/%u"}, locked).error, "");
}

TEST(WindowSettings, ProblemLinesStayShortHoweverLongTheLine) {
  const std::string huge(5000, 'k');
  // Each text makes a different message quote the 5000-character key. The limit of 200 and the
  // "..." together ask for a cut that can be seen as one.
  const std::vector<std::string> texts = {
      huge + " = 1\n" + huge + " = 2\n",  // set already
      huge + "\n",                        // no "="
      huge + "! = 1\n",                   // not a name
  };
  for (const std::string& text : texts) {
    const SettingsText read = ReadSettingsText(text);
    // Without this a reader that reported nothing would pass, as the loop below would have nothing
    // to check.
    ASSERT_FALSE(read.problems.empty());
    for (const LineProblem& p : read.problems) {
      EXPECT_LT(p.what.size(), 200u) << p.what.substr(0, 300);
      EXPECT_NE(p.what.find("..."), std::string::npos) << p.what.substr(0, 300);
    }
  }
}

TEST(WindowSettings, EveryBuiltInValueReadsBackAsItself) {
  // The report's built-in values are the option struct's defaults; read
  // back as a settings file, they change nothing.
  const WindowOptions plain;
  for (const std::string_view key : SettingKeys()) {
    SCOPED_TRACE(std::string(key));
    const std::string text = WindowSettingText(plain, key);
    // An empty text means the option has no built-in value to write in a file, so there is nothing
    // to read back.
    if (text.empty()) continue;
    // Fresh options for every key, so one setting cannot hide what another one changed.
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
  // The program's exit code; -1 stands for a command that did not end by a normal exit.
  int status = -1;
  std::string out;
};

// --show-settings of the built program with the two XDG folders given
// (the system's may be a list), run after `before` (an account to run as).
Shown ShowSettings(const ScratchFolder& scratch, const std::string& options,
                   const std::string& system_dirs = "", const std::string& before = "") {
  // The variables come before the account switch, so the switched process inherits them. Folder
  // paths are quoted, but the options are not: the shell has to split "--volume 80" into two
  // arguments, so a path passed there must hold no spaces. The shell opens out.txt itself, still
  // as the calling account, and 2>&1 after the redirection puts errors in the same file.
  const std::string command = "XDG_CONFIG_DIRS='" +
                              (system_dirs.empty() ? (scratch / "system").string() : system_dirs) +
                              "' XDG_CONFIG_HOME='" + (scratch / "user").string() + "' " + before +
                              " '" + BRAMBLEJOY_BINARY + "' --show-settings " + options + " > '" +
                              (scratch / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(scratch / "out.txt");
  // std::system returns a wait status, not an exit code, so it has to be unpacked before it can be
  // compared with 0 or 2.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

// A line of the report: the value after "key = " and where it came from.
struct ReportLine {
  std::string value, from;
};

// Finds the first report line for the key and returns two empty strings if there is none. In
// "volume = 50   /x:1" the " = " is at 6, the value runs from 9 to the space at 11, and the rest
// after the padding is the source. A value is cut at its first space, while a source such as
// "built in" is kept whole.
ReportLine LineOf(const std::string& report, const std::string& key) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // The space after the key keeps a longer name that begins with the same letters from matching.
    if (!line.starts_with(key + " ")) continue;
    const std::size_t eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    const std::size_t end = line.find(' ', eq + 3);
    // With no space after the value, end is npos and the count becomes huge; substr then stops at
    // the end of the line.
    ReportLine found{line.substr(eq + 3, end - eq - 3), ""};
    if (end != std::string::npos) found.from = line.substr(line.find_first_not_of(' ', end));
    return found;
  }
  return {};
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
  // The first newline is also the last character, so the output is exactly one finished line.
  // Empty output would satisfy this as well, since npos equals 0 - 1, which is why the text is
  // looked for first.
  EXPECT_EQ(s.out.find('\n'), s.out.size() - 1) << "not one line: " << s.out;

  // Empties the system's file and so lifts its lock; otherwise the user's bad line would not be
  // what this run is about.
  std::ofstream(system) << "";
  std::ofstream(user) << "volumme = 3\n";
  s = ShowSettings(scratch, "");
  EXPECT_EQ(s.status, 2) << "a bad line must fail the check";
  EXPECT_NE(s.out.find(user + ":1: unknown setting 'volumme'"), std::string::npos) << s.out;
}

// A system file that is there but cannot be read as a whole, in front of a
// later folder's file that would open everything: the user's file and the
// command line change nothing, and the check fails naming the file.
TEST(WindowSettings, ASystemFileThatCannotBeReadLocksEverySetting) {
  namespace fs = std::filesystem;
  // Root reads every file: the closed file is read by another account.
  const bool root = ::geteuid() == 0;
  // Given by number, so no account of that name has to exist. The supplementary groups are dropped
  // too, or root's groups might still open the file.
  const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string before;
  };
  const auto write = [](const std::string& text) {
    // The text is captured by copy because the returned function runs long after the parameter is
    // gone.
    return [text](const fs::path& at) { std::ofstream(at, std::ios::binary) << text; };
  };
  // If a reader used the part of the file before the fault, volume would be 30 and not the
  // built-in 70.
  const std::string locks = "lock = true\nvolume = 30\n";
  // Each make puts one kind of unreadable thing at the system file's path. An ASSERT inside a make
  // leaves just that function, not the test.
  std::vector<Case> cases = {
      {"a NUL byte", write(locks + std::string(1, '\0')), ""},
      {"too large", write(locks + std::string(kLargestSettingsFile, '#')), ""},
      {"a folder", [](const fs::path& at) { fs::create_directories(at); }, ""},
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, ""},
      {"a link to nothing",
       [](const fs::path& at) { fs::create_symlink(at.parent_path() / "gone.conf", at); }, ""},
      {"closed to this account",
       [&](const fs::path& at) {
         // Written first and closed afterwards: with the permissions gone, an ordinary account
         // could no longer open the file to write it.
         write(locks)(at);
         fs::permissions(at, fs::perms::none);
       },
       root ? nobody : ""},
  };
  // Needs two accounts. The folder stays open to its owner, so the program has to run as another
  // one, and only root can switch to it here.
  if (root) {
    cases.push_back({"in a folder closed to this account",
                     [&](const fs::path& at) {
                       write(locks)(at);
                       fs::permissions(at.parent_path(), fs::perms::owner_all);
                     },
                     nobody});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder scratch("show_settings_unreadable");
    fs::create_directories(scratch / "system/bramblejoy");
    fs::create_directories(scratch / "later/bramblejoy");
    fs::create_directories(scratch / "user/bramblejoy");
    const fs::path system = scratch / "system/bramblejoy/bramblejoy.conf";
    c.make(system);
    // Four sources, four volumes: 30 in the unreadable file, 50 in the later folder, 90 from the
    // user and 70 built in. The number in the report therefore tells which one was used.
    std::ofstream(scratch / "later/bramblejoy/bramblejoy.conf") << "volume = 50\n";
    std::ofstream(scratch / "user/bramblejoy/bramblejoy.conf") << "volume = 90\n";
    // XDG_CONFIG_DIRS is a colon-separated list with the most important folder first, so the
    // unreadable file comes before the one that would open everything.
    const std::string dirs = (scratch / "system").string() + ":" + (scratch / "later").string();
    Shown s = ShowSettings(scratch, "", dirs, c.before);
    EXPECT_EQ(s.status, 2) << s.out;
    EXPECT_EQ(LineOf(s.out, "volume").value, "70") << s.out;
    EXPECT_EQ(LineOf(s.out, "lock").value, "true") << s.out;
    const std::size_t why = s.out.find("every setting stays as built in");
    ASSERT_NE(why, std::string::npos) << "no line says why: " << s.out;
    // Steps back to the start of the line that holds the phrase. On the very first line rfind
    // gives npos, and adding 1 wraps it to 0. The path then has to stand on that same line, before
    // the phrase.
    const std::size_t start = s.out.rfind('\n', why) + 1;
    EXPECT_NE(s.out.substr(start, why - start).find(system.string()), std::string::npos) << s.out;
    s = ShowSettings(scratch, "--volume 80", dirs, c.before);
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.out.find("--volume is refused"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find(system.string()), std::string::npos) << s.out;
    EXPECT_EQ(s.out.find('\n'), s.out.size() - 1) << "not one line: " << s.out;
    // The file's own text names no diary, and an ordinary lock leaves unnamed keys open. A refusal
    // here shows that an unreadable file locks all settings, not merely those it might have set.
    s = ShowSettings(scratch, "--diary " + (scratch / "d").string(), dirs, c.before);
    EXPECT_NE(s.out.find("--diary is refused"), std::string::npos) << s.out;
  }
}

TEST(WindowSettings, AByteOrderMarkIsReadAsWhatItIs) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch("show_settings_bom");
  fs::create_directories(scratch / "system/bramblejoy");
  fs::create_directories(scratch / "user/bramblejoy");
  // The three bytes are the UTF-8 byte-order mark. If they stuck to the first key, it would not be
  // read as lock, and the user's 90 and the later --volume 80 would go through.
  std::ofstream(scratch / "system/bramblejoy/bramblejoy.conf")
      << "\xEF\xBB\xBFlock = true\nvolume = 30\n";
  std::ofstream(scratch / "user/bramblejoy/bramblejoy.conf") << "volume = 90\n";
  Shown s = ShowSettings(scratch, "");
  EXPECT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(LineOf(s.out, "volume").value, "30") << s.out;
  EXPECT_EQ(ShowSettings(scratch, "--volume 80").status, 2);
}

// Every key of the option table, written in the user's file, is in force
// with its file and line; the next key added needs its case here.
TEST(WindowSettings, EveryKeyOfTheUserFileShowsWithItsLine) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch("show_settings_every_key");
  fs::create_directories(scratch / "user/bramblejoy");
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  const std::string user = (scratch / "user/bramblejoy/bramblejoy.conf").string();
  std::string text;
  std::map<std::string, std::pair<std::string, int>> expected;  // key -> value, line
  int line = 0;
  for (const std::string_view key_view : SettingKeys()) {
    const std::string key(key_view);
    const auto c = EveryOptionCase().find(key);
    ASSERT_NE(c, EveryOptionCase().end()) << key << " needs its case in EveryOptionCase";
    std::string value = c->second.changed;
    std::string shown = value;
    // The diary is pointed into the scratch folder instead of the table's relative name, and it
    // carries a %u, so the text written and the text expected in the report differ.
    if (key == "diary") {
      value = (scratch / "diary-%u").string();
      shown = (scratch / "diary-").string() + account->pw_name;
    }
    text += key + " = " + value + "\n";
    // The file has one line per key and no others, so the counter, raised before use, gives the
    // line number counted from 1.
    expected[key] = {shown, ++line};
  }
  std::ofstream(user) << text;
  const Shown s = ShowSettings(scratch, "");
  EXPECT_EQ(s.status, 0) << s.out;
  for (const auto& [key, want] : expected) {
    SCOPED_TRACE(key);
    const ReportLine got = LineOf(s.out, key);
    EXPECT_EQ(got.value, want.first) << s.out;
    // Compares the whole source, path and line, so a report that found the right value but blamed
    // a neighbouring line fails.
    EXPECT_EQ(got.from, user + ":" + std::to_string(want.second)) << s.out;
  }
  // The command line's diary is shown as the one in force.
  const std::string other = (scratch / "other").string();
  const ReportLine diary = LineOf(ShowSettings(scratch, "--diary " + other).out, "diary");
  EXPECT_EQ(diary.value, other);
  EXPECT_EQ(diary.from, "command line");
}

TEST(WindowSettings, TheReportNamesTheDiskInForce) {
  const ScratchFolder scratch("show_settings_disk");
  const ReportLine disk = LineOf(ShowSettings(scratch, "").out, "disk");
  EXPECT_TRUE(disk.value.ends_with(".img")) << disk.value;
  // No disk is named by a file or an option here, so the report has to give the real path of the
  // default image, and that image has to exist by the time the program has ended.
  EXPECT_TRUE(std::filesystem::is_regular_file(disk.value)) << disk.value;
  EXPECT_EQ(disk.from, "built in");
}

}  // namespace
}  // namespace bj::platform
