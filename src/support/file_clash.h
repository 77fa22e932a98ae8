// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file the program is asked to write is one it reads (the disk
// image, a recording being replayed) or another of its outputs. Opening
// an output empties it, so the check comes before any output is opened.
// Files are compared by device and inode, so that another spelling of the
// path, a symbolic link or a hard link to the same file is caught too.
#pragma once

#include "support/support_names.h"

#include <span>
#include <string>

namespace bj::support {

struct NamedFile {
  std::string option;  // as the command line names it: "--disk"
  std::string path;    // empty: not given
};

// One line naming the first output that is an input or an earlier output;
// empty when every output is a file of its own (or does not exist yet).
std::string FileClash(std::span<const NamedFile> inputs, std::span<const NamedFile> outputs);

// The same line for an output already open as `fd` (not yet emptied) that
// is one of the inputs: the look at the file itself, after the open, which
// no link or rename made between the check by name and the open escapes.
std::string OpenedFileClash(int fd, std::span<const NamedFile> inputs, const NamedFile& output);

}  // namespace bj::support
