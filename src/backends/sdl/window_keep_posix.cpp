// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures folder as the desktop names it, and printing through lp.
#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/window_keep_system.h"
#include "support/png_file.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

std::string Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return "";
}

// What `xdg-user-dir PICTURES` says; empty when it says nothing of use
// (it gives the home itself when no pictures folder is set).
std::string AskedPicturesFolder(const std::string& home) {
  FILE* answer = ::popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (!answer) return "";
  std::string folder;
  char chunk[512];
  while (std::fgets(chunk, sizeof chunk, answer)) folder += chunk;
  ::pclose(answer);
  while (!folder.empty() && (folder.back() == '\n' || folder.back() == '/')) folder.pop_back();
  if (folder.empty() || folder.front() != '/' || folder == home) return "";
  return folder;
}

// `name` on $PATH, as execv wants it; empty when there is none.
std::string OnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    const std::string candidate = std::string(folder) + "/" + std::string(name);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// Starts `argv` with `input` as its standard input and its standard
// output dropped, without waiting for it: a printer that takes its time
// never holds up the window. The program is handed to init at once.
bool StartAside(const std::vector<std::string>& argv, int input) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(input, 0);
      if (quiet >= 0) ::dup2(quiet, 1);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string UserPicturesFolder() {
  const std::string home = Home();
  std::string pictures = AskedPicturesFolder(home);
  if (pictures.empty()) pictures = home + "/Pictures";
  return pictures;
}

WindowKeep::Said PrintPicture(const uint8_t* video) {
  const std::string lp = OnPath("lp");
  if (lp.empty()) {
    return {_("the picture is not printed: there is no printing here (the lp command)"), true};
  }
  FILE* png = std::tmpfile();
  bool sent = png && WritePngStream(png, KeptPicture(video), kPalette) && std::fflush(png) == 0 &&
              ::lseek(fileno(png), 0, SEEK_SET) == 0;
  sent = sent && StartAside({lp, "-t", "Bramblejoy", "-o", "fit-to-page"}, fileno(png));
  if (png) std::fclose(png);
  if (!sent) return {_("the picture is not printed: it could not be handed to lp"), true};
  return {_("picture sent to the printer"), false};
}

}  // namespace bj::sdl
