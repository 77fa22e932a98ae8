// SPDX-License-Identifier: GPL-3.0-or-later
// A session played in the window, recorded with --record and traced with
// --trace, then replayed by the headless runner from the recording alone:
// the same events at the same machine times and the same last screen. A
// window killed mid-session leaves a recording that replays to its last
// key.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "activities/activity_id.h"
#include "backends/headless/key_script.h"
#include "support/window_fixture.h"
#include "support/x_grabs.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using platform::IndexedImage;
using testing::PrivateDisplay;
using testing::ScratchFolder;
using testing::WindowedProgram;

const testing::SpawnOptions kQuietSound = {{"SDL_AUDIODRIVER=dummy"}, {}, {}};

// Keys for xdotool, then how long to leave the child thinking.
struct Stroke {
  const char* keys;
  double pause;
};

// Over a minute of play: keypad keys and Num Lock (xdotool switches Num
// Lock around keypad keys; the program swallows a key that finds it on),
// the menu highlight, Draw with arrows, the pen and a fill, a name, right and wrong answers in
// Match and Count, Return out of each, and Match left waiting for an answer when the window closes.
const Stroke kSession[] = {
    {"KP_2", 0.5},
    {"Num_Lock", 0.3},
    {"KP_8", 0.5},
    {"Down", 0.5},
    {"Up", 0.5},
    {"Down Down", 1},
    {"Up Up", 1},
    {"1", 1.5},
    {"Right Right Right Down Down", 0.3},
    {"space Left Left Left space", 0.5},
    {"f", 2},
    {"c f", 2},
    {"Return", 2},
    {"2", 2},
    {"a n n a", 0.5},
    {"Return", 3},
    {"Return", 2},
    {"3", 3},
    {"1", 2},
    {"2", 2},
    {"3", 3},
    {"Return", 2},
    {"6", 5},
    {"1", 1.5},
    {"2", 1.5},
    {"3", 1.5},
    {"4", 1.5},
    {"5", 1.5},
    {"6", 1.5},
    {"7", 1.5},
    {"Return", 2},
    {"3", 6},
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The machine time of a trace line, as written.
std::string TimeOf(const std::string& line) {
  const std::size_t from = line.find(':') + 1;
  return line.substr(from, line.find(',') - from);
}

// The trace lines of the events a replay must give back exactly.
std::vector<std::string> Compared(const std::vector<std::string>& trace) {
  std::vector<std::string> kept;
  for (const std::string& line : trace) {
    for (const char* ev : {"key", "question", "tune", "activity", "menu"}) {
      if (line.find(std::string("\"ev\":\"") + ev + "\"") != std::string::npos) {
        kept.push_back(line);
      }
    }
  }
  return kept;
}

class WindowRecordingTest : public testing::WindowFixture {
 protected:
  // Starts the window with `args` and waits for its menu.
  void StartAtTheMenu(WindowedProgram& program, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"};
    all.insert(all.end(), args.begin(), args.end());
    ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, all, kQuietSound))
        << "no window named Bramblejoy appeared";
    double best = 1;
    ASSERT_TRUE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s, &best))
        << "the menu did not appear (" << 100 * best << "% of the pixels differ)";
  }

  static void Play(const WindowedProgram& program, std::span<const Stroke> strokes) {
    for (const Stroke& s : strokes) {
      program.Type(s.keys);
      std::this_thread::sleep_for(std::chrono::duration<double>(s.pause));
    }
  }
};

// The files of a recorded session in the window and of its replay.
struct Replayed {
  std::string keys;                      // the recording
  std::vector<std::string> window;       // the window's trace
  std::vector<std::string> replay;       // the replay's trace, to the window's close
  std::optional<IndexedImage> shown;     // the window's last screen
  std::optional<IndexedImage> replayed;  // the replay's screen at the close
};

class RecordedSession {
 public:
  explicit RecordedSession(const std::string& name) : scratch_(name) {}

  std::vector<std::string> WindowArgs() const {
    return {"--record", record(), "--trace", trace(), "--shot", shot()};
  }

