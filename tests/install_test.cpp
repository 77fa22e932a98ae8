// SPDX-License-Identifier: GPL-3.0-or-later
// `cmake --install` into a scratch prefix: every file in its usual place,
// the desktop files, metainfo and manual page well formed, and the
// installed program finding its installed disk image by itself.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "support/every_layer.h"
#include "support/install_tree.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = BRAMBLEJOY_APP_ID;

// The languages of po/LINGUAS.
std::vector<std::string> Languages() {
  std::istringstream in(BRAMBLEJOY_LANGUAGES);
  std::vector<std::string> languages;
  for (std::string language; in >> language;) languages.push_back(language);
  return languages;
}

bool HaveCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; its exit status and what it printed.
std::pair<int, std::string> RunShell(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  }
  return {-1, "cannot run " + command};
}

// The width and height in a PNG's header, and whether it has alpha.
struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  bool alpha = false;
};

PngHeader ReadPngHeader(const fs::path& path) {
  const std::string bytes = testing::FileText(path);
  PngHeader h;
  if (bytes.size() < 26 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return h;
  }
  const auto be32 = [&](std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  };
  h.width = be32(16);
  h.height = be32(20);
  const int colour_type = static_cast<uint8_t>(bytes[25]);
  h.alpha = colour_type == 4 || colour_type == 6;
  return h;
}

class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tree_ = new testing::InstalledTree; }
  static void TearDownTestSuite() {
    delete tree_;
    tree_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(tree_->ok()) << "cmake --install failed:\n" << tree_->log(); }
  static fs::path At(const std::string& relative) { return tree_->prefix() / relative; }

  static testing::InstalledTree* tree_;
};

testing::InstalledTree* InstallTest::tree_ = nullptr;

TEST_F(InstallTest, PutsEveryFileInItsPlace) {
  const std::vector<std::string> files = {
      "bin/bramblejoy",
      "share/bramblejoy/bramblejoy.img",
      "share/applications/" + kAppId + ".desktop",
      "share/applications/" + kAppId + ".Kiosk.desktop",
      "share/xsessions/bramblejoy-kiosk.desktop",
      "share/metainfo/" + kAppId + ".metainfo.xml",
      "share/man/man6/bramblejoy.6",
  };
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(At(f)));
    EXPECT_GT(fs::file_size(At(f), ec), 0u);
  }
  EXPECT_EQ(fs::file_size(At("share/bramblejoy/bramblejoy.img")), 163840u);
  const fs::perms exec = fs::status(At("bin/bramblejoy")).permissions() & fs::perms::owner_exec;
  EXPECT_NE(exec, fs::perms::none) << "the program is not executable";
}

TEST_F(InstallTest, EveryLanguageHasItsMessagesAndManualPage) {
  ASSERT_GE(Languages().size(), 6u);
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    EXPECT_TRUE(fs::is_regular_file(At("share/locale/" + language + "/LC_MESSAGES/bramblejoy.mo")));
    EXPECT_TRUE(fs::is_regular_file(At("share/man/" + language + "/man6/bramblejoy.6")));
  }
}

// Each desktop entry names and explains itself in every language, and the
// metainfo sums the program up in each.
TEST_F(InstallTest, DesktopEntriesAndMetainfoSpeakEveryLanguage) {
  const std::string metainfo = testing::FileText(At("share/metainfo/" + kAppId + ".metainfo.xml"));
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    for (const std::string& file : {kAppId + ".desktop", kAppId + ".Kiosk.desktop"}) {
      const std::string entry = testing::FileText(At("share/applications/" + file));
      EXPECT_NE(entry.find("\nName[" + language + "]="), std::string::npos) << file;
      EXPECT_NE(entry.find("\nComment[" + language + "]="), std::string::npos) << file;
    }
    EXPECT_NE(metainfo.find("<summary xml:lang=\"" + language + "\">"), std::string::npos);
  }
}

