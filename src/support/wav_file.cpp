// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wav_file.h"
#include "support/support_names.h"

#include <vector>

namespace bj::support {
namespace {

// Lowest byte first, as WAV stores its numbers.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

constexpr long kRiffSizeAt = 4;
// After the 12 bytes of RIFF and WAVE, the 24 of the fmt chunk and the 4 of the "data" tag.
constexpr long kDataSizeAt = 40;
// Sizes not yet known, as streaming writers leave them.
constexpr uint32_t kUnknownSize = 0xFFFF'FFFF;

}  // namespace

// Writes the whole 44-byte header at once, so that samples can follow directly; Finish later
// patches the two sizes in place.
WavWriter::WavWriter(std::string path, int sample_rate) : file_(std::move(path)) {
  std::vector<uint8_t> header;
  PutTag(header, "RIFF");
  Put32(header, kUnknownSize);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  Put32(header, 16);
  Put16(header, 1);  // PCM
  Put16(header, 1);  // mono
  Put32(header, static_cast<uint32_t>(sample_rate));
  // Bytes a second: two for each sample, so 44100 Hz gives 88200.
  Put32(header, static_cast<uint32_t>(sample_rate) * 2);
  Put16(header, 2);
  Put16(header, 16);
  PutTag(header, "data");
  Put32(header, kUnknownSize);
  file_.Write(header.data(), header.size());
}

bool WavWriter::Append(std::span<const int16_t> samples) {
  if (!ok()) return false;
  // Checked before anything of the block is written. Once too_long_ is set, ok() stays false, so
  // later calls to Append and Finish fail too.
  if (samples_ + samples.size() > kWavMostSamples) {
    too_long_ = true;
    file_.Abandon();
    return false;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  // The cast keeps the bits: -2 becomes 0xFFFE and goes out as FE FF.
  for (const int16_t s : samples) Put16(bytes, static_cast<uint16_t>(s));
  samples_ += samples.size();
  return file_.Write(bytes.data(), bytes.size());
}

bool WavWriter::Finish() {
  if (!ok()) {
    file_.Abandon();
    return false;
  }
  // Fits in 32 bits, even with the 36 added below, because Append holds samples_ to
  // kWavMostSamples.
  const auto data_bytes = static_cast<uint32_t>(samples_ * 2);
  std::vector<uint8_t> size;
  // The RIFF size leaves out its own first 8 bytes, so 36 of the header's 44 count: 1000 samples
  // give 2000 and 2036.
  Put32(size, 36 + data_bytes);
  Put32(size, data_bytes);
  if (file_.Patch(kRiffSizeAt, size.data(), 4)) file_.Patch(kDataSizeAt, size.data() + 4, 4);
  return file_.Finish();
}

std::string WavWriter::Problem() const {
  // Asked first, since the length limit is kept here and not by file_.
  if (too_long_)
    return "cannot write " + file_.path() + ": the sound passed the 4 GiB a WAV file holds";
  return file_.Problem();
}

}  // namespace bj::support