  // Replays the recording headless to the moment the window closed.
  std::string trace() const { return scratch_ / "window.jsonl"; }
  Replayed Replay() const {
    Replayed r;
    r.keys = testing::FileText(record());
    r.window = Lines(testing::FileText(trace()));
    if (r.window.empty()) return r;
    // The window's last event is its close (the activity left as the
    // program unwinds); the replay ends at that same moment.
    // Trace times are rounded to the microsecond, so the close may be
    // written a little after the machine moment it happened at; the
    // program looks at the clock at least 10 us apart, so 2 us earlier
    // ends the replay at that same look, never at the one after it.
    char end[32];
    std::snprintf(end, sizeof end, "%.7f", std::stod(TimeOf(r.window.back())) - 2e-6);
    const std::string replay_trace = scratch_ / "replay.jsonl";
    const std::string replay_shot = scratch_ / "replay.png";
    if (!testing::RunHeadless(BRAMBLEJOY_BINARY, "--disk '" + std::string(BRAMBLEJOY_TEST_IMAGE) +
                                                     "' --keys '" + record() + "' --trace '" +
                                                     replay_trace + "' --until " + end +
                                                     " --shot " + end + "='" + replay_shot + "'")) {
      return r;
    }
    r.replay = Lines(testing::FileText(replay_trace));
    r.shown = platform::ReadPalettePng(shot()).image;
    r.replayed = platform::ReadPalettePng(replay_shot).image;
    return r;
  }

 private:
  std::string record() const { return scratch_ / "session.keys"; }
  std::string shot() const { return scratch_ / "window.png"; }
  ScratchFolder scratch_;
};

void ExpectTheSame(const Replayed& r) {
  EXPECT_TRUE(r.keys.starts_with("# recorded by bramblejoy ")) << r.keys.substr(0, 80);
  ASSERT_FALSE(r.window.empty()) << "the window wrote no trace";
  EXPECT_EQ(Compared(r.replay), Compared(r.window));
  // Shows, tones and reads are the same too.
  EXPECT_EQ(r.replay, r.window);
  ASSERT_TRUE(r.shown && r.replayed) << "a last screen is missing";
  EXPECT_TRUE(r.shown->pixels == r.replayed->pixels)
      << "the window's last screen differs from the replay's";
}

TEST_F(WindowRecordingTest, ASessionReplaysHeadlessEventForEventAndScreenForScreen) {
  const RecordedSession session("window_recording");
  WindowedProgram program(*display_);
  StartAtTheMenu(program, session.WindowArgs());
  Play(program, kSession);
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0)) << "closing the window did not end it";

  const Replayed r = session.Replay();
  ExpectTheSame(r);
  EXPECT_NE(r.keys.find(" numlock on\n"), std::string::npos);
  EXPECT_NE(r.keys.find(" numlock off\n"), std::string::npos);
  // The session went where it was meant to, for over a minute.
  std::string all;
  for (const std::string& line : r.window) all += line + "\n";
  std::vector<std::string> wanted_events = {"\"tune\",\"n\":26", "\"tune\",\"n\":27"};
  for (const ActivityId id :
       {ActivityId::kDraw, ActivityId::kNames, ActivityId::kMatch, ActivityId::kCount}) {
    wanted_events.push_back("\"activity\",\"id\":" + std::to_string(static_cast<int>(id)) +
                            ",\"enter\":true");
  }
  for (const std::string& wanted : wanted_events) {
    EXPECT_NE(all.find(wanted), std::string::npos) << "the session never gave " << wanted;
  }
  ASSERT_FALSE(r.window.empty());
  EXPECT_GT(std::stod(TimeOf(r.window.back())), 60);
}

TEST_F(WindowRecordingTest, AStalledWindowCatchingUpWithAFullBufferReplaysExactly) {
  const RecordedSession session("window_stalled");
  WindowedProgram program(*display_);
  StartAtTheMenu(program, session.WindowArgs());
  Play(program, std::array<Stroke, 1>{{{"1", 1.5}}});
  // Stopped, the program takes no keys; on waking, 30 come at once into a
  // buffer of 15, after a wall-clock gap the machine does not race through.
  kill(program.pid(), SIGSTOP);
  std::string burst;
  for (int i = 0; i < 15; ++i) burst += "Right Down ";
  program.Type(burst);
  std::this_thread::sleep_for(1s);
  kill(program.pid(), SIGCONT);
  std::this_thread::sleep_for(2s);
  // Then Match, whose question stays still: the last screen shown is the
  // machine's (Draw's cursor blinks, the menu's backdrop alternates).
  Play(program, std::array<Stroke, 3>{{{"space Left Left f", 2}, {"Return", 2}, {"3", 5}}});
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0)) << "closing the window did not end it";

  const Replayed r = session.Replay();
  ExpectTheSame(r);
  const std::size_t recorded_keys = Lines(r.keys).size() - 1;
  EXPECT_LT(recorded_keys, 1u + 30 + 6) << "no key of the burst was lost";
  EXPECT_GE(recorded_keys, 1u + platform::kTypeAheadKeys + 6) << r.keys;
}

