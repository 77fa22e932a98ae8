// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/picture_codec.h"

namespace bj::disk {
namespace {

// Decodes a coded picture into a byte vector and codes a frame back. The sink gathers output until
// the frame is full; because Done is asked only after a whole run, it can hold more than the
// frame, and DecodePictureBytes counts and trims that excess.
struct CollectSink {
  std::size_t frame;
  std::vector<uint8_t> out;
  void Put(uint8_t b) { out.push_back(b); }
  bool Done() const { return out.size() >= frame; }
};

}  // namespace

std::optional<DecodedPicture> DecodePictureBytes(std::span<const uint8_t> data, std::size_t frame) {
  CollectSink sink{frame, {}};
  const std::size_t used = DecodePictureStream(data, sink);
  if (sink.out.size() < frame) return std::nullopt;
  DecodedPicture result;
  result.spill = sink.out.size() - frame;
  sink.out.resize(frame);
  result.bytes = std::move(sink.out);
  result.used = used;
  return result;
}

std::vector<uint8_t> EncodePicture(std::span<const uint8_t> frame) {
  std::vector<uint8_t> out;
  std::size_t i = 0;
  while (i < frame.size()) {
    const uint8_t b = frame[i];
    std::size_t run = 1;
    while (i + run < frame.size() && frame[i + run] == b && run < 257) ++run;
    if (run == 1) {
      out.push_back(b);
    } else {
      out.push_back(b);
      out.push_back(b);
      // A run of 5 is coded b, b, 3. The limit of 257 keeps this count within 255, and a run of 2
      // still needs its count of 0.
      out.push_back(static_cast<uint8_t>(run - 2));
    }
    i += run;
  }
  return out;
}

}  // namespace bj::disk
