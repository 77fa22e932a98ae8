// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's line-by-line records (the trace, a recording of the
// keys) go: a file on the desktop, the page's memory in the browser.
#pragma once

#include <functional>
#include <string>

#include "support/output_file.h"
#include "support/support_names.h"

namespace bj::support {

// Takes one line, without its newline.
using LineOut = std::function<void(const std::string& line)>;

// Lines into `file`, which must outlive the LineOut. A failure stays marked
// in the file, for its owner to see at its next look (a throw here could
// come from a destructor). With flush_each, every line is handed to the
// system as it is written, so that a crash or a kill loses at most the line
// being written. `failed`, when given, is told once, at the line whose
// write failed, so that the failure can be said while the session runs.
inline LineOut LinesTo(OutputFile& file, bool flush_each = false,
                       std::function<void()> failed = {}) {
  return [&file, flush_each, failed = std::move(failed),
          told = false](const std::string& line) mutable {
    const std::string whole = line + "\n";
    if (file.Write(whole.data(), whole.size()) && flush_each) file.Flush();
    if (!file.ok() && failed && !told) {
      told = true;
      failed();
    }
  };
}

}  // namespace bj::support