TEST_F(WindowRecordingTest, AKilledWindowLeavesARecordingThatReplaysToItsLastKey) {
  const ScratchFolder scratch("window_killed");
  const std::string record = scratch / "killed.keys";
  const std::string window_trace = scratch / "killed.jsonl";
  WindowedProgram program(*display_);
  StartAtTheMenu(program, {"--record", record, "--trace", window_trace});
  const Stroke strokes[] = {{"1", 1.5}, {"Right Right Down space Left Left", 0.5}, {"space", 1}};
  Play(program, strokes);
  const testing::Picture before_kill = program.Capture();
  kill(program.pid(), SIGKILL);
  ASSERT_EQ(program.Exit(3s), std::optional<int>(128 + SIGKILL));

  const std::string keys = testing::FileText(record);
  ASSERT_TRUE(keys.ends_with("\n")) << "the last line was cut: " << keys;
  const platform::KeyScriptResult script = platform::ParseKeyScript(keys);
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.inputs.size(), 8u) << keys;
  // The trace too went out event by event, to the last key.
  const std::string traced = testing::FileText(window_trace);
  EXPECT_TRUE(traced.ends_with("\n")) << "the trace's last line was cut";
  std::size_t keys_traced = 0;
  for (const std::string& line : Lines(traced)) {
    keys_traced += line.find("\"ev\":\"key\"") != std::string::npos;
  }
  EXPECT_EQ(keys_traced, script.inputs.size()) << "the trace lost keys";

  // The replay, a moment past the last key, shows what the window showed.
  const double until = platform::SecondsFromCycles(script.inputs.back().at) + 0.5;
  const std::string shot = scratch / "replay.png";
  const std::string trace = scratch / "replay.jsonl";
  ASSERT_TRUE(testing::RunHeadless(
      BRAMBLEJOY_BINARY, "--disk '" + std::string(BRAMBLEJOY_TEST_IMAGE) + "' --keys '" + record +
                             "' --trace '" + trace + "' --until " + std::to_string(until) +
                             " --shot " + std::to_string(until) + "='" + shot + "'"));
  std::size_t keys_read = 0;
  for (const std::string& line : Lines(testing::FileText(trace))) {
    keys_read += line.find("\"ev\":\"key\"") != std::string::npos;
  }
  EXPECT_EQ(keys_read, script.inputs.size());
  const platform::PngResult replayed = platform::ReadPalettePng(shot);
  ASSERT_TRUE(replayed.image);
  // Draw's cursor blinks: a few pixels may differ.
  EXPECT_LT(testing::Mismatch(before_kill, *replayed.image), 0.02);
}

// A window started with no disk: the insert-disk prompt, an image dropped
// on it, Space, then a session. The recording notes when the disk came, and
// the replay, given that image from the start, keeps it out until then.
TEST_F(WindowRecordingTest, ASessionBegunWithNoDiskReplaysWithTheDiskComingWhenItCame) {
  const RecordedSession session("window_late_disk");
  const ScratchFolder lonely("window_late_disk_bin");
  const std::filesystem::path binary = lonely / "bramblejoy";
  std::filesystem::copy_file(BRAMBLEJOY_BINARY, binary);
  const std::filesystem::path image = lonely / "dropped.img";
  std::filesystem::copy_file(BRAMBLEJOY_TEST_IMAGE, image);
  WindowedProgram program(*display_);
  std::vector<std::string> args = {"--scale", "2"};
  for (const std::string& arg : session.WindowArgs()) args.push_back(arg);
  ASSERT_TRUE(program.Start(binary.string(), args, kQuietSound));
  const auto traced = [&](const std::string& what) {
    for (int i = 0; i < 50; ++i) {
      if (testing::FileText(session.trace()).find(what) != std::string::npos) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  };
  ASSERT_TRUE(traced("\"ev\":\"prompt\"")) << "no insert-disk prompt";
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(testing::DropFile(display_->name(), program.window(), image.string()));
  std::this_thread::sleep_for(300ms);
  program.Type("space");
  ASSERT_TRUE(traced("\"ok\":true")) << "the dropped disk was not read";
  Play(program, std::array<Stroke, 6>{{{"space", 0.3},
                                       {"space", 3},
                                       {"1", 1.5},
                                       {"Right Down space", 1},
                                       {"Return", 2},
                                       {"3", 4}}});
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0)) << "closing the window did not end it";

  const Replayed r = session.Replay();
  ExpectTheSame(r);
  EXPECT_NE(r.keys.find("disk image sha256 none\n"), std::string::npos) << r.keys;
  EXPECT_NE(r.keys.find(" disk sha256 "), std::string::npos) << r.keys;
}

