// SPDX-License-Identifier: GPL-3.0-or-later
// The picture kept from the window, on a private X server: Ctrl+S leaves
// in the user's pictures folder (as xdg-user-dir names it) a PNG of the
// picture on screen four times over with sharp pixels; Ctrl+P hands the
// same to lp (a fake one on the PATH here); a storm of Ctrl+S keeps at
// most one a second; and neither key reaches the program, its recording
// or its trace, in a window or in the kiosk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "support/every_layer.h"
#include "support/png_file.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using support::IndexedImage;
using testing::ScratchFolder;
using testing::WallClock;
using testing::WindowedProgram;
namespace fs = std::filesystem;

std::vector<fs::path> PicturesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  // A picture being written is a hidden part file until it is whole.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().filename().string().front() != '.') found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Waits until `done` holds; false at the guard's end.
bool WaitUntil(const std::function<bool()>& done, WallClock::duration guard) {
  const auto end = WallClock::now() + guard;
  while (!done()) {
    if (WallClock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// A kept picture: 1280 x 800, every 4 x 4 block one colour, and the
// blocks one of `screens`.
::testing::AssertionResult IsScreenFourTimes(const fs::path& png,
                                             const std::vector<const IndexedImage*>& screens) {
  const support::PngResult read = support::ReadPalettePng(png.string());
  if (!read.image) return ::testing::AssertionFailure() << png << ": " << read.error;
  const IndexedImage& image = *read.image;
  if (image.width != 1280 || image.height != 800) {
    return ::testing::AssertionFailure() << image.width << " x " << image.height;
  }
  std::vector<uint8_t> small(320 * 200);
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const uint8_t pixel = image.pixels[static_cast<std::size_t>(y) * 1280 + x];
      uint8_t& block = small[static_cast<std::size_t>(y / 4) * 320 + x / 4];
      if (x % 4 == 0 && y % 4 == 0) block = pixel;
      if (pixel != block) return ::testing::AssertionFailure() << "blurred at " << x << "," << y;
    }
  }
  for (const IndexedImage* screen : screens) {
    if (screen->pixels == small) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "not the picture on screen";
}

class PictureKeepTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    testing::WindowFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    scratch_.emplace("keep_picture");
    home_ = scratch_->path() / "home";
    fs::create_directories(home_ / ".config");
    // The pictures folder of a German desktop.
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    pictures_ = home_ / "Bilder" / "Bramblejoy";
    const fs::path bin = scratch_->path() / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "lp") << "#!/bin/sh\necho \"$@\" > \"$LP_ARGS\"\n"
                              << "cat > \"$LP_OUT.part\" && mv \"$LP_OUT.part\" \"$LP_OUT\"\n";
    fs::permissions(bin / "lp", fs::perms::owner_all);
    env_ = {"SDL_AUDIODRIVER=dummy",
            "HOME=" + home_.string(),
            "XDG_CONFIG_HOME=" + (home_ / ".config").string(),
            "PATH=" + bin.string() + ":" + std::getenv("PATH"),
            "LP_OUT=" + (scratch_->path() / "printed.png").string(),
            "LP_ARGS=" + (scratch_->path() / "lp_args.txt").string(),
            "XDG_RUNTIME_DIR="};
  }

  // Draw's board through a whole blink of its cursor, as the headless
  // runner draws it.
  std::vector<const IndexedImage*> DrawLooks() {
    if (draw_looks_.empty()) {
      std::vector<double> at;
      for (int i = 0; i < 30; ++i) at.push_back(22 + 0.05 * i);
      draw_looks_ = testing::HeadlessScreens(BRAMBLEJOY_BINARY, BRAMBLEJOY_TEST_IMAGE, "20 1\n", at)
                        .value_or(std::vector<IndexedImage>{});
    }
    std::vector<const IndexedImage*> looks;
    for (const IndexedImage& look : draw_looks_) looks.push_back(&look);
    return looks;
  }
  std::vector<IndexedImage> draw_looks_;

  bool ShowsMenu(const WindowedProgram& program) const {
    return program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s);
  }

  std::optional<ScratchFolder> scratch_;
  fs::path home_;
  fs::path pictures_;
  std::vector<std::string> env_;
};

