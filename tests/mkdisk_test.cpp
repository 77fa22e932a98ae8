// SPDX-License-Identifier: GPL-3.0-or-later
// The disk tool: an image taken apart and put together again gives the
// same bytes, and every kind of bad source is refused with its file named.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "support/every_layer.h"
#include "support/harness.h"
#include "support/png_file.h"

namespace bj {
namespace {

namespace fs = std::filesystem;
using support::IndexedImage;

// Runs the disk tool as a separate process on source folders made here, and judges it by its exit
// status, its printed text and the files it leaves. The fixture extracts one good set of sources
// from the built image; the tests share it and work on a copy whenever they alter something. One
// test assembles the set back into the same bytes, one spoils a fresh copy for each case and
// expects a refusal, and one runs the size check before and after a source goes bad.
struct ToolRun {
  int status = -1;
  std::string output;
  std::string errors;
};

// A file that can't be opened gives an empty string rather than an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs mkdisk with the arguments; what it prints is kept.
ToolRun Mkdisk(const std::string& args, const fs::path& scratch) {
  const fs::path output = scratch / "stdout.txt";
  const fs::path errors = scratch / "stderr.txt";
  // The arguments go to the shell as they stand, so callers put each path through Quoted first.
  const std::string command = std::string("\"") + BRAMBLEJOY_MKDISK + "\" " + args + " >\"" +
                              output.string() + "\" 2>\"" + errors.string() + "\"";
  // system() returns a wait status, not the exit code. A tool killed by a signal has no exit code
  // and is reported as -1, which still counts as a failure where 0 is expected.
  const int rc = std::system(command.c_str());
  ToolRun run;
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  run.output = ReadText(output);
  run.errors = ReadText(errors);
  return run;
}

std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

// A folder of its own under the system's temporary folder.
fs::path Scratch(const std::string& name) {
  // The process number keeps test runs going on at the same time out of each other's folders; the
  // name separates the tests within one run.
  const fs::path dir =
      fs::temp_directory_path() / ("bramblejoy-mkdisk-" + std::to_string(getpid()) + "-" + name);
  // Clearing first means a folder left by an aborted run, or by the previous case under the same
  // name, can't leak files into this one.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The extracted sources are made once for the suite and shared through a static path, so no test
// may write below Sources().
class MkdiskTest : public ::testing::Test {
 protected:
  // The built image taken apart once: a good set of sources.
  static void SetUpTestSuite() {
    root_ = Scratch("sources");
    const ToolRun run = Mkdisk(
        "--extract " + Quoted(BRAMBLEJOY_TEST_IMAGE) + " --out " + Quoted(root_ / "assets"), root_);
    ASSERT_EQ(run.status, 0) << run.errors;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static fs::path Sources() { return root_ / "assets"; }
  static inline fs::path root_;
};

TEST_F(MkdiskTest, ExtractedSourcesAssembleToTheSameImage) {
  const fs::path scratch = Scratch("round-trip");
  const fs::path image = scratch / "again.img";
  const ToolRun run = Mkdisk("--assets " + Quoted(Sources()) + " --out " + Quoted(image), scratch);
  // The image is read only after a successful run; otherwise the comparison would fail without
  // showing the tool's own message.
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream in(image, std::ios::binary);
  const std::vector<uint8_t> again{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  EXPECT_TRUE(again == testing::BuiltImage());
  for (const char* sheet :
       {"set_a.png", "bigfont.png", "scene00.png", "set00.png", "letters.png", "title.png"}) {
    EXPECT_TRUE(fs::exists(Sources() / "sheets" / sheet)) << sheet;
  }
  fs::remove_all(scratch);
}

// A fatal ASSERT needs a void function, so a failed read is recorded with EXPECT and an empty
// image is returned.
IndexedImage ReadPng(const fs::path& path) {
  auto png = support::ReadPalettePng(path.string());
  EXPECT_TRUE(png.image.has_value()) << png.error;
  return png.image.value_or(IndexedImage{});
}

// Pixels are palette numbers stored row by row, one byte each: in a sheet 528 wide, (2, 1) is
// entry 530. There is no range check, so the caller keeps x and y inside the image.
void SetPixel(IndexedImage& image, int x, int y, uint8_t colour) {
  image.pixels[y * image.width + x] = colour;
}

// A failed ASSERT here leaves this helper only; the calling test goes on, marked as failed.
void WritePng(const fs::path& path, const IndexedImage& image) {
  ASSERT_TRUE(support::WritePng(path.string(), image));
}

// A scene file of 24 lines of the given line.
std::string SceneText(int lines, const std::string& line) {
  std::string text = "# a test scene\n";
  for (int i = 0; i < lines; ++i) text += line + "\n";
  return text;
}

// The cell text may itself hold several numbers: ten times "80 81" makes a line of 20.
std::string Cells(int count, const std::string& cell) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? " " : "") + cell;
  return line;
}

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// tool runs.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// Frames of doubled pixels: noise, or alternating lines in the first
// `stripes` byte-pair columns and black elsewhere.
IndexedImage PictureSheet(int frames, uint32_t noiseSeed, int stripes) {
  IndexedImage sheet;
  sheet.width = 88 * frames;
  sheet.height = 80;
  sheet.pixels.assign(sheet.width * sheet.height, 0);
  // A fixed seed gives the same noise on every run, so the coded size doesn't vary.
  std::mt19937 random(noiseSeed);
  for (int y = 0; y < 80; ++y) {
    // Both pixels of a pair get one colour, as the tool refuses pairs that differ.
    for (int x = 0; x < sheet.width; x += 2) {
      uint8_t c = 0;
      // Seed 0 means no noise: the sheet stays black apart from the stripes.
      if (noiseSeed != 0) c = static_cast<uint8_t>(random() % 4);
      // Stripes replace the noise and are counted from the left of each 88-pixel frame. With
      // `stripes` 1, pixels 0 to 7 of each frame alternate between colours 1 and 2 from row to
      // row.
      if (x % 88 < 8 * stripes) c = static_cast<uint8_t>(1 + y % 2);
      SetPixel(sheet, x, y, c);
      SetPixel(sheet, x + 1, y, c);
    }
  }
  return sheet;
}

TEST_F(MkdiskTest, BadSourcesAreRefusedWithTheirFileAndReason) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* file;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"missing file", [](const fs::path& d) { fs::remove(d / "scenes/scene05.txt"); },
       "scenes/scene05.txt", "missing file"},
      {"wrong size",
       [](const fs::path& d) {
         IndexedImage small;
         small.width = 256;
         small.height = 8;
         small.pixels.assign(256 * 8, 0);
         WritePng(d / "glyphs/set_c.png", small);
       },
       "glyphs/set_c.png", "is 256 x 8 pixels, must be 256 x 16"},
      {"colour outside the palette",
       [](const fs::path& d) {
         IndexedImage title = ReadPng(d / "title.png");
         // Colour 4 is one past the four palette colours, so the file needs the longer table
         // below, where entry 4 is pure red.
         SetPixel(title, 3, 4, 4);
         const std::array<platform::Rgb, 5> colours = {{platform::kPalette[0],
                                                        platform::kPalette[1],
                                                        platform::kPalette[2],
                                                        platform::kPalette[3],
                                                        {0xFF, 0x00, 0x00}}};
         ASSERT_TRUE(support::WritePng((d / "title.png").string(), title, colours));
       },
       "title.png", "pixel (3, 4) is #FF0000, not a palette colour"},
      {"pixel pair that differs",
       [](const fs::path& d) {
         IndexedImage b = ReadPng(d / "glyphs/set_b.png");
         // Adding 1 modulo 4 to the left pixel's colour gives one that differs but is still in the
         // palette (3 becomes 0), so the mismatch is the sole fault.
         SetPixel(b, 7, 2, static_cast<uint8_t>((b.pixels[2 * b.width + 6] + 1) % 4));
         WritePng(d / "glyphs/set_b.png", b);
       },
       "glyphs/set_b.png", "pixels (6, 2) and (7, 2) differ"},
      {"colour in a 1-bit sheet",
       [](const fs::path& d) {
         IndexedImage font = ReadPng(d / "font/bigfont.png");
         SetPixel(font, 5, 1, 1);
         WritePng(d / "font/bigfont.png", font);
       },
       "font/bigfont.png", "pixel (5, 1) is cyan: only black and white"},
      {"drawing in a sign cell of set A",
       [](const fs::path& d) {
         IndexedImage a = ReadPng(d / "glyphs/set_a.png");
         // Cells are 16 by 8 pixels, 16 to a row: x 20 is column 1, y 59 is row 7, and 7 * 16 + 1
         // = 113. Both pixels of the pair are set so that the pair rule isn't what refuses the
         // sheet.
         SetPixel(a, 20, 59, 3);  // cell 113: column 1, row 7
         SetPixel(a, 21, 59, 3);
         WritePng(d / "glyphs/set_a.png", a);
       },
       "glyphs/set_a.png", "cell 113 is not all black"},
      {"scene of 23 lines",
       [](const fs::path& d) {
         WriteText(d / "scenes/scene03.txt", SceneText(23, Cells(20, "00")));
       },
       "scenes/scene03.txt", "23 lines of cell numbers, must be 24"},
      {"scene line of 19 numbers",
       [](const fs::path& d) {
         WriteText(d / "scenes/scene03.txt", SceneText(24, Cells(19, "00")));
       },
       "scenes/scene03.txt", "line 2: 19 cell numbers, must be 20"},
      {"scene with a bad number",
       [](const fs::path& d) {
         // Nineteen good numbers and the bad one make 20, so the count is right and the number
         // itself must be refused.
         WriteText(d / "scenes/scene09.txt", SceneText(24, Cells(19, "00") + " G1"));
       },
       "scenes/scene09.txt", "line 2: \"G1\" is not a two-digit hex cell number"},
      {"scene over 256 coded bytes",
       [](const fs::path& d) {
         // Neighbouring cells always differ, so there are no runs to shorten: 480 cells come out
         // as 960 bytes, two for each.
         WriteText(d / "scenes/scene14.txt", SceneText(24, Cells(10, "80 81")));
       },
       "scenes/scene14.txt", "coded scene is 960 bytes"},
      {"picture set over its limit",
       [](const fs::path& d) { WritePng(d / "pictures/set04.png", PictureSheet(6, 99, 0)); },
       "pictures/set04.png", "the set codes to"},
      {"pictures past track 32",
       [](const fs::path& d) {
         // Regular stripes are used instead of noise so that the first complaint is about the
         // total length and not about one set's own limit. The case names just the folder, since
         // the path is matched as a prefix.
         for (int s = 0; s < 29; ++s) {
           char name[32];
           std::snprintf(name, sizeof name, "pictures/set%02d.png", s);
           WritePng(d / name, PictureSheet(6, 0, 6));
         }
         WritePng(d / "pictures/letters.png", PictureSheet(7, 0, 6));
       },
       "pictures/", "the pictures run past the end of track 32"},
  };
  for (const Case& c : cases) {
    const fs::path scratch = Scratch("bad");
    const fs::path sources = scratch / "assets";
    fs::copy(Sources(), sources, fs::copy_options::recursive);
    // Spoiling works on the copy, so one case's damage never reaches the next.
    c.spoil(sources);
    const fs::path image = scratch / "bad.img";
    const ToolRun run = Mkdisk("--assets " + Quoted(sources) + " --out " + Quoted(image), scratch);
    EXPECT_NE(run.status, 0) << c.name;
    const std::string expected = "mkdisk: " + (sources / c.file).string();
    const std::size_t at = run.errors.find(expected);
    // This must be fatal: substr() below throws if the position is npos.
    ASSERT_NE(at, std::string::npos) << c.name << ": " << run.errors;
    // If no newline follows, the length becomes huge and substr() stops at the end of the text.
    const std::string line = run.errors.substr(at, run.errors.find('\n', at) - at);
    // The reason has to stand on the same line as the file, not just somewhere in the output.
    EXPECT_NE(line.find(c.reason), std::string::npos) << c.name << ": " << line;
    // A refusal must not leave a partial image behind.
    EXPECT_FALSE(fs::exists(image)) << c.name;
    fs::remove_all(scratch);
  }
}