// A file system that fills while the child plays, made without
// privileges by a limit on the size of any file the process writes: the
// recording keeps its whole lines, the failure is said at once in the
// title and on the terminal, the session goes on, and the exit says it.
TEST_F(WindowRecordingTest, ARecordingCutShortByAFullDiskKeepsItsWholeLinesAndReplays) {
  const ScratchFolder scratch("window_full_disk");
  const std::string record = scratch / "full.keys";
  const std::filesystem::path said = scratch / "said.txt";
  testing::SpawnOptions options = kQuietSound;
  options.output = said;
  WindowedProgram program(*display_);
  ASSERT_TRUE(
      program.Start("sh",
                    {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", BRAMBLEJOY_BINARY,
                     "--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2", "--record", record},
                    options));
  ASSERT_TRUE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s));
  // Two blocks of 512 bytes: about 60 keys fill them; a hundred more are
  // typed.
  for (int i = 0; i < 10; ++i) {
    program.Type("Down Up Down Up Down Up Down Up Down Up Down Up Down Up Down Up");
    std::this_thread::sleep_for(200ms);
  }
  std::string title;
  for (int i = 0; i < 20 && title.find("cannot write") == std::string::npos; ++i) {
    title = display_->Run("xdotool getwindowname " + std::to_string(program.window()));
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_NE(title.find("cannot write " + record), std::string::npos) << title;
  EXPECT_NE(testing::FileText(said).find("cannot write " + record), std::string::npos)
      << "not said before the close: " << testing::FileText(said);
  ASSERT_TRUE(program.AskToClose());
  EXPECT_EQ(program.Exit(5s), std::optional<int>(1));
  EXPECT_EQ(Lines(testing::FileText(said)).size(), 1u) << testing::FileText(said);

  const std::string keys = testing::FileText(record);
  ASSERT_TRUE(keys.ends_with("\n")) << "the last line was cut: " << keys;
  EXPECT_LE(keys.size(), 1024u);
  const platform::KeyScriptResult script = platform::ParseKeyScript(keys);
  ASSERT_EQ(script.error, "");
  ASSERT_GT(script.inputs.size(), 40u) << keys;
  // After the last key entered the program still reads those in its
  // type-ahead buffer (up to 15, each moving the highlight with its note).
  const double until = platform::SecondsFromCycles(script.inputs.back().at) + 3;
  const std::string trace = scratch / "replay.jsonl";
  ASSERT_TRUE(testing::RunHeadless(
      BRAMBLEJOY_BINARY, "--disk '" + std::string(BRAMBLEJOY_TEST_IMAGE) + "' --keys '" + record +
                             "' --trace '" + trace + "' --until " + std::to_string(until)));
  std::size_t keys_read = 0;
  for (const std::string& line : Lines(testing::FileText(trace))) {
    keys_read += line.find("\"ev\":\"key\"") != std::string::npos;
  }
  EXPECT_EQ(keys_read, script.inputs.size()) << "the replay did not reach the last key";
}

TEST_F(WindowRecordingTest, ARecordingOrTraceThatCannotBeWrittenStopsTheStartInOneLine) {
  const ScratchFolder scratch("window_unwritable");
  const std::string missing = scratch / "no such folder" / "session.txt";
  // A pipe that nothing reads would hold the open for ever.
  const std::string pipe = scratch / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string reason;
  } outputs[] = {{missing, "No such file"}, {pipe, "it is a pipe that nothing is reading"}};
  for (const char* option : {"--record", "--trace"}) {
    for (const auto& output : outputs) {
      SCOPED_TRACE(std::string(option) + " " + output.path);
      const std::filesystem::path said = scratch / "said.txt";
      testing::SpawnOptions options = kQuietSound;
      options.env.push_back("DISPLAY=" + display_->name());
      options.output = said;
      const pid_t pid = testing::Spawn(
          {BRAMBLEJOY_BINARY, "--disk", BRAMBLEJOY_TEST_IMAGE, option, output.path}, options);
      ASSERT_EQ(testing::WaitForExit(pid, 10s), std::optional<int>(1));
      const std::vector<std::string> lines = Lines(testing::FileText(said));
      ASSERT_EQ(lines.size(), 1u) << testing::FileText(said);
      EXPECT_NE(lines[0].find("cannot write " + output.path + ": " + output.reason),
                std::string::npos)
          << lines[0];
    }
  }
}

}  // namespace
}  // namespace bj
