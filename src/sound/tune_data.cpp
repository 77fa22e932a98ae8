// Placeholder melodies: one note each, until the real ones are written.
#include <array>

#include "sound/tunes.h"

namespace bj {
namespace {

constexpr std::array<uint8_t, 1 + 26 * 3 + 2 * 5> MakeData() {
  std::array<uint8_t, 1 + 26 * 3 + 2 * 5> d{};
  std::size_t i = 0;
  d[i++] = 0xFF;
  for (int t = 0; t < 26; ++t) {
    d[i++] = static_cast<uint8_t>(1 + t % 25);
    d[i++] = 2;
    d[i++] = 0xFF;
  }
  const uint8_t jingles[] = {13, 2, 18, 5, 0xFF, 5, 2, 4, 5, 0xFF};
  for (uint8_t b : jingles) d[i++] = b;
  return d;
}

constexpr auto kTuneData = MakeData();

}  // namespace

std::span<const uint8_t> TuneData() { return kTuneData; }

}  // namespace bj
