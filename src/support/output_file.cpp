// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/output_file.h"
#include "support/translate.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace bj::platform {

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "wb");
  if (!file_) {
    NoteError();
    return;
  }
  struct stat opened {};
  regular_ = ::fstat(fileno(file_), &opened) == 0 && S_ISREG(opened.st_mode);
}

OutputFile::~OutputFile() {
  if (file_) Abandon();
}

void OutputFile::NoteError() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

bool OutputFile::Write(const void* bytes, std::size_t count) {
  if (!ok() || count == 0) return ok();
  errno = 0;
  if (std::fwrite(bytes, 1, count, file_) != count) NoteError();
  return ok();
}

bool OutputFile::Flush() {
  if (!ok()) return false;
  errno = 0;
  if (std::fflush(file_) != 0) NoteError();
  return ok();
}

bool OutputFile::Patch(long offset, const void* bytes, std::size_t count) {
  if (!ok()) return false;
  errno = 0;
  // What is buffered goes out first, so that its failure counts as one.
  if (std::fflush(file_) != 0) {
    NoteError();
    return false;
  }
  if (std::fseek(file_, offset, SEEK_SET) != 0) {
    std::clearerr(file_);
    return false;
  }
  const bool written = std::fwrite(bytes, 1, count, file_) == count;
  if (!written) NoteError();
  if (std::fseek(file_, 0, SEEK_END) != 0) NoteError();
  return ok();
}

bool OutputFile::Finish() {
  if (!file_) return false;
  errno = 0;
  if (std::ferror(file_)) NoteError();
  if (std::fflush(file_) != 0) NoteError();
  FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) NoteError();
  if (error_ != 0 && regular_) std::remove(path_.c_str());
  return error_ == 0;
}

void OutputFile::Abandon() {
  // A stream written by someone else (libpng) keeps its own error mark.
  if (file_ && std::ferror(file_)) NoteError();
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (error_ == 0) error_ = ECANCELED;
  if (regular_) std::remove(path_.c_str());
}

std::string OutputFile::Problem() const {
  // TRANSLATORS: %1$s is the file, %2$s the system's reason.
  return Formatted(_("cannot write %1$s: %2$s"), path_, std::strerror(error_ != 0 ? error_ : EIO));
}

}  // namespace bj::platform
