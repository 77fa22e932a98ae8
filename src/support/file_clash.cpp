// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_clash.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "support/printable.h"
#include "support/translate.h"

namespace bj::platform {
namespace {

struct FileId {
  dev_t device;
  ino_t inode;
  bool operator==(const FileId&) const = default;
};

// Through links; nothing for a file that is not there (yet).
std::optional<FileId> IdOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

// A device such as /dev/null or /dev/full may take every output at once.
bool Shareable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode));
}

constexpr const char* kOverwrite =
    // TRANSLATORS: "--trace mine.img would overwrite --disk mine.img, ...".
    N_("%1$s %2$s would overwrite %3$s %4$s, which the program reads, so nothing was started: "
       "choose another file name");

std::string Overwrites(const NamedFile& output, const NamedFile& input) {
  return Formatted(_(kOverwrite), output.option, Printable(output.path), input.option,
                   Printable(input.path));
}

}  // namespace

std::string OpenedFileClash(int fd, std::span<const NamedFile> inputs, const NamedFile& output) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  for (const NamedFile& input : inputs) {
    if (IdOf(input.path) == FileId{st.st_dev, st.st_ino}) return Overwrites(output, input);
  }
  return {};
}

std::string FileClash(std::span<const NamedFile> inputs, std::span<const NamedFile> outputs) {
  std::vector<std::pair<const NamedFile*, FileId>> seen;
  for (const NamedFile& input : inputs) {
    if (const std::optional<FileId> id = IdOf(input.path)) seen.push_back({&input, *id});
  }
  const std::size_t input_count = seen.size();
  for (const NamedFile& output : outputs) {
    const std::optional<FileId> id = IdOf(output.path);
    if (!id) continue;
    const bool device = Shareable(output.path);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i].second != *id || (device && i >= input_count)) continue;
      const NamedFile& other = *seen[i].first;
      if (i < input_count) return Overwrites(output, other);
      // TRANSLATORS: "--wav t.json and --trace t.json are the same file, ...".
      return Formatted(_("%1$s %2$s and %3$s %4$s are the same file, so nothing was started: "
                         "choose another name for one of them"),
                       output.option, Printable(output.path), other.option, Printable(other.path));
    }
    seen.push_back({&output, *id});
  }
  return {};
}

}  // namespace bj::platform
