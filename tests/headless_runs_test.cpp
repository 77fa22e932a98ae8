// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner as a script or a tester drives it, when things go
// wrong: every output that cannot be written whole, every time the
// machine clock cannot hold, every disk or key script that is no such
// thing ends the run at once with one line on standard error (getopt's
// own for an option it refuses, followed by where to read the help) and a
// non-zero status (2 for the command line, 1 for the rest), and leaves no
// half-written file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

struct Outcome {
  // The exit status, or 128 plus the signal's number when a signal ended the shell; -1 until a run
  // fills it in.
  int status = -1;
  std::string err;
};

// `shell_prefix` runs first in the same shell (a limit on file sizes).
Outcome RunHeadless(const ScratchFolder& scratch, const std::string& options,
                    const std::string& shell_prefix = "") {
  // The run starts inside the scratch folder, so relative names in `options` land there. A
  // `--disk` among the options comes after the built image's and takes its place. A run that hangs
  // is ended by `timeout`, whose own status (124) matches no expected one.
  const std::string command = "cd '" + scratch.path().string() + "' && " + shell_prefix +
                              " timeout 30 '" + BRAMBLEJOY_BINARY + "' --headless --disk '" +
                              BRAMBLEJOY_TEST_IMAGE + "' " + options + " 2> err.txt";
  // The whole command stands in double quotes for the inner shell, so options may quote with
  // single quotes but must not contain a double quote.
  const int status = std::system(("sh -c \"" + command + "\"").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          testing::FileText(scratch / "err.txt")};
}

constexpr std::string_view kHelpLine =
    "bramblejoy: Try 'bramblejoy --headless --help' for more information.\n";

// The line that says what is wrong, and the help line if it follows.
void ExpectOneLine(Outcome o) {
  if (o.err.size() > kHelpLine.size() && o.err.ends_with(kHelpLine))
    o.err.resize(o.err.size() - kHelpLine.size());
  EXPECT_TRUE(o.err.starts_with("bramblejoy: ")) << o.err;
  EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "not one line: " << o.err;
  EXPECT_LT(o.err.size(), 300u) << "not a readable line";
  for (const char c : o.err.substr(0, o.err.size() - 1)) {
    EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a control byte reached the terminal";
    EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "a byte of no ASCII reached the terminal";
  }
}

TEST(HeadlessRuns, RefusesWhatCannotWorkWithOneLine) {
  const ScratchFolder scratch("headless_refusals");
  std::ofstream(scratch / "zeros.img", std::ios::binary) << std::string(163840, '\0');
  ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0600), 0);
  fs::create_directory(scratch / "folder");
  const auto keys = [&](const std::string& name, const std::string& text) {
    std::ofstream(scratch / name, std::ios::binary) << text;
    return " --keys " + name;
  };
  const std::string kOtherDisk =
      "# recorded by bramblejoy 0.1.0, disk image sha256 " + std::string(64, '0');
  const std::string kNoDisk = "# recorded by bramblejoy 0.1.0, disk image sha256 none";
  struct Case {
    std::string options;
    int status;
    std::string err_mentions;
    std::string must_not_exist;  // an output that must not be left behind
  };
  const std::vector<Case> cases = {
      {"--trace /dev/full --until 700", 1, "cannot write /dev/full", ""},
      {"--shot 1=/dev/full --until 2", 1, "cannot write /dev/full", ""},
      {"--until 0.01 --wav /dev/full", 1, "cannot write /dev/full", ""},
      {"--until 2 --shot 1=missing/x.png", 1, "cannot write missing/x.png", ""},
      {"--until 2 --trace missing/t.json", 1, "cannot write missing/t.json", ""},
      {"--until 2 --trace t.json --shot 1=missing/x.png", 1, "missing/x.png", "t.json"},
      {"--until 2 --shot 5=late.png", 2, "--shot late.png comes after the run ends", "late.png"},
      {"--until 1e300", 2, "bad --until value '1e300'", ""},
      {"--until 2e13", 2, "bad --until value '2e13'", ""},
      {"--until nan", 2, "bad --until value 'nan'", ""},
      {"--until inf", 2, "bad --until value 'inf'", ""},
      {"--until -1", 2, "bad --until value '-1'", ""},
      {"--until 2 --shot 1e300=x.png", 2, "bad --shot value", "x.png"},
      {"--until 50000 --wav long.wav", 2, "a WAV file ends at 4 GiB", "long.wav"},
      {"--until 1 --disk pipe", 1, "pipe is a pipe", ""},
      {"--until 1 --trace pipe", 1, "cannot write pipe: it is a pipe that nothing is reading", ""},
      {"--until 1 --wav pipe", 1, "cannot write pipe: it is a pipe that nothing is reading", ""},
      {"--until 1 --disk zeros.img", 1, "nothing but bytes of 0", ""},
      {"--until 1 --disk /dev/zero", 1, "is a device", ""},
      {"--until 1 --disk folder", 1, "is a folder", ""},
      {"--until 1 --disk missing.img", 1, "there is no file missing.img", ""},
      {"--until 1 --keys folder", 1, "folder is a folder", ""},
      {"--until 1 --keys pipe", 1, "pipe is a pipe", ""},
      {"--until 1" + keys("huge.txt", "1e300 1\n"), 1, "line 1: bad time '1e300'", ""},
      {"--until 1" + keys("nan.txt", "0.5 1\nnan 2\n"), 1, "line 2: bad time 'nan'", ""},
      {"--until 1" + keys("long.txt", "1 " + std::string(10'000'000, 'x') + "\n"), 1,
       "unknown key 'xxx", ""},
      {"--until 1" + keys("binary.txt", std::string("1 \x1b[2J\0\x07z", 9)), 1,
       "unknown key '\\x1B[2J\\x00\\x07z'", ""},
      {"--until 1" + keys("other.txt", kOtherDisk + "\n1 a\n"), 1,
       "other.txt was recorded on the disk image with SHA-256 0000000000000000..., but", ""},
      {"--until 1" + keys("late.txt", kNoDisk + "\n1 disk sha256 " + std::string(64, '0')), 1,
       "late.txt was recorded on the disk image with SHA-256 0000000000000000...", ""},
      {"--until 1 --any-disk" + keys("other.txt", kOtherDisk + "\n1 a\n"), 0,
       "--any-disk: replaying on another disk image than the recording's", ""},
      {"--until 1 --keys ''", 2, "--keys needs a file name", ""},
      {"--until 1 --trace ''", 2, "--trace needs a file name", ""},
      {"--until 1 --wav ''", 2, "--wav needs a file name", ""},
      {"--until 1 --disk ''", 2, "--disk needs a file name", ""},
      {"--until 1 --trace " + std::string("'x\xC2\x9B"
                                          "2J\xFF/t'"),
       1, "cannot write x\\xC2\\x9B2J\\xFF/t", ""},
      {"--until 1 --frobnicate", 2,
       "unrecognized option '--frobnicate'\nbramblejoy: Try 'bramblejoy --headless --help'", ""},
      {"--until", 2, "option '--until' requires an argument\n", ""},
      {"--d 1", 2, "option '--d' is ambiguous; possibilities: '--disk' '--demo'\n", ""},
      {"--until 1 stray", 2, "unexpected argument 'stray'", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.substr(0, 80));
    const Outcome o = RunHeadless(scratch, c.options);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_NE(o.err.find(c.err_mentions), std::string::npos) << o.err;
    ExpectOneLine(o);
    if (!c.must_not_exist.empty()) {
      EXPECT_FALSE(fs::exists(scratch / c.must_not_exist));
    }
  }
}

