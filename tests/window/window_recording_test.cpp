// SPDX-License-Identifier: GPL-3.0-or-later
// A session played in the window, recorded with --record and traced with
// --trace, then replayed by the headless runner from the recording alone:
// the same events at the same machine times and the same last screen. A
// window killed mid-session leaves a recording that replays to its last
// key.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "activities/activity_id.h"
#include "backends/headless/key_script.h"
#include "support/every_layer.h"
#include "support/window_fixture.h"
#include "support/x_grabs.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using support::IndexedImage;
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

// The trace lines of the keys read.
std::vector<std::string> KeyLines(const std::vector<std::string>& trace) {
  std::vector<std::string> keys;
  for (const std::string& line : trace) {
    if (line.find("\"ev\":\"key\"") != std::string::npos) keys.push_back(line);
  }
  return keys;
}

// The window's last event is its close (the activity left as the program
// unwinds); a replay given this --until ends at that same moment. Trace
// times are rounded to the microsecond, so the close may be written a
// little after the machine moment it happened at; the program looks at
// the clock at least 10 us apart, so 2 us earlier ends the replay at that
// same look, never at the one after it.
std::string CloseMoment(const std::vector<std::string>& window) {
  char end[32];
  std::snprintf(end, sizeof end, "%.7f", std::stod(TimeOf(window.back())) - 2e-6);
  return end;
}

// Replays the recording `keys` headless to `until`, tracing to `trace` and
// with the last screen in `shot` when one is named.
bool ReplayTo(const std::string& keys, const std::string& until, const std::string& trace,
              const std::string& shot = {}) {
  std::string args = "--disk '" + std::string(BRAMBLEJOY_TEST_IMAGE) + "' --keys '" + keys +
                     "' --trace '" + trace + "' --until " + until;
  if (!shot.empty()) args += " --shot " + until + "='" + shot + "'";
  return testing::RunHeadless(BRAMBLEJOY_BINARY, args);
}

