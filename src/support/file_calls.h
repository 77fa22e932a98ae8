// SPDX-License-Identifier: GPL-3.0-or-later
// The few file calls whose form differs between POSIX and Windows, each
// system's in a file of its own (file_calls_posix.cpp,
// file_calls_windows.cpp). The descriptors are the C library's.
#pragma once

#include "support/support_names.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace bj::support {

// Opens `path` to read, never waiting on a pipe, not inherited by a child
// and never taking a terminal: a descriptor, or -1 with errno set.
int OpenToRead(const std::string& path);

// Opens `path` to write, creating it, as OpenToRead: a pipe that nothing
// reads fails at once with ENXIO; once open, writes wait as usual. What is
// there is kept (not emptied).
struct WriteOpening {
  bool new_file = false;    // fails with EEXIST when something is there
  bool no_link = false;     // fails with ELOOP on a symbolic link
  bool owner_only = false;  // read and written by its owner only, whatever the umask
};
int OpenToWrite(const std::string& path, WriteOpening how);

// Reads up to `count` bytes at `offset` without moving a shared position:
// how many, 0 at the end, or -1 with errno set.
long long ReadAt(int fd, void* buffer, std::size_t count, uint64_t offset);

// Surely nothing is at `path`, not even a link to nothing (a name that
// cannot be looked at may hold something).
bool NothingAt(const std::string& path);
// A symbolic link whose target is not there.
bool LinkToNothing(const std::string& path);
// Something (a link to nothing too) is seen at `path`: false also when it
// cannot be looked at.
bool SomethingAt(const std::string& path);

// What tells one file from every other (through links): the same for two
// names of one file, nothing for a name with no file.
struct FileIdentity {
  uint64_t volume;
  uint64_t file;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path);
std::optional<FileIdentity> IdentityOfOpen(int fd);

// Gives the file `from` names the name `to` as well, never over whatever
// is there already (then -1 with errno EEXIST): 0, or -1 with errno set.
// The caller then removes `from`. (Windows moves the name: not every
// volume there can give a file two.)
int AddName(const std::string& from, const std::string& to);

// A device (a null device, a terminal) that any number of outputs may share.
bool IsDevice(const std::string& path);

}  // namespace bj::support
