// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no pipes to wait on at open, no terminals to take and no
// inode numbers: descriptors are opened in binary and not inherited, and a
// file is told apart by its volume's serial number and its file index.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "support/file_calls.h"
#include "support/support_names.h"

namespace bj::support {
namespace {

// A handle on whatever is at `path` (a folder too), for its attributes only.
HANDLE LookAt(const std::string& path) {
  return ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

int OpenToRead(const std::string& path) {
  return ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// A file's permissions there are its folder's: owner_only is the folder's
// to give, and the C library follows no links of its own.
int OpenToWrite(const std::string& path, WriteOpening how) {
  return ::_open(path.c_str(),
                 _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (how.new_file ? _O_EXCL : 0),
                 _S_IREAD | _S_IWRITE);
}

long long ReadAt(int fd, void* buffer, std::size_t count, uint64_t offset) {
  const HANDLE file = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD done = 0;
  const DWORD asked = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
  if (::ReadFile(file, buffer, asked, &done, &at)) return done;
  if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
  errno = EIO;
  return -1;
}

bool NothingAt(const std::string& path) {
  if (::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD why = ::GetLastError();
  return why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND;
}

// Links are rare there and a program's settings never one: a file that
// cannot be read says its own reason.
bool LinkToNothing(const std::string&) {
  return false;
}

bool SomethingAt(const std::string& path) {
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<FileIdentity> IdentityOfHandle(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const HANDLE file = LookAt(path);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOfHandle(file);
  ::CloseHandle(file);
  return identity;
}

std::optional<FileIdentity> IdentityOfOpen(int fd) {
  const HANDLE file = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  return IdentityOfHandle(file);
}

int AddName(const std::string& from, const std::string& to) {
  // Without MOVEFILE_REPLACE_EXISTING, a name that is taken stays its file's.
  if (::MoveFileExA(from.c_str(), to.c_str(), 0)) return 0;
  const DWORD why = ::GetLastError();
  errno = why == ERROR_ALREADY_EXISTS || why == ERROR_FILE_EXISTS ? EEXIST
          : why == ERROR_ACCESS_DENIED                            ? EACCES
                                                                  : EIO;
  return -1;
}

bool IsDevice(const std::string& path) {
  const HANDLE file = LookAt(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool device = ::GetFileType(file) == FILE_TYPE_CHAR;
  ::CloseHandle(file);
  return device;
}

}  // namespace bj::support