// A file system that fills up part way, made without privileges by a
// limit on the size of any file the process writes: the write that passes
// it fails as on a full disk.
TEST(HeadlessRuns, AnOutputCutShortByAFullDiskIsRemoved) {
  const ScratchFolder scratch("headless_full_disk");
  struct Case {
    std::string options;
    std::string output;
    int kilobytes;  // the limit
  };
  const std::vector<Case> cases = {
      {"--until 700 --trace trace.json", "trace.json", 16},
      {"--until 2 --shot 1=title.png", "title.png", 1},
      {"--until 30 --wav sound.wav", "sound.wav", 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    // A write past the limit raises SIGXFSZ, which by default kills the process. Ignored here, and
    // so in the programs the shell starts, it lets the write return an error instead. The limit
    // covers err.txt as well, which one short line does not fill. The prefix needs its closing
    // semicolon because RunHeadless puts the command right after it.
    const Outcome o = RunHeadless(scratch, c.options,
                                  "trap '' XFSZ; ulimit -f " + std::to_string(c.kilobytes) + ";");
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_NE(o.err.find("cannot write " + c.output), std::string::npos) << o.err;
    ExpectOneLine(o);
    EXPECT_FALSE(fs::exists(scratch / c.output)) << "a partial file was left";
  }
}

TEST(HeadlessRuns, WritesEveryOutputWholeWhenItCan) {
  const ScratchFolder scratch("headless_outputs");
  const Outcome o =
      RunHeadless(scratch, "--until 3 --trace t.json --shot 2.5=s.png --wav w.wav -- ");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_NE(testing::FileText(scratch / "t.json").find("\"ev\":\"tune\""), std::string::npos);
  EXPECT_TRUE(support::ReadPalettePng((scratch / "s.png").string()).image);
  // The header's sizes were filled in once the sound was all written.
  const std::string wav = testing::FileText(scratch / "w.wav");
  ASSERT_GT(wav.size(), 44u);
  const auto field = [&](std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(wav[at + i]);
    return v;
  };
  EXPECT_EQ(field(4), wav.size() - 8);
  EXPECT_EQ(field(40), wav.size() - 44);
  EXPECT_NEAR(static_cast<double>(wav.size() - 44) / 2 / 44100, 3, 0.01);
}

}  // namespace
}  // namespace bj
