// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in its window when things go wrong around it: no data
// disk at start, the disk taken away or cut short while it runs, no sound
// device, and the window closed or the process stopped by a signal at any
// moment. Each case runs the real binary on a private X server; what the
// window must show comes from headless runs of the same binary.
//
// Every run starts in an empty working folder with an empty home folder,
// and both must still be empty when it ends, the disk image unchanged:
// the program writes nothing.
//
// The case that waits for the demonstration takes two minutes and runs
// only with BRAMBLEJOY_SLOW_TESTS=1 (script/test-deep sets it).
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <thread>

#include "support/every_layer.h"
#include "support/x_grabs.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::IndexedImage;
using testing::ScratchFolder;
using testing::WindowedProgram;

bool EmptyFolder(const fs::path& path) {
  return fs::is_empty(path);
}

// What the window must show, from headless runs of the same binary.
struct Screens {
  IndexedImage prompt;
  IndexedImage title;
  IndexedImage menu[2];  // the two backdrops the idle menu alternates
  IndexedImage draw;
  double tuneMiddle = 0;  // machine seconds into the first title tune
};

std::optional<Screens> ExpectedScreens() {
  const std::string binary = BRAMBLEJOY_BINARY;
  const std::string image = BRAMBLEJOY_TEST_IMAGE;
  // The prompt: a binary with no disk beside it.
  const ScratchFolder lonely("lonely");
  const fs::path lonely_binary = lonely / "bramblejoy";
  fs::copy_file(binary, lonely_binary);
  const auto prompt = testing::HeadlessScreens(lonely_binary.string(), "", "", {0.5});
  // The title with its notice; the menu once the title is over, on both
  // backdrops (one flip every 4096 turns, about a second); Draw after "1".
  const auto normal = testing::HeadlessScreens(binary, image, "", {0.5, 20, 21.1});
  const auto draw = testing::HeadlessScreens(binary, image, "20 1\n", {22});
  if (!prompt || !normal || !draw) return std::nullopt;
  Screens s{(*prompt)[0], (*normal)[0], {(*normal)[1], (*normal)[2]}, (*draw)[0], 0};
  // The first title tune, from the trace: it starts at once and lasts
  // until the second begins.
  const ScratchFolder scratch("trace");
  const fs::path trace = scratch / "trace.json";
  if (!testing::RunHeadless(binary,
                            "--disk '" + image + "' --until 15 --trace '" + trace.string() + "'")) {
    return std::nullopt;
  }
  std::ifstream in(trace);
  std::vector<double> tunes;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"ev\":\"tune\"") == std::string::npos) continue;
    tunes.push_back(std::stod(line.substr(line.find("\"t\":") + 4)));
  }
  if (tunes.size() < 2) return std::nullopt;
  s.tuneMiddle = (tunes[0] + tunes[1]) / 2;
  return s;
}

// One run of the program in its own scratch folders.
class WindowFaults : public ::testing::Test {
 protected:
  using Duration = testing::WallClock::duration;

  void SetUp() override {
    if (const std::string tool = testing::MissingWindowTool(); !tool.empty()) {
      GTEST_SKIP() << tool << " is not installed";
    }
    display_ = std::make_unique<testing::PrivateDisplay>();
    ASSERT_TRUE(display_->ok()) << "no private X server could be started";
    screens_ = ExpectedScreens();
    ASSERT_TRUE(screens_) << "the headless runs made no screens";
    scratch_ = std::make_unique<ScratchFolder>("window_faults");
    for (const char* folder : {"bin", "disk", "home", "work"}) fs::create_directory(Path(folder));
    program_ = std::make_unique<WindowedProgram>(*display_);
  }
  void TearDown() override { program_.reset(); }

  fs::path Path(const std::string& name) const { return *scratch_ / name; }
  fs::path Output() const { return Path("output.txt"); }

  // The binary copied to a folder of its own, where it finds no disk
  // image beside it.
  std::string LonelyBinary() const {
    const fs::path copy = Path("bin") / "bramblejoy";
    fs::copy_file(BRAMBLEJOY_BINARY, copy);
    return copy.string();
  }
  // A copy of the image that the test may take away.
  std::string OwnImage() const {
    const fs::path copy = Path("disk") / "bramblejoy.img";
    fs::copy_file(BRAMBLEJOY_TEST_IMAGE, copy, fs::copy_options::overwrite_existing);
    return copy.string();
  }

  void Start(const std::string& binary, const std::vector<std::string>& args,
             const std::string& audio = "dummy", const std::vector<std::string>& env = {}) {
    testing::SpawnOptions options;
    options.env = {"HOME=" + Path("home").string(), "SDL_AUDIODRIVER=" + audio};
    options.env.insert(options.env.end(), env.begin(), env.end());
    options.cwd = Path("work");
    options.output = Output();
    std::vector<std::string> all = {"--scale", "2"};
    all.insert(all.end(), args.begin(), args.end());
    ASSERT_TRUE(program_->Start(binary, all, options)) << "no window named Bramblejoy appeared";
  }

