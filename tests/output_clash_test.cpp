// SPDX-License-Identifier: GPL-3.0-or-later
// An output named on the command line that is one of the run's inputs
// (the disk image, the key script it replays, the report's diary and its
// recordings) or another output, however it is spelt: the run refuses with
// one line and a non-zero status, and the file is left as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/every_layer.h"
#include "support/file_clash.h"
#include "support/output_file.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

TEST(OutputClash, AnOutputThatIsAnInputStopsTheStartAndLeavesItWhole) {
  const ScratchFolder scratch("output_clash");
  fs::copy_file(BRAMBLEJOY_TEST_IMAGE, scratch / "mine.img");
  const std::string image = testing::FileText(scratch / "mine.img");
  const std::string keys = "# a parent's recording\n1 a\n";
  std::ofstream(scratch / "keys.txt", std::ios::binary) << keys;
  fs::create_symlink("mine.img", scratch / "link.img");
  fs::create_hard_link(scratch / "keys.txt", scratch / "hard.txt");
  fs::create_directory(scratch / "sub");
  // A diary whose recording is reached through links from outside it.
  fs::create_directory(scratch / "diary");
  const std::string recording = "diary/2026-12-21_09-00-00.keys";
  std::ofstream(scratch / recording, std::ios::binary) << "# recorded by bramblejoy\n1 a\n";
  fs::create_symlink(recording, scratch / "soft.keys");
  fs::create_hard_link(scratch / recording, scratch / "hard.keys");

  const std::string headless = "--headless --until 3 ";
  struct Case {
    std::string options;  // the runner's whole command line after the binary
    std::string mentions;
    std::string kept;  // the input that must stay as it was
  };
  const std::vector<Case> cases = {
      {headless + "--disk mine.img --trace mine.img", "--trace mine.img would overwrite --disk",
       "mine.img"},
      {headless + "--disk mine.img --wav ./mine.img", "--wav ./mine.img", "mine.img"},
      {headless + "--disk mine.img --shot 1=sub/../mine.img", "--shot sub/../mine.img", "mine.img"},
      {headless + "--disk mine.img --trace link.img", "--trace link.img", "mine.img"},
      {headless + "--disk link.img --trace mine.img", "--disk link.img", "mine.img"},
      {headless + "--disk mine.img --keys keys.txt --trace keys.txt", "--keys keys.txt",
       "keys.txt"},
      {headless + "--disk mine.img --keys keys.txt --trace hard.txt", "--trace hard.txt",
       "keys.txt"},
      {headless + "--disk mine.img --keys hard.txt --trace t.json --wav t.json",
       "--wav t.json and --trace t.json are the same file", "hard.txt"},
      {"--disk mine.img --record mine.img", "--record mine.img would overwrite --disk", "mine.img"},
      {"--disk mine.img --trace link.img", "--trace link.img", "mine.img"},
      {"--disk link.img --shot mine.img", "--shot mine.img", "mine.img"},
      {"--disk mine.img --record keys.txt --trace hard.txt", "are the same file", "keys.txt"},
      {"--report diary --disk mine.img --out mine.img", "--out mine.img would overwrite --disk",
       "mine.img"},
      {"--report diary --disk mine.img --out link.img --json", "--out link.img", "mine.img"},
      {"--report diary --disk mine.img --out soft.keys", "would overwrite --report " + recording,
       recording},
      {"--report diary --disk mine.img --out diary", "--out diary would overwrite --report diary",
       recording},
      {"--report diary --disk mine.img --out hard.keys", "would overwrite --report " + recording,
       recording},
  };
  // Made by the case before, so that a second output can meet it.
  std::ofstream(scratch / "t.json") << "{}\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const std::string before = testing::FileText(scratch / c.kept);
    const std::string command = "cd '" + scratch.path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 '" +
                                BRAMBLEJOY_BINARY + "' " + c.options + " 2> err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string err = testing::FileText(scratch / "err.txt");
    EXPECT_TRUE(err.starts_with("bramblejoy: ")) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "not one line: " << err;
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    EXPECT_EQ(testing::FileText(scratch / c.kept), before) << "the input was touched";
  }
  EXPECT_EQ(testing::FileText(scratch / "mine.img"), image);
  EXPECT_EQ(testing::FileText(scratch / "keys.txt"), keys);
}

// A hard link made to an input after the check by name, and before the
// open, is caught by the look at the opened file: the input is not
// emptied, and the line names it.
TEST(OutputClash, AnInputReachedOnlyOnceOpenIsLeftWhole) {
  const ScratchFolder scratch("output_clash_opened");
  std::ofstream(scratch / "keys.txt", std::ios::binary) << "1 a\n";
  const support::NamedFile inputs[] = {{"--report", (scratch / "keys.txt").string()}};
  fs::create_hard_link(scratch / "keys.txt", scratch / "late.html");
  const support::NamedFile out{"--out", (scratch / "late.html").string()};
  support::OutputFile file(out.path, support::OutputFile::Creation::kReplace,
                           support::OutputFile::FinalLink::kRefuse,
                           [&](int fd) { return support::OpenedFileClash(fd, inputs, out); });
  EXPECT_FALSE(file.ok());
  EXPECT_NE(file.Problem().find("would overwrite --report"), std::string::npos) << file.Problem();
  EXPECT_EQ(testing::FileText(scratch / "keys.txt"), "1 a\n");
}

TEST(OutputClash, OutputsToOneDeviceAreNoClash) {
  const ScratchFolder scratch("output_clash_device");
  const std::string command = "cd '" + scratch.path().string() + "' && timeout 30 '" +
                              BRAMBLEJOY_BINARY + "' --headless --until 1 --disk '" +
                              BRAMBLEJOY_TEST_IMAGE +
                              "' --trace /dev/null --wav /dev/null 2> err.txt";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << testing::FileText(scratch / "err.txt");
}

}  // namespace
}  // namespace bj
