// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line as a parent meets it: every mistake
// and every start that cannot work ends in one line on standard error that
// says what is wrong and what to do (getopt's own for an option it
// refuses, and then where to read the help), with status 2 for the command line
// itself and 1 for the rest; nothing aborts or dumps a core.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_version.h"
#include "support/x_session.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with `args`, without any display to open a window on.
Outcome RunWithoutDisplay(const std::vector<std::string>& args, const fs::path& scratch) {
  // A start that hangs (a pipe given as the disk) fails instead of
  // stopping the suite.
  std::string command = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                        std::string(BRAMBLEJOY_BINARY) + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " > '" + (scratch / "out").string() + "' 2> '" + (scratch / "err").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          bj::testing::FileText(scratch / "out"), bj::testing::FileText(scratch / "err")};
}

TEST(CommandLine, EveryMistakeEndsInOneLine) {
  const fs::path scratch =
      fs::temp_directory_path() / ("bj_command_line_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  const std::string not_an_image = (scratch / "notes.txt").string();
  std::ofstream(not_an_image) << "shopping list\n";
  const std::string zeros = (scratch / "zeros.img").string();
  std::ofstream(zeros, std::ios::binary) << std::string(163840, '\0');
  const std::string pipe = (scratch / "pipe.img").string();
  mkfifo(pipe.c_str(), 0600);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err_mentions;
  };
  const std::vector<Case> cases = {
      {{"--frobnicate"},
       2,
       "unrecognized option '--frobnicate'\nbramblejoy: Try 'bramblejoy --help' for more "
       "information.\n"},
      {{"--", "--kiosk"}, 2, "unexpected argument '--kiosk'"},
      {{"--scale", "0"}, 2, "bad --scale value '0'"},
      {{"--volume", "loud"}, 2, "bad --volume value 'loud'"},
      {{"--kiosk=yes"}, 2, "option '--kiosk' doesn't allow an argument"},
      {{"--disk"}, 2, "option '--disk' requires an argument"},
      {{"--headless", "--until", "1", "--frobnicate", "x"},
       2,
       "unrecognized option '--frobnicate'\nbramblejoy: Try 'bramblejoy --headless --help'"},
      {{"--disk", (scratch / "missing.img").string()}, 1, "there is no file"},
      {{"--disk", not_an_image}, 1, "--disk wants a Bramblejoy disk image"},
      {{"--disk", scratch.string()}, 1, "is a folder"},
      {{"--disk", zeros}, 1, "nothing but bytes of 0"},
      {{"--disk", pipe}, 1, "is a pipe"},
      {{"--disk", BRAMBLEJOY_TEST_IMAGE}, 1, "no display to open a window on"},
      {{"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE}, 1, "bramblejoy --headless"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Outcome o = RunWithoutDisplay(c.args, scratch);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_NE(o.err.find(c.err_mentions), std::string::npos) << o.err;
    EXPECT_TRUE(o.err.starts_with("bramblejoy: ")) << o.err;
    const std::size_t help = o.err.find("\nbramblejoy: Try 'bramblejoy ");
    const std::string why = help == std::string::npos ? o.err : o.err.substr(0, help + 1);
    EXPECT_EQ(why.find('\n'), why.size() - 1) << "not one line: " << o.err;
    if (help != std::string::npos) {
      EXPECT_EQ(o.err.find('\n', help + 1), o.err.size() - 1) << "more than the help: " << o.err;
    }
  }
  fs::remove_all(scratch);
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  const fs::path scratch = fs::temp_directory_path() / ("bj_help_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  struct Case {
    std::string arg;
    std::string out_mentions;
  };
  const std::vector<Case> cases = {
      {"--help", "--kiosk"},
      {"--help", "Ctrl+Alt+Q"},
      {"-h", "--volume V"},
      {"--version", "bramblejoy " + bj::support::ProgramVersion() + "\n"},
      {"-V", "bramblejoy " + bj::support::ProgramVersion() + "\n"},
      {"--vers", "bramblejoy " + bj::support::ProgramVersion() + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    const Outcome o = RunWithoutDisplay({c.arg}, scratch);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find(c.out_mentions), std::string::npos) << o.out;
    EXPECT_EQ(o.err, "");
  }
  fs::remove_all(scratch);
}

}  // namespace
#include "support/x_session.h"
