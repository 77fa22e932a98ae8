// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_session.h"
#include "support/every_layer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/palette.h"

// Last: Xlib defines macros such as Bool and Status. Without its headers
// (a build without the window) nothing here is ever run.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
// Runs the built program for tests, in a window or headless, and compares the two. PrivateDisplay
// starts an X server; WindowedProgram, which keeps a reference to it, starts the program there and
// drives it with command-line tools, except for the close request, which goes through Xlib.
// Headless runs leave screenshots in a scratch folder and return them as indexed images. Shows
// captures the window until Mismatch finds one of those images in it.
#define BRAMBLEJOY_HAVE_XLIB 1
#endif

namespace bj::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HaveCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string MissingWindowTool() {
  for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"}) {
    if (!HaveCommand(tool)) return tool;
  }
  return {};
}

// The parent gets the pid at once, or -1 when fork fails; the rest runs in the child. It leaves
// only through exec or _exit, so it never returns into the test. Status 126 means the folder could
// not be entered, 127 that the program could not be run.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // putenv keeps the pointer instead of copying, which works because `options` stays in place
  // until exec.
  for (const std::string& e : options.env) putenv(const_cast<char*>(e.c_str()));
  if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
  const std::string out = options.output.empty() ? "/dev/null" : options.output.string();
  const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Looks at least once, so a limit of 0 s asks whether the child has already ended. A status also
// reaps the child: its pid may then be reused and must not be waited for or killed again. A child
// ended by SIGKILL gives 128 + 9 = 137.
std::optional<int> WaitForExit(pid_t pid, WallClock::duration limit) {
  const WallClock::time_point end = WallClock::now() + limit;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (WallClock::now() > end) return std::nullopt;
    std::this_thread::sleep_for(10ms);
  }
}

