// The desktop program in a real window, on a private X server: it shows its
// menu, takes keys typed into the window, and ends cleanly when the window
// is closed or the process is told to stop.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/palette.h"
#include "platform/png_file.h"

// Last: Xlib defines macros such as Bool and Status.
#include <X11/Xlib.h>

namespace {

namespace platform = bj::platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool HaveCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts argv[0] (searched in PATH) with extra environment entries; its
// output goes to /dev/null when quiet.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool quiet) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  if (quiet) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// The exit status, or nothing when the process is still running after
// `limit`.
std::optional<int> WaitForExit(pid_t pid, Clock::duration limit) {
  const Clock::time_point end = Clock::now() + limit;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() > end) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

struct Picture {
  int width = 0;
  int height = 0;
  std::string rgb;  // 3 bytes per pixel

  int Pixels() const { return width * height; }
};

// The pid written in an X server's lock file, or 0.
pid_t LockOwner(int display) {
  std::ifstream in("/tmp/.X" + std::to_string(display) + "-lock");
  long pid = 0;
  in >> pid;
  return static_cast<pid_t>(pid);
}

// A private X server on the first free display from :90 up. Tests running
// side by side may race for a display; the lock file names the winner.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    for (int n = 90; n < 140 && pid_ <= 0; ++n) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      const std::string name = ":" + std::to_string(n);
      const pid_t pid =
          Spawn({"Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, true);
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      const Clock::time_point end = Clock::now() + 5s;
      bool ours = false;
      bool exited = false;
      while (!ours && !exited && Clock::now() < end) {
        exited = WaitForExit(pid, 0s).has_value();
        ours = !exited && LockOwner(n) == pid && std::filesystem::exists(socket);
        if (!ours) std::this_thread::sleep_for(20ms);
      }
      if (ours) {
        pid_ = pid;
        name_ = name;
      } else if (!exited) {
        Stop(pid);
      }
    }
  }
  ~PrivateDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      if (!WaitForExit(pid_, 3s)) Stop(pid_);
    }
  }
  bool ok() const { return pid_ > 0; }
  const std::string& name() const { return name_; }
  std::string Run(const std::string& command) const {
    return Output("DISPLAY=" + name_ + " " + command);
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// What a window manager sends when the close button is clicked.
bool AskToClose(const std::string& display, unsigned long window) {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (!x11) return false;
  const auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
  const auto intern =
      reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
  const auto send =
      reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x11, "XSendEvent"));
  const auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XFlush"));
  const auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
  Display* d = open && intern && send && flush && close ? open(display.c_str()) : nullptr;
  if (!d) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = intern(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(intern(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = send(d, window, False, NoEventMask, &event) != 0;
  flush(d);
  close(d);
  return sent;
}

// Runs the headless backend on the test image; false when it fails.
bool RunHeadless(const std::string& options) {
  const std::string command = std::string("'") + BRAMBLEJOY_BINARY + "' --headless --disk '" +
                              BRAMBLEJOY_TEST_IMAGE + "' " + options + " >/dev/null";
  return std::system(command.c_str()) == 0;
}

std::filesystem::path ScratchFile(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("bj_window_" + std::to_string(getpid()) + "_" + name);
}

// The machine time at which the menu first shows.
std::optional<double> MenuTime() {
  const std::filesystem::path trace = ScratchFile("trace.json");
  std::optional<double> t;
  if (RunHeadless("--until 40 --trace '" + trace.string() + "'")) {
    std::ifstream in(trace);
    std::string line;
    while (!t && std::getline(in, line)) {
      if (line.find("\"ev\":\"menu\"") == std::string::npos) continue;
      t = std::stod(line.substr(line.find("\"t\":") + 4));
    }
  }
  std::filesystem::remove(trace);
  return t;
}

// What the window must show, as the headless backend draws it: the menu on
// each of its two backdrops, and Draw after "1".
struct Expected {
  platform::IndexedImage menu_first, menu_second, draw;
};

std::optional<Expected> ExpectedScreens(double menu_at) {
  const std::filesystem::path keys = ScratchFile("keys.txt");
  std::ofstream(keys) << menu_at + 3.0 << " 1\n";
  const std::filesystem::path shot[3] = {ScratchFile("menu1.png"), ScratchFile("menu0.png"),
                                         ScratchFile("draw.png")};
  std::ostringstream options;
  options << "--keys '" << keys.string() << "' --until " << menu_at + 4.5 << " --shot "
          << menu_at + 0.5 << "='" << shot[0].string() << "' --shot " << menu_at + 2.5 << "='"
          << shot[1].string() << "' --shot " << menu_at + 4.0 << "='" << shot[2].string() << "'";
  std::optional<Expected> expected;
  if (RunHeadless(options.str())) {
    platform::PngResult png[3] = {platform::ReadPalettePng(shot[0]),
                                  platform::ReadPalettePng(shot[1]),
                                  platform::ReadPalettePng(shot[2])};
    if (png[0].image && png[1].image && png[2].image) {
      expected = Expected{*png[0].image, *png[1].image, *png[2].image};
    }
  }
  for (const auto& f : shot) std::filesystem::remove(f);
  std::filesystem::remove(keys);
  return expected;
}

// The share of the 320 x 200 screen pixels that the window shows in
// another colour than `screen`, sampled at the middle of each pixel of
// the centred 4:3 picture.
double Mismatch(const Picture& window, const platform::IndexedImage& screen) {
  const int scale = std::min(window.width / 320, window.height / 240);
  if (scale < 1 || screen.width != 320 || screen.height != 200) return 1;
  const int left = (window.width - 320 * scale) / 2;
  const int top = (window.height - 240 * scale) / 2;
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

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"}) {
      if (!HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    display_ = std::make_unique<PrivateDisplay>();
    ASSERT_TRUE(display_->ok()) << "no X server could be started on :90 to :139";
  }
  void TearDown() override {
    Stop(program_);
    display_.reset();
  }

  // Starts the program and waits for its window; returns the window id.
  unsigned long StartProgram() {
    program_ = Spawn(
        {BRAMBLEJOY_BINARY, "--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"},
        {"DISPLAY=" + display_->name(), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"}, false);
    const std::string found =
        display_->Run("timeout 10 xdotool search --sync --name '^Bramblejoy$' 2>/dev/null");
    const unsigned long window = std::strtoul(found.c_str(), nullptr, 10);
    if (window != 0) display_->Run("xdotool windowfocus --sync " + std::to_string(window));
    return window;
  }

  Picture Capture(unsigned long window) const {
    const std::string ppm =
        display_->Run("xwd -silent -id " + std::to_string(window) + " | convert xwd:- ppm:-");
    // A binary PPM: "P6", width, height, 255 (with # comments between),
    // one whitespace byte, then the pixels.
    std::size_t at = 0;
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
    p.rgb = ppm.substr(at + 1);
    if (p.width <= 0 || p.height <= 0 || p.rgb.size() != std::size_t(3) * p.Pixels()) return {};
    return p;
  }

  void Type(const std::string& key) const { display_->Run("xdotool key " + key); }

  std::unique_ptr<PrivateDisplay> display_;
  pid_t program_ = -1;
};

TEST_F(WindowTest, ShowsTheMenuOpensDrawAndComesBack) {
  const std::optional<double> menu_at = MenuTime();
  ASSERT_TRUE(menu_at) << "a headless run of the test image never reached the menu";
  const std::optional<Expected> expected = ExpectedScreens(*menu_at);
  ASSERT_TRUE(expected) << "the headless backend made no screenshots";
  const unsigned long window = StartProgram();
  ASSERT_NE(window, 0u) << "no window named Bramblejoy appeared";

  // Polls the window until it shows one of the screens; the title takes
  // its own time, and a loaded machine may take longer.
  const auto shows = [&](std::vector<const platform::IndexedImage*> screens, double seconds) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    double best = 1;
    Picture last;
    do {
      last = Capture(window);
      for (const platform::IndexedImage* screen : screens) {
        best = std::min(best, Mismatch(last, *screen));
      }
      // Only the bottom scanlines, which page copies leave alone, and the
      // blinking Draw cursor may differ.
      if (best < 0.02) return true;
      std::this_thread::sleep_for(100ms);
    } while (Clock::now() < end);
    const std::filesystem::path keep = ScratchFile("window.ppm");
    std::ofstream(keep, std::ios::binary) << "P6\n"
                                          << last.width << " " << last.height << "\n255\n"
                                          << last.rgb;
    ADD_FAILURE() << "the window differs in " << 100 * best << "% of its pixels; it showed "
                  << keep.string();
    return false;
  };

  ASSERT_TRUE(shows({&expected->menu_first, &expected->menu_second}, *menu_at + 10))
      << "the menu did not appear";
  Type("1");
  ASSERT_TRUE(shows({&expected->draw}, 5)) << "\"1\" did not open Draw";
  Type("Return");
  ASSERT_TRUE(shows({&expected->menu_first, &expected->menu_second}, 5))
      << "Return did not bring the menu back";

  ASSERT_TRUE(AskToClose(display_->name(), window));
  const std::optional<int> status = WaitForExit(program_, 3s);
  if (status) program_ = -1;
  EXPECT_EQ(status, std::optional<int>(0)) << "closing the window did not end it cleanly";
}

TEST_F(WindowTest, EndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    ASSERT_NE(StartProgram(), 0u) << "no window named Bramblejoy appeared";
    kill(program_, signal);
    const std::optional<int> status = WaitForExit(program_, 3s);
    if (status) program_ = -1;
    ASSERT_EQ(status, std::optional<int>(0));
  }
}

}  // namespace