// The installed program finds its installed catalogues by itself.
TEST_F(InstallTest, InstalledProgramSpeaksTheDesktopsLanguage) {
  const std::string program = "'" + tree_->Program().string() + "' --help";
  const auto [english_status, english] = RunShell("env LANGUAGE= LC_ALL=C " + program);
  const auto [status, german] = RunShell("env LANGUAGE=de LC_ALL=C.UTF-8 " + program);
  ASSERT_EQ(english_status, 0) << english;
  ASSERT_EQ(status, 0) << german;
  EXPECT_TRUE(english.starts_with("usage: bramblejoy")) << english;
  EXPECT_NE(german.substr(0, german.find('\n')), english.substr(0, english.find('\n')));
}

TEST_F(InstallTest, IconsComeInEveryThemeSize) {
  for (const uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string dims = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = At("share/icons/hicolor/" + dims + "/apps/" + kAppId + ".png");
    SCOPED_TRACE(icon.string());
    const PngHeader h = ReadPngHeader(icon);
    EXPECT_EQ(h.width, size);
    EXPECT_EQ(h.height, size);
    EXPECT_TRUE(h.alpha) << "the rounded corners need transparency";
  }
}

// A panel shows the 16 x 16 icon pixel for pixel: it must be drawn in the
// program's own colours, each pixel clear or solid, not scaled into blur.
TEST_F(InstallTest, SmallestIconIsDrawnSharp) {
  const fs::path icon = At("share/icons/hicolor/16x16/apps/" + kAppId + ".png");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, icon.c_str()), 0) << image.message;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr), 0) << image.message;
  ASSERT_EQ(rgba.size(), 16u * 16u * 4u);
  int blurred = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const uint8_t alpha = rgba[i + 3];
    const bool in_palette = std::any_of(
        platform::kPalette.begin(), platform::kPalette.end(),
        [&](const auto& c) { return c.r == rgba[i] && c.g == rgba[i + 1] && c.b == rgba[i + 2]; });
    if (alpha != 0 && (alpha != 255 || !in_palette)) ++blurred;
  }
  EXPECT_EQ(blurred, 0) << "pixels that are neither clear nor one of the four colours";
}