bool Eventually(const std::function<bool()>& holds, WallClock::duration limit) {
  const WallClock::time_point end = WallClock::now() + limit;
  for (;;) {
    if (holds()) return true;
    if (WallClock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
}

// The guard is needed because kill takes 0 and negative numbers as groups of processes. The wait
// leaves no zombie behind.
void Kill(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// --- The X server ----------------------------------------------------

PrivateDisplay::PrivateDisplay() {
  // Xvfb finds a free display number itself and writes it to fd 3, so
  // that servers started at the same moment by tests in parallel never
  // meet.
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], 3);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With its own write end closed, the parent reads end-of-file as soon as Xvfb ends without a
  // word, instead of waiting out the 10 s.
  close(pipe_fds[1]);
  std::string number;
  pollfd ready = {pipe_fds[0], POLLIN, 0};
  const WallClock::time_point end = WallClock::now() + 10s;
  // The number can arrive in pieces and is complete only at its newline. poll gives up every 100
  // ms so that the limit is checked even in silence.
  while (number.find('\n') == std::string::npos && WallClock::now() < end) {
    if (poll(&ready, 1, 100) <= 0) continue;
    char buf[16];
    const ssize_t n = read(pipe_fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<std::size_t>(n));
  }
  close(pipe_fds[0]);
  // A limit of 0 s checks that the server has not ended since it wrote. A 7 followed by a newline
  // gives the name ":7".
  if (pid > 0 && number.find('\n') != std::string::npos && !WaitForExit(pid, 0s)) {
    pid_ = pid;
    name_ = ":" + number.substr(0, number.find('\n'));
  } else {
    Kill(pid);
  }
}

PrivateDisplay::~PrivateDisplay() {
  if (pid_ <= 0) return;
  // SIGTERM lets the server remove its lock file and socket; SIGKILL follows only if it still runs
  // after 3 s.
  kill(pid_, SIGTERM);
  if (!WaitForExit(pid_, 3s)) Kill(pid_);
}

// The shell applies the DISPLAY prefix to the first command only: in Capture's pipeline xwd gets
// it and convert does not.
std::string PrivateDisplay::Run(const std::string& command) const {
  return CommandOutput("DISPLAY=" + name_ + " " + command);
}

// --- The program in its window ---------------------------------------

WindowedProgram::~WindowedProgram() {
  Kill(pid_);
}

bool WindowedProgram::Start(const std::string& binary, const std::vector<std::string>& args,
                            const SpawnOptions& options) {
  std::vector<std::string> argv = {binary};
  argv.insert(argv.end(), args.begin(), args.end());
  SpawnOptions with_display = options;
  with_display.env.push_back("DISPLAY=" + display_.name());
  with_display.env.push_back("SDL_VIDEODRIVER=x11");
  // In a sanitizer build: the desktop's libraries (D-Bus, X) keep blocks
  // until exit that the leak check would count against the program.
  with_display.env.push_back("ASAN_OPTIONS=detect_leaks=0");
  pid_ = Spawn(argv, with_display);
  // strtoul reads the first window id printed and gives 0 for empty output, so 0 stands for no
  // window. A program without one is left running until the destructor kills it.
  const std::string found =
      display_.Run("timeout 10 xdotool search --sync --name '^Bramblejoy$' 2>/dev/null");
  window_ = std::strtoul(found.c_str(), nullptr, 10);
  if (window_ != 0) display_.Run("xdotool windowfocus --sync " + std::to_string(window_));
  return window_ != 0;
}

void WindowedProgram::Type(const std::string& key) const {
  display_.Run("xdotool key --window " + std::to_string(window_) + " " + key);
}

void WindowedProgram::Click(int x, int y) const {
  display_.Run("xdotool mousemove --window " + std::to_string(window_) + " " + std::to_string(x) +
               " " + std::to_string(y) + " click 1");
}

Picture WindowedProgram::Capture() const {
  const std::string ppm =
      display_.Run("xwd -silent -id " + std::to_string(window_) + " | convert xwd:- ppm:-");
  // A binary PPM: "P6", width, height, 255 (with # comments between), one
  // whitespace byte, then the pixels.
  std::size_t at = 0;
  // Gives the next word of the header and leaves `at` on the whitespace behind it. The outer loop
  // is there for comments that follow one another.
  const auto field = [&]() -> std::string {
    for (;;) {
      while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
      if (at >= ppm.size() || ppm[at] != '#') break;
      while (at < ppm.size() && ppm[at] != '\n') ++at;
    }
    const std::size_t from = at;
    while (at < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
    return ppm.substr(from, at - from);
  };
  Picture p;
  const std::string magic = field();
  p.width = std::atoi(field().c_str());
  p.height = std::atoi(field().c_str());
  const std::string depth = field();
  if (magic != "P6" || depth != "255" || at >= ppm.size()) return {};
  // `at` is on the one whitespace byte after 255. Skipping more would eat pixels, as a colour
  // value can equal a space or a newline.
  p.rgb = ppm.substr(at + 1);
  // MismatchWith indexes the pixels unchecked and relies on this: 640 x 504 must come with exactly
  // 967680 bytes.
  if (p.width <= 0 || p.height <= 0 ||
      p.rgb.size() != std::size_t(3) * std::size_t(p.width) * std::size_t(p.height)) {
    return {};
  }
  return p;
}

// Keeps the best match over all captures and screens; even a limit of 0 gets one capture. Below
// 0.02 means that fewer than 1280 of the 64000 pixels may differ.
bool WindowedProgram::Shows(const std::vector<const support::IndexedImage*>& screens,
                            WallClock::duration limit, double* best_out) const {
  const WallClock::time_point end = WallClock::now() + limit;
  double best = 1;
  do {
    const Picture picture = Capture();
    for (const support::IndexedImage* screen : screens) {
      best = std::min(best, Mismatch(picture, *screen));
    }
    if (best < 0.02) break;
    std::this_thread::sleep_for(50ms);
  } while (WallClock::now() < end);
  if (best_out) *best_out = best;
  return best < 0.02;
}

#ifdef BRAMBLEJOY_HAVE_XLIB
namespace {

// The window may be gone already (the program ended): the send then fails
// with BadWindow, which Xlib's default handler would answer by ending the
// test itself.
bool send_failed = false;
int NoteFailedSend(Display*, XErrorEvent*) {
  send_failed = true;
  return 0;
}

}  // namespace
#endif

bool WindowedProgram::AskToClose() const {
#ifndef BRAMBLEJOY_HAVE_XLIB
  return false;
#else
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (!x11) return false;
  const auto open_display = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
  const auto intern =
      reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
  const auto send =
      reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x11, "XSendEvent"));
  const auto sync = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(x11, "XSync"));
  const auto set_handler =
      reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
  const auto close_display = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
  Display* d = open_display && intern && send && sync && set_handler && close_display
                   ? open_display(display_.name().c_str())
                   : nullptr;
  if (!d) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = intern(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(intern(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  send_failed = false;
  const XErrorHandler before = set_handler(&NoteFailedSend);
  const bool sent = send(d, window_, False, NoEventMask, &event) != 0;
  // A BadWindow comes back only later, so this waits for it while NoteFailedSend is still in
  // place. The handler is global to the process, which is why the earlier one is then put back.
  sync(d, False);
  set_handler(before);
  close_display(d);
  return sent && !send_failed;
#endif
}

// Once the child is reaped, pid_ is forgotten so that the destructor does not signal a number the
// system may have given to another process. After a timeout it is kept, and the destructor still
// ends the program.
std::optional<int> WindowedProgram::Exit(WallClock::duration limit) {
  const std::optional<int> status = WaitForExit(pid_, limit);
  if (status) pid_ = -1;
  return status;
}

namespace {

// The mismatch with the frame placed as a window with `below` logical
// rows under it (the adults' strip) places it.
double MismatchWith(const Picture& window, const support::IndexedImage& screen, int below) {
  // The largest whole scale that fits. A 1024 x 768 window with 12 rows below gives min(3, 768 /
  // 252) = 3, then left = (1024 - 960) / 2 = 32 and top = (768 - 756) / 2 = 6.
  const int scale = std::min(window.width / 320, window.height / (240 + below));
  if (scale < 1 || screen.width != 320 || screen.height != 200) return 1;
  const int left = (window.width - 320 * scale) / 2;
  const int top = (window.height - (240 + below) * scale) / 2;
  int wrong = 0;
  for (int y = 0; y < 200; ++y) {
    const int wy = top + static_cast<int>((y + 0.5) * 240 * scale / 200);
    for (int x = 0; x < 320; ++x) {
      const int wx = left + x * scale + scale / 2;
      const char* rgb = &window.rgb[3 * (std::size_t(wy) * window.width + wx)];
      const platform::Rgb& want = platform::kPalette[screen.pixels[y * 320 + x]];
      wrong += static_cast<uint8_t>(rgb[0]) != want.r || static_cast<uint8_t>(rgb[1]) != want.g ||
               static_cast<uint8_t>(rgb[2]) != want.b;
    }
  }
  return wrong / 64000.0;
}

}  // namespace

double Mismatch(const Picture& window, const support::IndexedImage& screen) {
  // With the strip (on by default) or without it (status = off).
  return std::min(MismatchWith(window, screen, kStripRows), MismatchWith(window, screen, 0));
}

// --- Headless runs ---------------------------------------------------

bool RunHeadless(const std::string& binary, const std::string& options) {
  const std::string command = "'" + binary + "' --headless " + options + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// One run takes all the shots. Shot i is written to i.png and read back in the same order, so the
// result follows `at` by index; one missing image fails the whole call.
std::optional<std::vector<support::IndexedImage>> HeadlessScreens(const std::string& binary,
                                                                  const std::string& disk,
                                                                  const std::string& keys,
                                                                  const std::vector<double>& at) {
  const ScratchFolder scratch("headless");
  std::ofstream(scratch / "keys.txt") << keys;
  std::ostringstream options;
  if (!disk.empty()) options << "--disk '" << disk << "' ";
  options << "--keys '" << (scratch / "keys.txt").string() << "'";
  double until = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    options << " --shot " << at[i] << "='" << (scratch / std::to_string(i)).string() << ".png'";
    until = std::max(until, at[i]);
  }
  options << " --until " << until + 0.1;
  if (!RunHeadless(binary, options.str())) return std::nullopt;
  std::vector<support::IndexedImage> screens;
  for (std::size_t i = 0; i < at.size(); ++i) {
    support::PngResult png = support::ReadPalettePng(scratch / (std::to_string(i) + ".png"));
    if (!png.image) return std::nullopt;
    screens.push_back(*png.image);
  }
  return screens;
}

// The pid separates test processes and the counter separates folders within one. A folder left by
// an earlier process with the same pid is removed first.
ScratchFolder::ScratchFolder(const std::string& name) {
  static int made = 0;
  path_ = fs::temp_directory_path() /
          ("bj_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(made++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::optional<MenuAndDraw> MenuAndDrawScreens(const std::string& binary, const std::string& disk) {
  // Without keys the menu stays up, and the shots at 20 and 21.1 s catch its two backdrops. The
  // second run presses 1 at 20 s and shoots Draw 2 s later.
  const auto menu = HeadlessScreens(binary, disk, "", {20, 21.1});
  const auto draw = HeadlessScreens(binary, disk, "20 1\n", {22});
  if (!menu || !draw) return std::nullopt;
  return MenuAndDraw{{(*menu)[0], (*menu)[1]}, (*draw)[0]};
}

}  // namespace bj::testing
