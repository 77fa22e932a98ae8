// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/file_calls.h"
#include "support/support_names.h"

namespace bj::support {

// O_NONBLOCK keeps the open from waiting and makes no difference to reads of a regular file; here
// it stays set on the descriptor, while OpenToWrite clears it again.
int OpenToRead(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

int OpenToWrite(const std::string& path, WriteOpening how) {
  // The mode counts only when this call creates the file: 0666 under a umask of 022 gives 0644.
  // With O_EXCL a link in the last place fails too, even one to nothing.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                            (how.new_file ? O_EXCL : 0) | (how.no_link ? O_NOFOLLOW : 0),
                        how.owner_only ? 0600 : 0666);
  if (fd < 0) return fd;
  // The umask takes bits away from 0600 but cannot widen it; a strict one
  // must not leave the owner unable to read the file back.
  if (how.owner_only) ::fchmod(fd, 0600);
  // Non-blocking was wanted for the open alone; the other status flags are read first so that they
  // are put back unchanged.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

long long ReadAt(int fd, void* buffer, std::size_t count, uint64_t offset) {
  // May return fewer bytes than asked before the end of the file, so callers loop.
  return ::pread(fd, buffer, count, static_cast<off_t>(offset));
}

bool NothingAt(const std::string& path) {
  struct stat look {};
  // ENOTDIR means that a parent in the path is no folder, so nothing can be below it. Other
  // errors, such as EACCES, prove nothing and give false.
  return ::lstat(path.c_str(), &look) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool LinkToNothing(const std::string& path) {
  struct stat look {};
  // lstat looks at the link itself and stat at its target. The second call reuses `look`, so the
  // link test has to come before it.
  return ::lstat(path.c_str(), &look) == 0 && S_ISLNK(look.st_mode) &&
         ::stat(path.c_str(), &look) != 0 && errno == ENOENT;
}

bool SomethingAt(const std::string& path) {
  struct stat look {};
  return ::lstat(path.c_str(), &look) == 0;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st {};
  // Inode numbers are unique only within one device, so the pair is needed.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

std::optional<FileIdentity> IdentityOfOpen(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

int AddName(const std::string& from, const std::string& to) {
  // The kernel checks for `to` and makes the name in one step, leaving no gap for another file to
  // take it.
  return ::link(from.c_str(), to.c_str());
}

bool IsDevice(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode));
}

}  // namespace bj::support
