// SPDX-License-Identifier: GPL-3.0-or-later
// The code of pictures. A byte that differs from the previous one, or that
// follows a finished run, is a literal, output once. A byte equal to the
// previous literal is output once more and is followed by a count n of
// further copies (n + 2 copies in all); the byte after the count is always
// a literal. There is no end marker: the consumer says when it is full, and
// that is asked after each literal and after each whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bj::disk {

// Runs the code over data. sink.Put(byte) takes each output byte;
// sink.Done() is asked after each literal and each whole run. Stops when
// Done() answers true or the data runs out. Returns the bytes used.
template <typename Sink>
std::size_t DecodePictureStream(std::span<const uint8_t> data, Sink& sink) {
  std::size_t s = 0;
  bool has_previous = false;
  uint8_t previous = 0;
  while (s < data.size()) {
    const uint8_t b = data[s++];
    if (has_previous && previous == b) {
      sink.Put(b);
      if (s >= data.size()) break;  // a run cut short by the end of the data
      const uint8_t n = data[s++];
      for (int i = 0; i < n; ++i) sink.Put(b);
      has_previous = false;
    } else {
      sink.Put(b);
      previous = b;
      has_previous = true;
    }
    if (sink.Done()) break;
  }
  return s;
}

// Decodes the first `frame` output bytes (a whole frame: 880) of a stream.
// Returns nullopt when the data ends before the frame is full. Output past
// the frame (the spill of a last run) is counted in spill.
struct DecodedPicture {
  std::vector<uint8_t> bytes;  // exactly frame bytes, column by column
  std::size_t used = 0;        // coded bytes read
  std::size_t spill = 0;       // output bytes past the frame
};
std::optional<DecodedPicture> DecodePictureBytes(std::span<const uint8_t> data,
                                                 std::size_t frame = 880);

// Codes a frame (its bytes column by column) so that it decodes to exactly
// these bytes, with no run passing the end.
std::vector<uint8_t> EncodePicture(std::span<const uint8_t> frame);

}  // namespace bj::disk
