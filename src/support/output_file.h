// SPDX-License-Identifier: GPL-3.0-or-later
// A file that the program writes (a trace, a screenshot, a WAV file).
// Every write and the close are checked; a file that could not be written
// whole is removed rather than left half written, so that nothing is ever
// reported as written that is not. Only a regular file is removed: a
// device such as /dev/null or /dev/full stays. A record written line by
// line (a recording of keys) may instead keep what it wrote whole.
// The open never blocks: a pipe that nothing reads is refused at once.
// Only a regular file is emptied on opening; a device or a pipe is
// written as it is.
#pragma once

#include "support/support_names.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace bj::support {

// Thrown through the program when an output file fails while it runs, so
// that the run ends at once rather than carrying on with its output lost.
struct OutputFailed {
  std::string problem;  // one line, from OutputFile::Problem
};

class OutputFile {
 public:
  // How the file is made: over whatever has the name (a user's --trace
  // into a pipe or /dev/null included), or as a new file, never over a
  // file or a link that is there already: one for all to read (as the
  // umask allows) or one the user alone reads and writes (0600 whatever
  // the umask).
  enum class Creation { kReplace, kNew, kNewPrivate };
  // kRefuse: a final symbolic link is not followed, and the open fails
  // (a report must not write through a link planted in its place).
  enum class FinalLink { kFollow, kRefuse };
  // Looks at the opened file before it is emptied: a line (why it must
  // not be written, such as OpenedFileClash's) leaves it as it was, closed,
  // and is the Problem.
  using OpenCheck = std::function<std::string(int fd)>;
  explicit OutputFile(std::string path, Creation creation = Creation::kReplace,
                      FinalLink link = FinalLink::kFollow, const OpenCheck& check = {});
  // Not finished: closed and removed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Open, and no write has failed so far.
  bool ok() const { return file_ && error_ == 0; }
  // For writers that want a stream (libpng); check ok() after them.
  FILE* stream() const { return file_; }
  const std::string& path() const { return path_; }

  bool Write(const void* bytes, std::size_t count);
  // Hands what is written so far to the system.
  bool Flush();
  // Puts `bytes` at `offset` and goes back to the end (a header filled in
  // at the close). False where the file cannot seek, as a pipe cannot.
  bool Patch(long offset, const void* bytes, std::size_t count);
  // Flushes and closes; true when every byte reached the file. On failure
  // the file is removed.
  bool Finish();
  // Gives up on the file: closes and removes it.
  void Abandon();
  // On a failure, the file is cut back to what the last good Flush
  // handed over (whole lines, when the writer flushes after each) and
  // kept, rather than removed; a finished file is still reported failed.
  void KeepFlushedOnFailure() { keep_flushed_ = true; }

  // A new file not made because the name was taken.
  bool NameTaken() const { return !file_ && error_ == EEXIST; }

  // "cannot write PATH: REASON", for the last failure.
  std::string Problem() const;

 private:
  void NoteError();
  // Closes the stream; a failed regular file is removed or cut back.
  void CloseAfter();
  std::string path_;
  FILE* file_ = nullptr;
  bool regular_ = false;  // removed on failure only then
  int error_ = 0;         // the first errno of a failure
  bool unread_pipe_ = false;
  bool final_link_ = false;  // refused: the path is a symbolic link
  std::string refused_;      // the OpenCheck's line
  bool keep_flushed_ = false;
  uint64_t written_ = 0;  // bytes handed to the stream
  uint64_t flushed_ = 0;  // of them, bytes the system took at the last Flush
};

}  // namespace bj::support