TEST_F(InstallTest, DesktopEntriesStartTheWindowAndTheKiosk) {
  struct Case {
    std::string file;
    std::string exec;
    std::string name;
  };
  const std::vector<Case> cases = {
      {kAppId + ".desktop", "Exec=bramblejoy\n", "Name=Bramblejoy\n"},
      {kAppId + ".Kiosk.desktop", "Exec=bramblejoy --kiosk\n",
       "Name=Bramblejoy (full screen for children)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = testing::FileText(At("share/applications/" + c.file));
    EXPECT_NE(text.find(c.exec), std::string::npos);
    EXPECT_NE(text.find(c.name), std::string::npos);
    EXPECT_NE(text.find("Icon=" + kAppId + "\n"), std::string::npos);
    EXPECT_NE(text.find("Categories=Education;Game;KidsGame;\n"), std::string::npos);
  }
}

// The checkers of the desktop's and Debian's own tools, one case each.
struct ToolCheck {
  std::string name;     // the test case's name
  std::string tool;     // the command that must be installed
  std::string command;  // the file's path follows
  std::string file;
  bool quiet;  // whether it must print nothing at all
};

void PrintTo(const ToolCheck& c, std::ostream* os) {
  *os << c.command;
}

class InstallToolTest : public InstallTest, public ::testing::WithParamInterface<ToolCheck> {};

TEST_P(InstallToolTest, AcceptsTheFile) {
  const ToolCheck& c = GetParam();
  if (!HaveCommand(c.tool)) GTEST_SKIP() << c.tool << " is not installed";
  const auto [status, output] = RunShell(c.command + " '" + At(c.file).string() + "'");
  EXPECT_EQ(status, 0) << output;
  if (c.quiet) {
    EXPECT_EQ(output, "");
  }
}

const std::string kMetainfo = "share/metainfo/" + kAppId + ".metainfo.xml";
const std::string kManual = "share/man/man6/bramblejoy.6";

INSTANTIATE_TEST_SUITE_P(
    Validators, InstallToolTest,
    ::testing::Values(
        // Hints are left out: Education and Game are both main categories
        // on purpose, so the program shows under either menu.
        ToolCheck{"DesktopEntry", "desktop-file-validate", "desktop-file-validate --no-hints",
                  "share/applications/" + kAppId + ".desktop", true},
        ToolCheck{"KioskDesktopEntry", "desktop-file-validate", "desktop-file-validate --no-hints",
                  "share/applications/" + kAppId + ".Kiosk.desktop", true},
        ToolCheck{"KioskLoginSession", "desktop-file-validate", "desktop-file-validate --no-hints",
                  "share/xsessions/bramblejoy-kiosk.desktop", true},
        ToolCheck{"MetainfoAppstreamcli", "appstreamcli",
                  "appstreamcli validate --pedantic --no-net --explain", kMetainfo, false},
        ToolCheck{"MetainfoAppstreamUtil", "appstream-util", "appstream-util validate --nonet",
                  kMetainfo, false},
        ToolCheck{"ManualMandoc", "mandoc", "mandoc -Tlint", kManual, true},
        // Warnings (-ww) about the manual's markup fail it too.
        ToolCheck{"ManualGroff", "groff", "groff -man -Tutf8 -ww -z", kManual, true}),
    [](const ::testing::TestParamInfo<ToolCheck>& info) { return info.param.name; });

// The translated manual pages: no warning from either formatter. (po4a
// writes long lines, a matter of style only, so mandoc's style notes are
// left out; groff reads them through preconv, as man does.)
TEST_F(InstallTest, TranslatedManualPagesFormatCleanly) {
  for (const std::string& language : Languages()) {
    for (const std::string command : {"mandoc -Tlint -W warning", "groff -k -man -Tutf8 -ww -z"}) {
      const std::string tool = command.substr(0, command.find(' '));
      if (!HaveCommand(tool)) continue;
      SCOPED_TRACE(language + ": " + command);
      const auto [status, output] = RunShell(
          command + " '" + At("share/man/" + language + "/man6/bramblejoy.6").string() + "'");
      EXPECT_EQ(status, 0) << output;
      EXPECT_EQ(output, "");
    }
  }
}

// Each activity's and option's name stands on a line of its own in the
// rendered manual, its text below it, however short the name.
TEST_F(InstallTest, ManualPageTagsStandOnTheirOwnLines) {
  if (!HaveCommand("mandoc")) GTEST_SKIP() << "mandoc is not installed";
  const auto [status, text] =
      RunShell("mandoc -Tascii -O width=80 '" + At(kManual).string() + "' | col -b");
  ASSERT_EQ(status, 0) << text;
  for (const std::string tag : {"1 Draw", "2 Names", "9 Level", "--mute", "-V, --version"}) {
    SCOPED_TRACE(tag);
    EXPECT_NE(text.find("\n       " + tag + "\n"), std::string::npos) << text;
  }
}

TEST_F(InstallTest, InstalledProgramFindsItsImageAndReachesTheMenu) {
  // Run from a folder that holds no image, so only the installed one can
  // be found.
  const fs::path work = tree_->prefix().parent_path() / "work";
  fs::create_directories(work);
  const fs::path trace = work / "t.jsonl";
  const auto [status, output] =
      RunShell("cd '" + work.string() + "' && '" + tree_->Program().string() +
               "' --headless --until 12 --trace t.jsonl");
  ASSERT_EQ(status, 0) << output;
  const std::string events = testing::FileText(trace);
  EXPECT_NE(events.find("\"ev\":\"menu\""), std::string::npos) << "no menu in the trace";
  EXPECT_EQ(events.find("\"ev\":\"prompt\""), std::string::npos)
      << "the installed program asked for its disk";
}

}  // namespace
}  // namespace bj
