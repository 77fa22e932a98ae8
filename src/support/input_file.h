// SPDX-License-Identifier: GPL-3.0-or-later
// A file that the program reads (the data disk, a key script), opened only
// when it is a regular file. The check comes before the open and the open
// itself cannot block, so that a FIFO or a device given by mistake, or put
// in the image's place while the program runs, ends in a sentence rather
// than a wait for ever.
#pragma once

#include "support/support_names.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace bj::support {

class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Why it could not be opened, in a sentence naming the file.
  const std::string& problem() const { return problem_; }
  uint64_t size() const { return size_; }

  // Exactly `count` bytes from `offset`; false when they are not all there.
  bool ReadAt(uint64_t offset, uint8_t* buffer, std::size_t count) const;
  // The whole file.
  std::optional<std::string> ReadAll() const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  std::string problem_;
};

}  // namespace bj::support