  // Space twice cuts both title tunes short; the menu follows.
  void SkipTitle() {
    program_->Type("space");
    std::this_thread::sleep_for(300ms);
    program_->Type("space");
  }

  void ExpectShows(const std::vector<const IndexedImage*>& screens, Duration limit,
                   const std::string& what) {
    double best = 1;
    EXPECT_TRUE(program_->Shows(screens, limit, &best))
        << what << ": the window differs in " << 100 * best << "% of its pixels";
  }
  void ExpectMenu(Duration limit = 15s) {
    ExpectShows({&screens_->menu[0], &screens_->menu[1]}, limit, "the menu");
  }

  // The program ends at once with status 0 and has written nothing.
  void ExpectCleanEnd(const std::string& how) {
    const std::optional<int> status = program_->Exit(3s);
    EXPECT_EQ(status, std::optional<int>(0)) << how << " did not end the program cleanly";
    EXPECT_TRUE(EmptyFolder(Path("home"))) << "something was written to the home folder";
    EXPECT_TRUE(EmptyFolder(Path("work"))) << "something was written to the working folder";
    for (const auto& entry : fs::directory_iterator(Path("disk"))) {
      EXPECT_EQ(testing::FileText(entry.path()), testing::FileText(BRAMBLEJOY_TEST_IMAGE))
          << entry.path() << " was changed";
    }
  }

  std::unique_ptr<testing::PrivateDisplay> display_;
  std::optional<Screens> screens_;
  std::unique_ptr<ScratchFolder> scratch_;
  std::unique_ptr<WindowedProgram> program_;
};

TEST_F(WindowFaults, MissingDiskPromptsAndAnImageCopiedIntoPlaceCarriesOn) {
  const std::string binary = LonelyBinary();
  Start(binary, {});
  ExpectShows({&screens_->prompt}, 5s, "the insert-disk prompt");
  fs::copy_file(BRAMBLEJOY_TEST_IMAGE, Path("bin") / "bramblejoy.img");
  program_->Type("space");
  ExpectShows({&screens_->title}, 5s, "the title after Space");
  SkipTitle();
  ExpectMenu();
  fs::remove(Path("bin") / "bramblejoy.img");
  ASSERT_TRUE(program_->AskToClose());
  ExpectCleanEnd("closing the window");
}

// A file dropped on the window: one that is no disk image is said where a
// parent at the window sees it, in the title, for a few seconds; an image
// dropped at the insert-disk prompt is the disk from then on.
TEST_F(WindowFaults, ADroppedFileIsUsedOrItsRefusalShownInTheTitle) {
  Start(LonelyBinary(), {});
  ExpectShows({&screens_->prompt}, 5s, "the insert-disk prompt");
  const fs::path notes = Path("disk") / "notes.txt";
  std::ofstream(notes) << "shopping list\n";
  ASSERT_TRUE(testing::DropFile(display_->name(), program_->window(), notes.string()))
      << "the window did not take the dropped file";
  const auto title = [&] {
    std::string name = display_->Run("xdotool getwindowname " + std::to_string(program_->window()));
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
  };
  const std::string refused = "Bramblejoy: the dropped file is not a disk image, so it is not used";
  EXPECT_TRUE(testing::Eventually([&] { return title() == refused; }, 10s)) << title();
  EXPECT_NE(testing::FileText(Output()).find("the dropped file is not used: "), std::string::npos)
      << testing::FileText(Output());
  EXPECT_TRUE(testing::Eventually([&] { return title() == "Bramblejoy"; }, 30s))
      << "the notice stayed: " << title();
  ASSERT_TRUE(testing::DropFile(display_->name(), program_->window(), OwnImage()));
  program_->Type("space");
  ExpectShows({&screens_->title}, 5s, "the title after the dropped image and Space");
  ASSERT_TRUE(program_->AskToClose());
  EXPECT_EQ(program_->Exit(3s), std::optional<int>(0));
}

// The image removed or cut short while the menu shows: the next read
// (Draw's backdrop) brings the prompt; with the image back, Space carries
// on into Draw, and Return comes back to the menu.
class DiskGone : public WindowFaults, public ::testing::WithParamInterface<const char*> {};

TEST_P(DiskGone, PromptsAtTheNextReadAndCarriesOnAfterSpace) {
  const std::string image = OwnImage();
  Start(BRAMBLEJOY_BINARY, {"--disk", image});
  SkipTitle();
  ExpectMenu();
  if (std::string(GetParam()) == "removed") {
    fs::remove(image);
  } else {
    fs::resize_file(image, 100 * 1024);
  }
  program_->Type("1");
  ExpectShows({&screens_->prompt}, 5s, "the insert-disk prompt");
  OwnImage();
  program_->Type("space");
  ExpectShows({&screens_->draw}, 5s, "Draw after Space");
  program_->Type("Return");
  ExpectMenu(5s);
  ASSERT_TRUE(program_->AskToClose());
  ExpectCleanEnd("closing the window");
}