TEST_F(PictureKeepTest, CtrlSSavesAndCtrlPPrintsThePictureAndTheProgramNeverSeesThem) {
  for (const bool kiosk : {false, true}) {
    SCOPED_TRACE(kiosk ? "kiosk" : "window");
    fs::remove_all(pictures_);
    fs::remove(scratch_->path() / "printed.png");
    const std::string trace = (scratch_->path() / "t.jsonl").string();
    const std::string record = (scratch_->path() / "r.keys").string();
    // Draw's board, where only the cursor blinks: the picture kept is one
    // of its two looks whenever the keys come (the menu's backdrop moves
    // on through more).
    std::vector<std::string> args = {"--disk", BRAMBLEJOY_TEST_IMAGE, "--trace", trace, "--record",
                                     record,   "--start-activity",    "1"};
    if (kiosk) args.push_back("--kiosk");
    WindowedProgram program(*display_);
    ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, args, {env_, {}, {}}));
    ASSERT_TRUE(program.Shows({&screens_->draw}, 30s));

    program.Type("ctrl+s");
    ASSERT_TRUE(WaitUntil([&] { return PicturesIn(pictures_).size() == 1; }, 10s))
        << "Ctrl+S saved nothing in " << pictures_;
    const fs::path saved = PicturesIn(pictures_)[0];
    EXPECT_TRUE(std::regex_match(saved.filename().string(),
                                 std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << saved;
    EXPECT_TRUE(IsScreenFourTimes(saved, DrawLooks()));

    program.Type("ctrl+p");
    const fs::path printed = scratch_->path() / "printed.png";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(printed); }, 10s)) << "lp was handed nothing";
    EXPECT_TRUE(IsScreenFourTimes(printed, DrawLooks()));
    EXPECT_NE(testing::FileText(scratch_->path() / "lp_args.txt").find("fit-to-page"),
              std::string::npos);

    if (kiosk) {
      testing::Kill(program.pid());
    } else {
      ASSERT_TRUE(program.AskToClose());
      ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
    }
    EXPECT_EQ(testing::FileText(trace).find("\"ev\":\"key\""), std::string::npos)
        << "a key reached the program";
    const std::string keys = testing::FileText(record);
    EXPECT_EQ(keys.find('\n'), keys.size() - 1) << "keys were recorded:\n" << keys;
  }
}

TEST_F(PictureKeepTest, AStormOfCtrlSKeepsAtMostOneASecondAndNoPrinterIsSaid) {
  // No lp anywhere on the PATH, only xdg-user-dir.
  const testing::ScratchFolder said("keep_said");
  fs::create_directories(said / "bin");
  fs::create_symlink(testing::CommandOutput("command -v xdg-user-dir | tr -d '\\n'"),
                     said / "bin" / "xdg-user-dir");
  env_[3] = "PATH=" + (said / "bin").string();
  testing::SpawnOptions options = {env_, {}, said / "stderr.txt"};
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE}, options));
  ASSERT_TRUE(ShowsMenu(program));
  const auto start = WallClock::now();
  display_->Run("xdotool key --delay 40 --repeat 60 ctrl+s");
  const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
  program.Type("ctrl+p");
  ASSERT_TRUE(WaitUntil(
      [&] {
        return testing::FileText(said / "stderr.txt").find("not printed") != std::string::npos;
      },
      10s))
      << testing::FileText(said / "stderr.txt");
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
  const std::vector<fs::path> kept = PicturesIn(pictures_);
  EXPECT_GE(kept.size(), 1u);
  EXPECT_LE(static_cast<double>(kept.size()), seconds + 1) << "over " << seconds << " s";
  // A second apart at least: never two in the same second.
  for (const fs::path& p : kept) EXPECT_EQ(p.filename().string().size(), 23u) << p;
  const std::string text = testing::FileText(said / "stderr.txt");
  std::size_t lines = 0;
  for (std::size_t at = text.find("not printed"); at != std::string::npos;
       at = text.find("not printed", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 1u) << text;
}

}  // namespace
}  // namespace bj
