// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_clash.h"
#include "support/support_names.h"

#include <optional>
#include <vector>

#include "support/file_calls.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::support {
namespace {

// N_ only marks the text; Overwrites looks up its translation when the line is needed. Numbered
// arguments let a translation change their order.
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
  const std::optional<FileIdentity> opened = IdentityOfOpen(fd);
  if (!opened) return {};
  for (const NamedFile& input : inputs) {
    // `opened` holds a value here, so an input with no identity (an empty path, a missing file)
    // never compares equal.
    if (IdentityOf(input.path) == opened) return Overwrites(output, input);
  }
  return {};
}

std::string FileClash(std::span<const NamedFile> inputs, std::span<const NamedFile> outputs) {
  // Inputs first, then the outputs passed so far. The pointers go into the caller's spans, which
  // outlast this call.
  std::vector<std::pair<const NamedFile*, FileIdentity>> seen;
  for (const NamedFile& input : inputs) {
    if (const std::optional<FileIdentity> id = IdentityOf(input.path))
      seen.push_back({&input, *id});
  }
  // Counts the inputs that were found, not those given: with three given and one missing it is 2,
  // so entries 0 and 1 are inputs and later ones are outputs.
  const std::size_t input_count = seen.size();
  for (const NamedFile& output : outputs) {
    const std::optional<FileIdentity> id = IdentityOf(output.path);
    if (!id) continue;
    const bool device = IsDevice(output.path);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      // Two outputs may both be /dev/null, but a device that is also an input still clashes,
      // because the exemption starts at input_count.
      if (seen[i].second != *id || (device && i >= input_count)) continue;
      const NamedFile& other = *seen[i].first;
      if (i < input_count) return Overwrites(output, other);
      // TRANSLATORS: "--wav t.json and --trace t.json are the same file, ...".
      return Formatted(_("%1$s %2$s and %3$s %4$s are the same file, so nothing was started: "
                         "choose another name for one of them"),
                       output.option, Printable(output.path), other.option, Printable(other.path));
    }
    // Added only after the loop, so that an output is compared with earlier entries and not with
    // itself.
    seen.push_back({&output, *id});
  }
  return {};
}

}  // namespace bj::support
