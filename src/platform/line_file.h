// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's line-by-line records (the trace, a recording of the
// keys) go: a file on the desktop, the page's memory in the browser.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace bj::platform {

// Takes one line, without its newline.
using LineOut = std::function<void(const std::string& line)>;

// A file written a line at a time. With flush_each, every line is handed
// to the system as it is written, so that a crash or a kill loses at most
// the line being written.
class LineFile {
 public:
  LineFile() = default;
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Creates or empties `path`; false when it cannot be written.
  bool Open(const std::string& path, bool flush_each);
  bool is_open() const { return file_ != nullptr; }
  // A LineOut into this file, which must outlive it.
  LineOut Out();
  // Closes the file; false when any write failed.
  bool Close();

 private:
  FILE* file_ = nullptr;
  bool flush_each_ = false;
  bool failed_ = false;
};

}  // namespace bj::platform
