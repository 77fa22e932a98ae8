// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav_file.h"

#include <cstdio>
#include <memory>

namespace bj::platform {
namespace {

// Builds a 44-byte WAV header in memory, then writes it and the samples in two steps. Put16 and
// Put32 append numbers low byte first, as the format wants, whatever the byte order of the host.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sample_rate) {
  std::vector<uint8_t> header;
  const auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
  for (char c : std::string("RIFF")) header.push_back(static_cast<uint8_t>(c));
  // This size leaves out the file's first 8 bytes: 100 samples make 200 data bytes, a file of 244
  // and a value of 236.
  Put32(header, 36 + data_bytes);
  for (char c : std::string("WAVEfmt ")) header.push_back(static_cast<uint8_t>(c));
  Put32(header, 16);
  Put16(header, 1);  // PCM
  Put16(header, 1);  // mono
  Put32(header, static_cast<uint32_t>(sample_rate));
  // Bytes per second, at two bytes a sample: 44100 gives 88200.
  Put32(header, static_cast<uint32_t>(sample_rate) * 2);
  Put16(header, 2);
  Put16(header, 16);
  for (char c : std::string("data")) header.push_back(static_cast<uint8_t>(c));
  Put32(header, data_bytes);
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) return false;
  // The samples join the header's vector after the header is written, so the second write starts
  // 44 bytes in.
  for (const int16_t s : samples) Put16(header, static_cast<uint16_t>(s));
  const std::size_t body = header.size() - 44;
  return std::fwrite(header.data() + 44, 1, body, file.get()) == body;
}

}  // namespace bj::platform
