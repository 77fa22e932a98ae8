// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "backends/sdl/window_options.h"
#include "disk/layout.h"
#include "host/disk_image_check.h"
#include "support/every_layer.h"

namespace bj::platform {
namespace {

// Runs the window's command-line reader and the disk image check over tables of cases. One table
// pairs arguments with the options they must give, built by changing a default WindowOptions.
// Another pairs faulty arguments with what must reach the standard error and what must come back
// in the result's error. The last makes small files, a pipe and a folder in a scratch directory
// and looks for a telling phrase in the problem reported for each. The tests share no state, and
// each loop names its case with SCOPED_TRACE, so a failure points to its row.
struct GoodCase {
  std::vector<std::string> args;
  WindowOptions expected;
};

// Starts from the defaults and lets the lambda change a few fields, so a case states just what its
// arguments alter and the other compared fields must keep their defaults.
WindowOptions With(auto change) {
  WindowOptions o;
  change(o);
  return o;
}

TEST(WindowOptions, ReadsEveryOption) {
  // The numeric cases include both ends of each accepted range, 1 and 16 for --scale and 0 and 100
  // for --volume. An option given twice keeps its last value, so scale 2 followed by 4 gives 4.
  const std::vector<GoodCase> cases = {
      {{}, WindowOptions{}},
      {{"--help"}, With([](WindowOptions& o) { o.help = true; })},
      {{"-h"}, With([](WindowOptions& o) { o.help = true; })},
      {{"--version"}, With([](WindowOptions& o) { o.version = true; })},
      {{"-V"}, With([](WindowOptions& o) { o.version = true; })},
      {{"--"}, WindowOptions{}},
      {{"--mute", "--"}, With([](WindowOptions& o) { o.mute = true; })},
      {{"--vol", "40", "--full", "--ki"}, With([](WindowOptions& o) {
         // Abbreviations work as long as they fit one option: --vol is enough here, while --v in
         // the refusal table fits both --version and --volume.
         o.volume = 40;
         o.fullscreen = true;
         o.kiosk = true;
       })},
      {{"--disk", "--", "--sc=2"}, With([](WindowOptions& o) {
         // The "--" right after --disk is taken as its value and does not end the options, which
         // is why --sc=2 behind it is still read as a scale.
         o.disk = "--";
         o.scale = 2;
       })},
      {{"--disk", "a.img"}, With([](WindowOptions& o) { o.disk = "a.img"; })},
      {{"--disk=b c.img"}, With([](WindowOptions& o) { o.disk = "b c.img"; })},
      {{"--disk", "--odd-name.img"}, With([](WindowOptions& o) { o.disk = "--odd-name.img"; })},
      {{"--fullscreen"}, With([](WindowOptions& o) { o.fullscreen = true; })},
      {{"--scale", "1"}, With([](WindowOptions& o) { o.scale = 1; })},
      {{"--scale=16"}, With([](WindowOptions& o) { o.scale = 16; })},
      {{"--volume", "0"}, With([](WindowOptions& o) { o.volume = 0; })},
      {{"--volume=100"}, With([](WindowOptions& o) { o.volume = 100; })},
      {{"--mute"}, With([](WindowOptions& o) { o.mute = true; })},
      {{"--kiosk"}, With([](WindowOptions& o) { o.kiosk = true; })},
      {{"--scale", "2", "--scale", "4"}, With([](WindowOptions& o) { o.scale = 4; })},
      {{"--record", "r.keys", "--trace=w.jsonl", "--shot", "last.png"}, With([](WindowOptions& o) {
         o.record = "r.keys";
         o.trace = "w.jsonl";
         o.shot = "last.png";
       })},
      {{"--diary", "Diary"}, With([](WindowOptions& o) { o.diary = "Diary"; })},
      {{"--dia=a b"}, With([](WindowOptions& o) { o.diary = "a b"; })},
      {{"--mute", "--fullscreen", "--volume", "35", "--disk", "x.img", "--scale", "3", "--kiosk"},
       With([](WindowOptions& o) {
         o.kiosk = true;
         o.mute = true;
         o.fullscreen = true;
         o.volume = 35;
         o.disk = "x.img";
         o.scale = 3;
       })},
  };
  for (const GoodCase& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const WindowOptionsResult r = ParseWindowOptions(c.args);
    // An error ends the whole test here, since the options of a refused line are not worth
    // comparing.
    ASSERT_EQ(r.error, "");
    // Fields are compared one by one, so a new option needs its own line here; without it a wrong
    // value would pass unnoticed.
    EXPECT_EQ(r.options.help, c.expected.help);
    EXPECT_EQ(r.options.version, c.expected.version);
    EXPECT_EQ(r.options.disk, c.expected.disk);
    EXPECT_EQ(r.options.fullscreen, c.expected.fullscreen);
    EXPECT_EQ(r.options.scale, c.expected.scale);
    EXPECT_EQ(r.options.volume, c.expected.volume);
    EXPECT_EQ(r.options.mute, c.expected.mute);
    EXPECT_EQ(r.options.kiosk, c.expected.kiosk);
    EXPECT_EQ(r.options.record, c.expected.record);
    EXPECT_EQ(r.options.trace, c.expected.trace);
    EXPECT_EQ(r.options.shot, c.expected.shot);
    EXPECT_EQ(r.options.diary, c.expected.diary);
  }
}

// A mistake of the command line's form is told by getopt on the standard
// error (the candidates of an ambiguous abbreviation too) and followed by
// where to read the help; a bad value is told by the window's own line.
TEST(WindowOptions, RefusesBadValuesAndUnknownOptions) {
  struct BadCase {
    std::vector<std::string> args;
    std::string getopt_says;  // empty: the option reader let it pass
    std::string error_mentions;
  };
  const std::string help = "Try 'bramblejoy --help' for more information.";
  // Numbers just outside the ranges are refused, 0 and 17 for --scale and 101 for --volume, as are
  // trailing letters, fractions and an empty value. The 5000 nines overflow any integer type, and
  // their case looks just for the text after the closing quote because the value itself cannot
  // appear whole in a short line.
  const std::vector<BadCase> cases = {
      {{"--scale"}, "option '--scale' requires an argument\n", help},
      {{"--scale", "0"}, "", "bad --scale value '0'"},
      {{"--scale", "17"}, "", "bad --scale value '17'"},
      {{"--scale", "2x"}, "", "bad --scale value '2x'"},
      {{"--scale", "-1"}, "", "bad --scale value '-1'"},
      {{"--scale="}, "", "bad --scale value ''"},
      {{"--volume", "101"}, "", "bad --volume value '101'"},
      {{"--volume", "-5"}, "", "bad --volume value '-5'"},
      {{"--volume", "half"}, "", "bad --volume value 'half'"},
      {{"--volume", "50.5"}, "", "bad --volume value '50.5'"},
      {{"--volume", std::string(5000, '9')}, "", "' (want a whole number"},
      {{"--volume", "1\x1b[2J"}, "", "bad --volume value '1\\x1B[2J'"},
      {{"--disk"}, "option '--disk' requires an argument", help},
      {{"--disk="}, "", "--disk needs a file name"},
      {{"--record"}, "option '--record' requires an argument", help},
      {{"--trace="}, "", "--trace needs a file name"},
      {{"--diary="}, "", "--diary needs a folder"},
      {{"--diary"}, "option '--diary' requires an argument", help},
      {{"--mute=yes"}, "option '--mute' doesn't allow an argument", help},
      {{"--kiosk=on"}, "option '--kiosk' doesn't allow an argument", help},
      {{"--kiosk", "yes"}, "", "unexpected argument 'yes'"},
      {{"--", "--kiosk"}, "", "unexpected argument '--kiosk'"},
      {{"-kiosk"}, "invalid option -- 'k'", help},
      {{"--keys", "k.txt"}, "unrecognized option '--keys'", help},
      {{"--Fullscreen"}, "unrecognized option '--Fullscreen'", help},
      {{"--v", "3"}, "option '--v' is ambiguous; possibilities: '--version' '--volume'\n", help},
      {{"-f"}, "invalid option -- 'f'", help},
      {{"-hx"}, "invalid option -- 'x'", help},
      {{"game.img"}, "", "unexpected argument 'game.img'"},
      {{"--mute", "--loud"}, "unrecognized option '--loud'", help},
  };
  for (const BadCase& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    ::testing::internal::CaptureStderr();
    const WindowOptionsResult r = ParseWindowOptions(c.args);
    // Ends the capture before anything is checked, because googletest allows one capture of the
    // standard error at a time and the next case starts its own.
    const std::string told = ::testing::internal::GetCapturedStderr();
    if (c.getopt_says.empty()) {
      EXPECT_EQ(told, "");
    } else {
      // Position 0 means the output begins with the program's name and the expected text. Where
      // that text ends in a newline, as for --v, the line is fixed to its end.
      EXPECT_EQ(told.find("bramblejoy: " + c.getopt_says), 0u) << told;
      // The first newline must also be the last character. Empty output would pass this
      // comparison, as both sides wrap to npos, but it has already failed the check above.
      EXPECT_EQ(told.find('\n'), told.size() - 1) << "one line only: " << told;
    }
    // For a mistake getopt has told, the error holds just the pointer to --help; the detail is on
    // the standard error.
    EXPECT_NE(r.error.find(c.error_mentions), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line only";
    // Bounds the message even for the value of 5000 digits, which therefore has to be shortened.
    EXPECT_LT(r.error.size(), 200u) << "a readable line";
  }
}

TEST(DiskImageCheck, NamesWhatIsWrong) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("bj_disk_check_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Sets the middle byte to 1 so that the content is not uniform and the size alone decides. An
  // empty file has no byte to set, hence the guard. The temporary stream closes at the end of its
  // statement, so the file is complete before its path is returned.
  const auto make = [&](const char* name, std::size_t bytes, char fill = '\0') {
    std::string content(bytes, fill);
    if (bytes > 0) content[bytes / 2] = 1;
    std::ofstream(dir / name, std::ios::binary) << content;
    return (dir / name).string();
  };
  // Has the right size but a single repeated value, so the content is all that can be refused;
  // '\xF6' is reported as 246.
  const auto uniform = [&](const char* name, char fill) {
    std::ofstream(dir / name, std::ios::binary) << std::string(disk::kImageBytes, fill);
    return (dir / name).string();
  };
  const std::string pipe = (dir / "pipe.img").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string problem_mentions;  // empty: the file is good
  };
  // The files are made while this list is built, before the first check runs. The expected sizes
  // follow from an image of 163840 bytes: 512 fewer is 163328, one more is 163841.
  const std::vector<Case> cases = {
      {make("good.img", disk::kImageBytes), ""},
      {make("short.img", disk::kImageBytes - 512), "is 163328 bytes"},
      {make("long.img", disk::kImageBytes + 1), "is 163841 bytes"},
      {make("empty.img", 0), "is 0 bytes"},
      {make("one_different_byte.img", disk::kImageBytes, '\xF6'), ""},
      {uniform("zeros.img", '\0'), "nothing but bytes of 0"},
      {uniform("formatted.img", '\xF6'), "nothing but bytes of 246"},
      {(dir / "missing.img").string(), "there is no file"},
      {dir.string(), "is a folder"},
      // Looked at without opening: a pipe nobody writes to would block.
      {pipe, "is a pipe"},
      {"/dev/zero", "is a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string problem = DiskImageProblem(c.path);
    if (c.problem_mentions.empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem_mentions), std::string::npos) << problem;
    }
  }
  // The loop above uses EXPECT and not ASSERT, so a failed case still gets as far as this removal.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace bj::platform