INSTANTIATE_TEST_SUITE_P(Image, DiskGone, ::testing::Values("removed", "truncated"));

// No sound device, as SDL finds none, or as ALSA finds none (a
// configuration it cannot read: ALSA's own complaints are many lines).
struct SoundDevice {
  const char* name;
  const char* driver;       // SDL_AUDIODRIVER
  const char* alsa_config;  // ALSA_CONFIG_PATH
};

// Printed as its name, so that the test's name is the same in every build.
void PrintTo(const SoundDevice& device, std::ostream* os) {
  *os << device.name;
}

class NoSound : public WindowFaults, public ::testing::WithParamInterface<SoundDevice> {};

TEST_P(NoSound, MeansSilenceAndOneWarning) {
  Start(BRAMBLEJOY_BINARY, {"--disk", OwnImage()}, GetParam().driver,
        {std::string("ALSA_CONFIG_PATH=") + GetParam().alsa_config});
  SkipTitle();
  ExpectMenu();
  program_->Type("s");  // a note, with sound switched off and back on
  program_->Type("s");
  ExpectMenu(5s);
  ASSERT_TRUE(program_->AskToClose());
  ExpectCleanEnd("closing the window");
  std::istringstream output(testing::FileText(Output()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(output, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u) << "want one warning, got:\n" << testing::FileText(Output());
  EXPECT_NE(lines[0].find("sound"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Device, NoSound,
    ::testing::Values(SoundDevice{"NoDriver", "bramblejoy_no_such_driver", ""},
                      SoundDevice{"AlsaWithoutConfiguration", "alsa", "/nonexistent/alsa.conf"}),
    [](const ::testing::TestParamInfo<SoundDevice>& info) { return std::string(info.param.name); });

// The window closed, or SIGINT or SIGTERM, at moments when the program is
// deep in a loop of its own.
enum class Moment { kPrompt, kTune, kFill, kDemonstration };
enum class Way { kClose, kInterrupt, kTerminate };

struct Ending {
  Moment moment;
  Way way;
  const char* name;
};

// Printed as its name, so that the test's name is the same in every build.
void PrintTo(const Ending& ending, std::ostream* os) {
  *os << ending.name;
}

class EndsCleanly : public WindowFaults, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndsCleanly, AtOnceWithNothingWritten) {
  const Ending& e = GetParam();
  if (e.moment == Moment::kDemonstration && !std::getenv("BRAMBLEJOY_SLOW_TESTS")) {
    GTEST_SKIP() << "waits two minutes for the demonstration: BRAMBLEJOY_SLOW_TESTS=1 runs it";
  }
  switch (e.moment) {
    case Moment::kPrompt:
      Start(LonelyBinary(), {});
      ExpectShows({&screens_->prompt}, 5s, "the insert-disk prompt");
      break;
    case Moment::kTune:
      // The window opens as the title shows and its first tune starts.
      Start(BRAMBLEJOY_BINARY, {"--disk", OwnImage()});
      std::this_thread::sleep_for(std::chrono::duration<double>(screens_->tuneMiddle));
      break;
    case Moment::kFill:
      // Draw's first fill spreads over the canvas for about a second.
      Start(BRAMBLEJOY_BINARY, {"--disk", OwnImage()});
      SkipTitle();
      ExpectMenu();
      program_->Type("1");
      ExpectShows({&screens_->draw}, 5s, "Draw");
      program_->Type("f");
      std::this_thread::sleep_for(300ms);
      break;
    case Moment::kDemonstration:
      // Left alone, the menu starts the demonstration, which opens Draw.
      Start(BRAMBLEJOY_BINARY, {"--disk", OwnImage()});
      ExpectMenu();
      ExpectShows({&screens_->draw}, 150s, "the demonstration's Draw");
      std::this_thread::sleep_for(1s);
      break;
  }
  switch (e.way) {
    case Way::kClose:
      ASSERT_TRUE(program_->AskToClose());
      break;
    case Way::kInterrupt:
      kill(program_->pid(), SIGINT);
      break;
    case Way::kTerminate:
      kill(program_->pid(), SIGTERM);
      break;
  }
  ExpectCleanEnd(e.name);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, EndsCleanly,
    ::testing::Values(Ending{Moment::kPrompt, Way::kClose, "PromptClose"},
                      Ending{Moment::kPrompt, Way::kInterrupt, "PromptSigint"},
                      Ending{Moment::kPrompt, Way::kTerminate, "PromptSigterm"},
                      Ending{Moment::kTune, Way::kClose, "TuneClose"},
                      Ending{Moment::kTune, Way::kInterrupt, "TuneSigint"},
                      Ending{Moment::kTune, Way::kTerminate, "TuneSigterm"},
                      Ending{Moment::kFill, Way::kClose, "FillClose"},
                      Ending{Moment::kFill, Way::kInterrupt, "FillSigint"},
                      Ending{Moment::kFill, Way::kTerminate, "FillSigterm"},
                      Ending{Moment::kDemonstration, Way::kClose, "DemonstrationClose"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bj
