// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"
#include "support/every_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bj::fuzz {

// Builds zero-filled disk images around fuzz input, runs a machine on them that quits at the first
// disk prompt, and aborts with a message on failure.
void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
  // abort need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  std::abort();
}

void Place(Bytes& image, std::size_t at, Input bytes, std::size_t length) {
  const std::size_t n = std::min({bytes.size(), length, image.size() - std::min(at, image.size())});
  std::copy_n(bytes.begin(), n, image.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes ImageWith(std::size_t at, Input bytes, std::size_t length) {
  Bytes image(disk::kImageBytes, 0);
  // A 100-byte input at 512 fills bytes 512 to 611.
  Place(image, at, bytes, length);
  return image;
}

BoundedMachine::BoundedMachine(Bytes image) : m(std::move(image)) {
  m.HearInstead(nullptr);
  prompt_watch_ = m.Watching([this](platform::Pc&) {
    if (m.program->disk_prompts > 0) throw platform::QuitRequested{};
  });
}

}  // namespace bj::fuzz
