// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/output_file.h"
#include "support/support_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/file_calls.h"
#include "support/translate.h"

namespace bj::support {

OutputFile::OutputFile(std::string path, Creation creation, FinalLink link, const OpenCheck& check)
    : path_(std::move(path)) {
  // Not blocking on a pipe with no reader (which would wait for one for
  // ever); once open, writes wait for the reader as usual. Not emptied
  // yet: only a regular file is, once it is known to be one.
  const bool private_new = creation == Creation::kNewPrivate;
  const bool new_file = creation != Creation::kReplace;
  const bool no_link = new_file || link == FinalLink::kRefuse;
  const int fd =
      OpenToWrite(path_, {.new_file = new_file, .no_link = no_link, .owner_only = private_new});
  if (fd < 0) {
    unread_pipe_ = errno == ENXIO;
    final_link_ = errno == ELOOP && link == FinalLink::kRefuse;
    NoteError();
    return;
  }
  if (check) refused_ = check(fd);
  if (!refused_.empty()) {
    error_ = EPERM;
    ::close(fd);
    return;
  }
  struct stat opened {};
  regular_ = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  if (regular_ && ::ftruncate(fd, 0) != 0) {
    NoteError();
    ::close(fd);
    return;
  }
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    NoteError();
    ::close(fd);
    return;
  }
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
  if (ok()) written_ += count;
  return ok();
}

bool OutputFile::Flush() {
  if (!ok()) return false;
  errno = 0;
  if (std::fflush(file_) != 0) NoteError();
  if (ok()) flushed_ = written_;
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

void OutputFile::CloseAfter() {
  FILE* file = file_;
  file_ = nullptr;
  // Kept open past the stream's close, to cut the file back after what
  // the close itself may still have written.
  const int fd = keep_flushed_ && regular_ ? ::dup(fileno(file)) : -1;
  if (std::fclose(file) != 0) NoteError();
  if (error_ != 0 && regular_) {
    if (!keep_flushed_ || fd < 0) {
      std::remove(path_.c_str());
    } else if (::ftruncate(fd, static_cast<off_t>(flushed_)) != 0) {
      std::remove(path_.c_str());
    }
  }
  if (fd >= 0) ::close(fd);
}

bool OutputFile::Finish() {
  if (!file_) return false;
  errno = 0;
  if (std::ferror(file_)) NoteError();
  if (error_ == 0 && std::fflush(file_) != 0) NoteError();
  if (error_ == 0) flushed_ = written_;
  CloseAfter();
  return error_ == 0;
}

void OutputFile::Abandon() {
  // A stream written by someone else (libpng) keeps its own error mark.
  if (file_ && std::ferror(file_)) NoteError();
  if (error_ == 0) error_ = ECANCELED;
  if (file_) CloseAfter();
  if (!keep_flushed_ && regular_) std::remove(path_.c_str());
}

std::string OutputFile::Problem() const {
  if (!refused_.empty()) return refused_;
  // TRANSLATORS: %1$s is the file, %2$s the system's reason.
  return Formatted(_("cannot write %1$s: %2$s"), path_,
                   unread_pipe_  ? _("it is a pipe that nothing is reading")
                   : final_link_ ? _("it is a symbolic link; name the file itself")
                                 : std::strerror(error_ != 0 ? error_ : EIO));
}

}  // namespace bj::support
