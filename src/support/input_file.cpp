// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/input_file.h"
#include "support/file_calls.h"
#include "support/support_names.h"
#include "support/translate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace bj::support {
namespace {

std::string NotAFile(const std::string& path, mode_t mode) {
  if (S_ISDIR(mode)) return Formatted(_("%s is a folder, not a file"), path);
  if (S_ISFIFO(mode)) return Formatted(_("%s is a pipe, not a file"), path);
  return Formatted(_("%s is a device or other special file, not a file"), path);
}

std::string CannotRead(const std::string& path) {
  return Formatted(_("cannot read %s (check its permissions)"), path);
}

}  // namespace

InputFile::InputFile(const std::string& path) {
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    // EACCES means that a folder on the way may not be searched, so the file may well exist; other
    // failures are told as a missing file.
    problem_ = errno == EACCES ? CannotRead(path) : Formatted(_("there is no file %s"), path);
    return;
  }
  if (!S_ISREG(before.st_mode)) {
    problem_ = NotAFile(path, before.st_mode);
    return;
  }
  // Not blocking even if a pipe took the file's place since the look.
  fd_ = OpenToRead(path);
  struct stat opened {};
  // The name may lead to another file by now, so type and size come from the descriptor. The fstat
  // is skipped when the open failed.
  if (fd_ < 0 || ::fstat(fd_, &opened) != 0) {
    problem_ = CannotRead(path);
  } else if (!S_ISREG(opened.st_mode)) {
    problem_ = NotAFile(path, opened.st_mode);
  } else {
    size_ = static_cast<uint64_t>(opened.st_size);
    return;
  }
  // Only the failures get here, as success has returned. Resetting fd_ keeps ok() false and stops
  // the destructor from closing the descriptor again.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::ReadAt(uint64_t offset, uint8_t* buffer, std::size_t count) const {
  if (fd_ < 0) return false;
  std::size_t done = 0;
  while (done < count) {
    // The qualified name picks the free function, not this method. A short read goes on where it
    // stopped: with 1000 of 4096 bytes in, the next call asks for 3096 at offset + 1000.
    const long long n = support::ReadAt(fd_, buffer + done, count - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the file before `count` bytes; the buffer may then be partly filled.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> InputFile::ReadAll() const {
  if (fd_ < 0) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (uint64_t offset = 0;;) {
    // Reads until the end rather than up to size_, so bytes added since the open are included. An
    // empty file gives an empty string; nullopt means a failure.
    const long long n = support::ReadAt(fd_, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
    offset += static_cast<uint64_t>(n);
  }
}

}  // namespace bj::support
