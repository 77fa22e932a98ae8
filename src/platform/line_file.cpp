// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/line_file.h"

namespace bj::platform {

// Writes lines through a sink tied to this object and remembers a failed write until the next
// Open, so that one check at Close covers the whole file.
LineFile::~LineFile() {
  Close();
}

bool LineFile::Open(const std::string& path, bool flush_each) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  flush_each_ = flush_each;
  failed_ = false;
  return file_ != nullptr;
}

LineOut LineFile::Out() {
  return [this](const std::string& line) {
    // Looked up at each call, so a line sent before Open or after Close is dropped.
    if (!file_) return;
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
        (flush_each_ && std::fflush(file_) != 0)) {
      failed_ = true;
    }
  };
}

bool LineFile::Close() {
  if (!file_) return !failed_;
  // Buffered text may reach the disk only here, so a full disk can first show as a failed close.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace bj::platform
