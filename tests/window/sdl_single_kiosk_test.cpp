// SPDX-License-Identifier: GPL-3.0-or-later
// One kiosk per user, which no other account can stop: another account
// holding the kiosk's name, or flooding it, neither keeps a kiosk from
// starting nor from ending at a SIGTERM; no message ends the kiosk's
// listener; in a private runtime folder a second kiosk leaves the first in
// charge, and one that ended leaves nothing in the next one's way. The
// other account is `nobody`, which only a test run as root can become.
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "backends/sdl/single_kiosk.h"
#include "support/every_layer.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using testing::WallClock;
using testing::WindowedProgram;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

sockaddr_un AbstractAddress(const std::string& name, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// Runs `work` in a child process as `nobody`; the child writes one byte
// on the pipe returned in `ready` when `work` says it is ready, then
// waits to be killed if `linger`, or exits.
pid_t AsNobody(const std::function<void()>& work, int& ready, bool linger) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(3);
    }
    work();
    const char done = 'r';
    if (::write(pipe_fds[1], &done, 1) != 1) ::_exit(4);
    if (linger) {
      for (;;) ::pause();
    }
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  ready = pipe_fds[0];
  return pid;
}

// Waits for the child's byte (or its end without one).
bool WaitReady(int ready) {
  char byte = 0;
  const bool got = ::read(ready, &byte, 1) == 1;
  ::close(ready);
  return got;
}

// Connections to the listener at `address`, as this user, until `count`
// were taken; false when they stop being taken (a listener that ended
// takes a backlog's worth and no more) before `limit`.
bool ListenerTakes(const sockaddr_un& address, socklen_t length, int count,
                   WallClock::duration limit) {
  const auto end = WallClock::now() + limit;
  for (int taken = 0; taken < count;) {
    if (WallClock::now() > end) return false;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      ++taken;
    } else {
      std::this_thread::sleep_for(10ms);
    }
    ::close(fd);
  }
  return true;
}

// Messages that once ended the listener, and then some: empty, the old
// stop byte, one far longer than any knock.
void SendOddMessages(const sockaddr_un& address, socklen_t length) {
  const std::string long_one(100000, 's');
  for (const std::string& message : {std::string(), std::string("s"), long_one}) {
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      ::send(fd, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::close(fd);
  }
}

class KioskRendezvous : public testing::WindowFixture {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can act as another account";
    testing::WindowFixture::SetUp();
  }

  bool ShowsMenu(const WindowedProgram& program) const {
    return program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s);
  }

  // Starts a kiosk with `runtime` as its XDG_RUNTIME_DIR (empty: none).
  bool StartKiosk(WindowedProgram& program, const std::string& runtime) const {
    return program.Start(BRAMBLEJOY_BINARY, {"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE},
                         {{"SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR=" + runtime}, {}, {}});
  }

  // A second kiosk's exit status and what it said.
  std::pair<std::optional<int>, std::string> SecondKiosk(const std::string& runtime) const {
    const testing::ScratchFolder scratch("second_kiosk");
    const pid_t second = testing::Spawn(
        {BRAMBLEJOY_BINARY, "--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE},
        {{"SDL_AUDIODRIVER=dummy", "DISPLAY=" + display_->name(), "XDG_RUNTIME_DIR=" + runtime},
         {},
         scratch / "said.txt"});
    const std::optional<int> status = testing::WaitForExit(second, 10s);
    if (!status) testing::Kill(second);
    return {status, testing::FileText(scratch / "said.txt")};
  }

  // A SIGTERM ends the kiosk, cleanly.
  static void EndsAtSigterm(WindowedProgram& program) {
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    EXPECT_EQ(program.Exit(10s), std::optional<int>(0)) << "a SIGTERM did not end the kiosk";
  }
};

TEST_F(KioskRendezvous, ANameHeldByAnotherAccountIsIgnored) {
  const std::string name = sdl::KioskAbstractName(display_->name());
  socklen_t length = 0;
  const sockaddr_un address = AbstractAddress(name, length);
  int ready = -1;
  // Every kind of socket under the kiosk's name, one of them listening
  // and never answering.
  const pid_t squatter = AsNobody(
      [&] {
        for (const int type : {SOCK_SEQPACKET, SOCK_DGRAM, SOCK_STREAM}) {
          const int fd = ::socket(AF_UNIX, type, 0);
          ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length);
          if (type != SOCK_DGRAM) ::listen(fd, 1);
        }
      },
      ready, true);
  ASSERT_GT(squatter, 0);
  ASSERT_TRUE(WaitReady(ready)) << "the other account could not hold the name";

  WindowedProgram program(*display_);
  ASSERT_TRUE(StartKiosk(program, "")) << "the kiosk did not start";
  EXPECT_FALSE(program.Exit(0s)) << "the kiosk left, taking the other account's name for its own";
  EXPECT_TRUE(ShowsMenu(program));
  EndsAtSigterm(program);
  testing::Kill(squatter);
}

