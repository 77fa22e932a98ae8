// SPDX-License-Identifier: GPL-3.0-or-later
// The built program as a user runs it: a child process in a window on a
// private X server (Xvfb), typed into with xdotool, looked at with xwd,
// closed as a window manager closes it. Also headless runs of the same
// binary, which show what the window must show.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/every_layer.h"
#include "support/png_file.h"

namespace bj::testing {

using WallClock = std::chrono::steady_clock;

bool HaveCommand(const std::string& name);
// The tools a windowed test needs; empty when all are there, otherwise the
// first one missing.
std::string MissingWindowTool();

struct SpawnOptions {
  std::vector<std::string> env;  // "NAME=value" entries added
  std::filesystem::path cwd;     // empty: this process's
  std::filesystem::path output;  // stdout and stderr go here; empty: /dev/null
};
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options);
// The exit status (128 + signal when killed), or nothing while it still
// runs after `limit`.
std::optional<int> WaitForExit(pid_t pid, WallClock::duration limit);
// Asks `holds` until it is true; false when `limit` passes first. The limit
// only guards against a hang: a test waits for the state it checks.
bool Eventually(const std::function<bool()>& holds, WallClock::duration limit);
void Kill(pid_t pid);

std::string CommandOutput(const std::string& command);

// A private X server on a display number it finds free itself.
class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  bool ok() const { return pid_ > 0; }
  const std::string& name() const { return name_; }
  std::string Run(const std::string& command) const;

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// An RGB capture of a window.
struct Picture {
  int width = 0;
  int height = 0;
  std::string rgb;  // 3 bytes per pixel
};

// The program in a window on `display`.
class WindowedProgram {
 public:
  explicit WindowedProgram(const PrivateDisplay& display) : display_(display) {}
  ~WindowedProgram();
  WindowedProgram(const WindowedProgram&) = delete;
  WindowedProgram& operator=(const WindowedProgram&) = delete;

  // Starts `binary` with `args` and waits for its window; false when none
  // appears within 10 s.
  bool Start(const std::string& binary, const std::vector<std::string>& args,
             const SpawnOptions& options);
  pid_t pid() const { return pid_; }
  unsigned long window() const { return window_; }

  void Type(const std::string& xdotool_key) const;
  // A left click at (x, y) of the window.
  void Click(int x, int y) const;
  Picture Capture() const;
  // Polls the window until it shows one of `screens` (at most 2% of the
  // pixels off: the bottom lines and Draw's blinking cursor); false at
  // `limit`, with the best share seen in `best`.
  bool Shows(const std::vector<const support::IndexedImage*>& screens, WallClock::duration limit,
             double* best = nullptr) const;
  // What a window manager sends when its close button is clicked.
  bool AskToClose() const;
  // Waits for the exit; the status, or nothing after `limit`.
  std::optional<int> Exit(WallClock::duration limit);

 private:
  const PrivateDisplay& display_;
  pid_t pid_ = -1;
  unsigned long window_ = 0;
};

// The logical rows of the adults' strip under the window's frame.
inline constexpr int kStripRows = 12;

// The share of the 320 x 200 screen's pixels that the window shows in
// another colour than `screen`, sampled in the 4:3 picture, centred with
// or without the adults' strip under it.
double Mismatch(const Picture& window, const support::IndexedImage& screen);

// Runs the headless backend: `options` after --headless; true on success.
bool RunHeadless(const std::string& binary, const std::string& options);

// Screens of a headless run: the screen at each of `at` (machine seconds),
// with the key script `keys` ("<seconds> <key>" lines) on image `disk`
// (empty: the one the binary finds itself).
std::optional<std::vector<support::IndexedImage>> HeadlessScreens(const std::string& binary,
                                                                  const std::string& disk,
                                                                  const std::string& keys,
                                                                  const std::vector<double>& at);

// The menu on both of its backdrops, and Draw after "1", as the headless
// backend draws them on `disk`: what a window must show.
struct MenuAndDraw {
  support::IndexedImage menu[2];
  support::IndexedImage draw;
};
std::optional<MenuAndDraw> MenuAndDrawScreens(const std::string& binary, const std::string& disk);

// The whole of a file's bytes; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

// A fresh folder under the temporary folder, removed with its contents
// when this goes.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace bj::testing