// The check builds nothing, lists each picture's coded size beside its set's
// sum, and goes on reporting sizes past a refused source.
TEST_F(MkdiskTest, CheckReportsEveryPicturesSizeAndNamesRefusedSources) {
  const fs::path scratch = Scratch("check");
  const fs::path sources = scratch / "assets";
  fs::copy(Sources(), sources, fs::copy_options::recursive);
  // This sheet is valid but has a known coded size: six frames of 92 bytes, 552 in all.
  WritePng(sources / "pictures/set04.png", PictureSheet(6, 0, 1));
  ToolRun run = Mkdisk("--check " + Quoted(sources), scratch);
  EXPECT_EQ(run.status, 0) << run.errors;
  // One striped byte-pair column, coded as literal bytes, and a run of black.
  EXPECT_NE(run.output.find("  set04     92   92   92   92   92   92  =   552 / "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("pictures use"), std::string::npos) << run.output;

  // Only a scene is broken now, so the picture sizes should still be printed although the status
  // becomes 1.
  WriteText(sources / "scenes/scene14.txt", SceneText(24, Cells(10, "80 81")));
  run = Mkdisk("--check " + Quoted(sources), scratch);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("14: 960"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("  set04     92"), std::string::npos) << run.output;
  EXPECT_NE(run.errors.find((sources / "scenes/scene14.txt").string()), std::string::npos)
      << run.errors;
  // The three entries are assets, stdout.txt and stderr.txt. The second run overwrites the message
  // files, so any further entry would be something the check had built.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch), fs::directory_iterator()), 3)
      << "only the sources and the two message files";
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace bj