TEST_F(KioskRendezvous, AFloodAndOddMessagesLeaveTheListenerAndSigtermWorking) {
  WindowedProgram program(*display_);
  ASSERT_TRUE(StartKiosk(program, ""));
  ASSERT_TRUE(ShowsMenu(program));
  socklen_t length = 0;
  const sockaddr_un address = AbstractAddress(sdl::KioskAbstractName(display_->name()), length);

  // Another account's flood: connections with messages, and datagrams.
  int ready = -1;
  const pid_t flood = AsNobody(
      [&] {
        const char knock = 'k';
        for (int i = 0; i < 10000; ++i) {
          const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
          if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            ::send(fd, &knock, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
          }
          ::close(fd);
          const int datagram = ::socket(AF_UNIX, SOCK_DGRAM, 0);
          ::sendto(datagram, &knock, 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address),
                   length);
          ::close(datagram);
        }
      },
      ready, false);
  ASSERT_GT(flood, 0);
  EXPECT_TRUE(WaitReady(ready));
  EXPECT_EQ(testing::WaitForExit(flood, 60s), std::optional<int>(0));

  // The user's own odd messages; then the listener still takes many
  // more connections than its backlog holds.
  SendOddMessages(address, length);
  EXPECT_TRUE(ListenerTakes(address, length, 200, 30s)) << "the listener ended";

  const auto [status, said] = SecondKiosk("");
  EXPECT_EQ(status, std::optional<int>(0));
  EXPECT_NE(said.find("a kiosk is running already"), std::string::npos) << said;
  EXPECT_FALSE(program.Exit(0s)) << "the first kiosk ended";
  EndsAtSigterm(program);
}

TEST_F(KioskRendezvous, InAPrivateRuntimeFolderTheSecondLeavesAndAnEndedOneLeavesNoTrace) {
  const testing::ScratchFolder runtime("kiosk_runtime");
  fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
  {
    WindowedProgram first(*display_);
    ASSERT_TRUE(StartKiosk(first, runtime.path().string()));
    ASSERT_TRUE(ShowsMenu(first));
    const auto [status, said] = SecondKiosk(runtime.path().string());
    EXPECT_EQ(status, std::optional<int>(0));
    EXPECT_NE(said.find("a kiosk is running already"), std::string::npos) << said;
    EXPECT_FALSE(first.Exit(0s)) << "the first kiosk ended";
    // Killed outright: its lock goes with it, its socket file stays.
    testing::Kill(first.pid());
  }
  WindowedProgram next(*display_);
  ASSERT_TRUE(StartKiosk(next, runtime.path().string())) << "the next kiosk did not start";
  EXPECT_TRUE(ShowsMenu(next));
  EndsAtSigterm(next);
}

// Which runtime folders the kiosk trusts with its lock.
TEST(PrivateRuntimeFolder, OnlyTheUsersOwnClosedFolder) {
  const testing::ScratchFolder scratch("runtime_folders");
  const fs::path closed = scratch / "closed";
  const fs::path open = scratch / "open";
  const fs::path others = scratch / "others";
  const fs::path file = scratch / "file";
  const fs::path link = scratch / "link";
  for (const fs::path& folder : {closed, open, others}) fs::create_directory(folder);
  fs::permissions(closed, fs::perms::owner_all, fs::perm_options::replace);
  fs::permissions(open, static_cast<fs::perms>(0755), fs::perm_options::replace);
  fs::permissions(others, fs::perms::owner_all, fs::perm_options::replace);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(others.c_str(), kNobody, kNoGroup), 0);
  }
  std::ofstream(file).put('x');
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::replace);
  fs::create_directory_symlink(closed, link);

  struct Case {
    std::string folder;
    bool trusted;
  };
  std::vector<Case> cases = {
      {closed.string(), true},
      {open.string(), false},
      {file.string(), false},
      {link.string(), false},
      {"relative/folder", false},
      {"", false},
      {(scratch / "missing").string(), false},
  };
  if (root) cases.push_back({others.string(), false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(sdl::PrivateRuntimeFolder(c.folder.c_str()).has_value(), c.trusted);
  }
  EXPECT_FALSE(sdl::PrivateRuntimeFolder(nullptr));
}

}  // namespace
}  // namespace bj