// A named pipe whose bytes a thread keeps as they come: a trace written
// there is held to no limit on the size of the files its writer makes.
class PipeText {
 public:
  explicit PipeText(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) return;
    read_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A writer of our own keeps the end of the text away until Text(),
    // whenever the program opens and closes its end.
    hold_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (read_ < 0 || hold_ < 0) return;
    ::fcntl(read_, F_SETFL, ::fcntl(read_, F_GETFL) & ~O_NONBLOCK);
    reader_ = std::thread([this] {
      char buf[4096];
      for (;;) {
        const ssize_t n = ::read(read_, buf, sizeof buf);
        if (n > 0) {
          text_.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          return;
        }
      }
    });
  }
  ~PipeText() {
    Text();
    if (read_ >= 0) ::close(read_);
  }
  PipeText(const PipeText&) = delete;
  PipeText& operator=(const PipeText&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // All that was written; only once every other writer has closed.
  const std::string& Text() {
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
    if (reader_.joinable()) reader_.join();
    return text_;
  }

 private:
  std::filesystem::path path_;
  int read_ = -1;
  int hold_ = -1;
  std::thread reader_;
  std::string text_;
};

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

  std::string trace() const { return scratch_ / "window.jsonl"; }
  std::string record() const { return scratch_ / "session.keys"; }

  // Replays the recording headless to the moment the window closed.
  Replayed Replay() const {
    Replayed r;
    r.keys = testing::FileText(record());
    r.window = Lines(testing::FileText(trace()));
    if (r.window.empty()) return r;
    const std::string replay_trace = scratch_ / "replay.jsonl";
    const std::string replay_shot = scratch_ / "replay.png";
    if (!ReplayTo(record(), CloseMoment(r.window), replay_trace, replay_shot)) return r;
    r.replay = Lines(testing::FileText(replay_trace));
    r.shown = support::ReadPalettePng(shot()).image;
    r.replayed = support::ReadPalettePng(replay_shot).image;
    return r;
  }

 private:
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
  // Awake, it takes what fits of the burst and reads it all before more
  // keys come.
  ASSERT_TRUE(testing::Eventually(
      [&] {
        const std::size_t recorded =
            headless::ParseKeyScript(testing::FileText(session.record())).inputs.size();
        return recorded >= 1u + platform::kTypeAheadKeys &&
               KeyLines(Lines(testing::FileText(session.trace()))).size() == recorded;
      },
      30s))
      << "the window did not catch up with the burst";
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
  constexpr std::size_t kTyped = 8;
  ASSERT_TRUE(testing::Eventually(
      [&] { return KeyLines(Lines(testing::FileText(window_trace))).size() >= kTyped; }, 30s))
      << "the window did not read the keys typed";
  // Keys come into the keyboard buffer at their recorded moments and are
  // read later; the replay runs a moment past the window's own last read,
  // and the window must come to show what the replay shows there.
  const std::string recorded = testing::FileText(record);
  const std::string snapshot = scratch / "snapshot.keys";
  std::ofstream(snapshot) << recorded;
  const std::vector<std::string> window_keys = KeyLines(Lines(testing::FileText(window_trace)));
  const std::string until = std::to_string(std::stod(TimeOf(window_keys.back())) + 0.5);
  const std::string shot = scratch / "replay.png";
  const std::string trace = scratch / "replay.jsonl";
  ASSERT_TRUE(ReplayTo(snapshot, until, trace, shot));
  EXPECT_EQ(KeyLines(Lines(testing::FileText(trace))), window_keys);
  const support::PngResult replayed = support::ReadPalettePng(shot);
  ASSERT_TRUE(replayed.image);
  // Draw's cursor blinks: a few pixels may differ.
  double best = 1;
  EXPECT_TRUE(program.Shows({&*replayed.image}, 10s, &best))
      << "the window never showed the replay's screen (" << 100 * best << "% differ)";
  kill(program.pid(), SIGKILL);
  ASSERT_EQ(program.Exit(3s), std::optional<int>(128 + SIGKILL));

  // Killed, the window leaves both files whole, event by event, to the
  // last key.
  const std::string keys = testing::FileText(record);
  ASSERT_TRUE(keys.ends_with("\n")) << "the last line was cut: " << keys;
  EXPECT_EQ(keys, recorded);
  const headless::KeyScriptResult script = headless::ParseKeyScript(keys);
  ASSERT_EQ(script.error, "");
  EXPECT_EQ(script.inputs.size(), kTyped) << keys;
  const std::string traced = testing::FileText(window_trace);
  EXPECT_TRUE(traced.ends_with("\n")) << "the trace's last line was cut";
  EXPECT_EQ(KeyLines(Lines(traced)).size(), script.inputs.size()) << "the trace lost keys";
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
    return testing::Eventually(
        [&] { return testing::FileText(session.trace()).find(what) != std::string::npos; }, 10s);
  };
  ASSERT_TRUE(traced("\"ev\":\"prompt\"")) << "no insert-disk prompt";
  ASSERT_TRUE(testing::DropFile(display_->name(), program.window(), image.string()));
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
  // The window's trace, in a pipe the limit does not reach, says which keys
  // it read and when it closed.
  PipeText window_trace(scratch / "window.jsonl");
  testing::SpawnOptions options = kQuietSound;
  options.output = said;
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start("sh",
                            {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"",
                             BRAMBLEJOY_BINARY, "--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2",
                             "--record", record, "--trace", window_trace.path().string()},
                            options));
  ASSERT_TRUE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s));
  // Two blocks of 512 bytes: about 60 keys fill them; a hundred more are
  // typed.
  for (int i = 0; i < 10; ++i) {
    program.Type("Down Up Down Up Down Up Down Up Down Up Down Up Down Up Down Up");
    std::this_thread::sleep_for(200ms);
  }
  std::string title;
  EXPECT_TRUE(testing::Eventually(
      [&] {
        title = display_->Run("xdotool getwindowname " + std::to_string(program.window()));
        return title.find("cannot write " + record) != std::string::npos;
      },
      10s))
      << title;
  EXPECT_TRUE(testing::Eventually(
      [&] { return testing::FileText(said).find("cannot write " + record) != std::string::npos; },
      10s))
      << "not said before the close: " << testing::FileText(said);
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(1));
  EXPECT_EQ(Lines(testing::FileText(said)).size(), 1u) << testing::FileText(said);

  const std::string keys = testing::FileText(record);
  ASSERT_TRUE(keys.ends_with("\n")) << "the last line was cut: " << keys;
  EXPECT_LE(keys.size(), 1024u);
  const headless::KeyScriptResult script = headless::ParseKeyScript(keys);
  ASSERT_EQ(script.error, "");
  ASSERT_GT(script.inputs.size(), 40u) << keys;
  const std::vector<std::string> window = Lines(window_trace.Text());
  ASSERT_FALSE(window.empty()) << "the window wrote no trace";
  const std::vector<std::string> window_keys = KeyLines(window);
  ASSERT_GT(window_keys.size(), script.inputs.size()) << "the window read no key past the cut";
  // Replayed to the window's close, the recording gives the keys it kept
  // as the window read them, each at the same moment, and no other.
  const std::string trace = scratch / "replay.jsonl";
  ASSERT_TRUE(ReplayTo(record, CloseMoment(window), trace));
  const std::vector<std::string> kept(window_keys.begin(),
                                      window_keys.begin() + std::ssize(script.inputs));
  EXPECT_EQ(KeyLines(Lines(testing::FileText(trace))), kept)
      << "the replay did not read the recorded keys as the window read them";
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
