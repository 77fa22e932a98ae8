// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 melodies and the two answer jingles, as the one TuneData stream.
//
// Each tune is written as text, a note per word: the note's name and octave
// (C4 is middle C; # and b for sharp and flat) followed by its value:
// h half, q quarter, e eighth, s sixteenth, a dot for dotted. "|" marks a
// bar and is skipped. A quarter lasts 8 units (about 160 ms), so the values
// are the DurationTable entries 16, 8, 4, 2, 12 and 6; the names are those of
// FrequencyTable, G3 (note 1) to G5 (note 25). The text is turned into the
// byte stream while compiling; a misspelt note stops the build.
#include <array>
#include <string_view>

#include "sound/tunes.h"

namespace bj {
namespace {

// clang-format off
constexpr std::array<std::string_view, 26> kMelodies = {
    // 0: Skipping Along
    "G4e | C5q E5e D5e C5q G4q | A4q C5e A4e G4h | F4q A4e F4e E4q G4q | D4q B3q C4h",
    // 1: Alouette (traditional)
    "F4q. G4e A4q A4q | G4e F4e G4e A4e F4q C4q | F4q. G4e A4h | G4e F4e G4e A4e F4h",
    // 2: London Bridge (traditional)
    "G4q. A4e G4q F4q | E4q F4q G4h | D4q E4q F4h | E4q F4q G4h | G4q. A4e G4q F4q | "
    "E4q F4q G4h | D4q G4q E4q C4h",
    // 3: Twinkle, Twinkle, Little Star (traditional)
    "G4q G4q D5q D5q | E5q E5q D5h | C5q C5q B4q B4q | A4q A4q G4h",
    // 4: Haenschen klein (traditional)
    "C5q A4q A4h | Bb4q G4q G4h | F4q G4q A4q Bb4q | C5q C5q C5h",
    // 5: Morning Bells
    "A3q C#4q E4h | A4q E4q C#4h | D4q F#4q E4h | C#4q B3q A3h",
    // 6: Pop Goes the Weasel (traditional)
    "G4q G4e A4q A4e | B4e D5e B4e G4q. | G4q G4e A4q A4e | B4q A4e G4q. | "
    "G4q G4e A4q A4e | B4e D5e B4e G4q. | E5q. A4q C5e | B4q A4e G4q",
    // 7: Hopscotch
    "D4q | G4e A4e B4e G4e D5q B4q | C5q A4q F#4q D4q | G4e A4e B4e G4e D5q G5q | "
    "E5q C5q A4h | B4h C5q A4q | D5q. C5e B4q A4q | G4q D4q G4h",
    // 8: This Old Man (traditional)
    "D5q B4q D5h | D5q B4q D5h | E5q D5q C5q B4q | A4e B4e C5h D5q | G4q G4e G4e G4h | "
    "G4e A4e B4e C5e D5h | D5q A4q A4e C5e B4e A4e | G4h",
    // 9: Up and Down the Stairs
    "Bb4e | Eb5e D5e C5e Bb4e Ab4e G4e F4e Eb4e | F4e G4e Ab4e Bb4e C5q Bb4q | "
    "Eb5e D5e C5e Bb4e Ab4e G4e F4e Bb4e | G4h Eb4h",
    // 10: Jingle Bells, the chorus (traditional)
    "A4q A4q A4h | A4q A4q A4h | A4q C5q F4q. G4e | A4h | Bb4q Bb4q Bb4q. Bb4e | "
    "Bb4q A4q A4q A4q | C5q C5q Bb4q G4q | F4h",
    // 11: Little Jig
    "D4q F#4e A4q F#4e | G4q B4e D5q B4e | A4q F#4e E4q G4e | F#4q E4e D4q.",
    // 12: Marching Band
    "G3q | C4q. D4e E4q C4q | G4q. A4e G4q E4q | F4q. E4e D4q G3q | C4q E4q G4q C5q | "
    "A4q B4q C5h",
    // 13: Hop, Hop
    "Bb3q Bb4q A4q F4q | G4e A4e Bb4e G4e F4q D4q | Eb4q C5q Bb4q G4q | F4s G4s F4e Bb4h",
    // 14: Sunny Day
    "F4q A4q C5q A4q | Bb4q. A4e G4h | G4q Bb4q D5q Bb4q | C5q. Bb4e A4h | "
    "F5q E5q D5q C5q | Bb4q A4q G4q E4q | F4h",
    // 15: Au clair de la lune, high and low (traditional)
    "C4q C4q C4q D4q | E4h D4h | C4q E4q D4q D4q | C4h | C5q C5q C5q D5q | E5h D5h | "
    "C5q E5q D5q D5q | C5h",
    // 16: Clap Your Hands
    "E4q | A4q A4e B4e C#5q A4q | D5e C#5e B4e A4e B4h | B4q B4e C#5e D5q B4q | "
    "C#5q B4q A4q G#4q | A4h",
    // 17: Busy Bee
    "A4e F#4e A4e F#4e A4e D5e C#5e B4e | G4e E4e G4e E4e G4e C#5e B4e A4e | "
    "F#4e A4e D5e F#5e E5e D5e C#5q | E5q D5h",
    // 18: Galloping Pony
    "A4e. E4s A4e. C#5s | E5q C#5q | B4e. G#4s E4e. G#4s | B4q E4q | C#5q. B4e G#4e A4h",
    // 19: Yankee Doodle (traditional)
    "G4q G4q A4q B4q | G4q B4q A4q D4q | G4q G4q A4q B4q | G4h F#4h | G4q G4q A4q B4q | "
    "C5q B4q A4q G4q | F#4q D4q E4q F#4q | G4q G4h",
    // 20: Merry-Go-Round
    "Bb3q D4q F4q | Bb4q A4e G4e F4q | G4q Eb4q G4q | F4h D4q | Eb4q G4q Bb4q | "
    "D5q C5e Bb4e A4q | Bb4e A4e G4q A4q | F4q Bb4h",
    // 21: Frere Jacques (traditional)
    "F4q G4q A4q F4q | F4q G4q A4q F4q | A4q Bb4q C5h | A4q Bb4q C5h | "
    "C5e D5e C5e Bb4e A4q F4q | F4q C4q F4h",
    // 22: The Parade
    "A3e | D4q F#4q A4h | D5h A4h | B4q C#5q D5h | A4h F#4h | G4q B4q E5h | D5h C#5h | "
    "B4q C#5q D5q E5q | D5h",
    // 23: Mary Had a Little Lamb (traditional)
    "F#4q E4q D4q E4q | F#4q F#4q F#4q | E4q E4q E4q | F#4q A4q A4q | F#4q E4q D4q E4q | "
    "F#4q F#4q F#4q F#4q | E4q E4q F#4q E4q | D4h",
    // 24: Bouncing Ball
    "F4e A4e C5e A4e F4e A4e C5e F5e | D5e C5e Bb4e A4e G4q C5q | A4e G4e F4e G4e A4q | "
    "C5h F4h",
    // 25: Cuckoo Calls
    "C5q A4q C5q A4q | D5e E5e F5q C5q A4q | Bb4q G4q C5e Bb4e G4q | F4h",
};

constexpr std::array<std::string_view, 2> kJingles = {
    // 26: right answer, a rising fourth
    "G4e C5q.",
    // 27: wrong answer, a falling semitone
    "B3e Bb3q.",
};
// clang-format on

constexpr uint8_t kEnd = 0xFF;

struct ParsedNote {
  uint8_t note = 0;      // index into FrequencyTable
  uint8_t duration = 0;  // index into DurationTable
};

constexpr char At(std::string_view text, std::size_t at) {
  return at < text.size() ? text[at] : '\0';
}

// The duration index of a note value: h, q, e, s, dotted q and dotted e.
constexpr uint8_t DurationIndex(char value, bool dotted) {
  if (!dotted) {
    switch (value) {
      case 'h':
        return 0;  // 16 units
      case 'q':
        return 1;  // 8
      case 'e':
        return 2;  // 4
      case 's':
        return 3;  // 2
    }
  } else {
    switch (value) {
      case 'q':
        return 5;  // 12
      case 'e':
        return 6;  // 6
    }
  }
  throw "a note value is h, q, e, s, q. or e.";
}

// Reads the note word at text[at...] and moves `at` past it and the spaces
// and bar lines that follow. Throwing here fails the build.
constexpr ParsedNote ParseNote(std::string_view text, std::size_t& at) {
  constexpr std::string_view kLetters = "CDEFGAB";
  constexpr int kSemitone[] = {0, 2, 4, 5, 7, 9, 11};
  const std::size_t letter = kLetters.find(At(text, at++));
  if (letter == std::string_view::npos) throw "a note starts with a letter C..B";
  int semitone = kSemitone[letter];
  if (At(text, at) == '#' || At(text, at) == 'b') semitone += At(text, at++) == '#' ? 1 : -1;
  const char octave = At(text, at++);
  if (octave < '0' || octave > '9') throw "a note name ends with its octave";
  // G3 is FrequencyTable entry 1; each entry is one semitone up.
  const int index = (octave - '0') * 12 + semitone - (3 * 12 + 7) + 1;
  if (index < 1 || index > 25) throw "the tunes keep to G3..G5";
  const char value = At(text, at++);
  const bool dotted = At(text, at) == '.';
  if (dotted) ++at;
  const ParsedNote parsed{static_cast<uint8_t>(index), DurationIndex(value, dotted)};
  while (At(text, at) == ' ' || At(text, at) == '|') ++at;
  return parsed;
}

constexpr std::size_t CountNotes(std::string_view text) {
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ParseNote(text, at);
    ++count;
  }
  return count;
}

template <std::size_t N>
constexpr std::size_t StreamBytes(const std::array<std::string_view, N>& tunes) {
  std::size_t bytes = 0;
  for (const std::string_view tune : tunes) bytes += 2 * CountNotes(tune) + 1;
  return bytes;
}

constexpr std::size_t kStreamBytes = 1 + StreamBytes(kMelodies) + StreamBytes(kJingles);

template <std::size_t N>
constexpr void AppendTunes(const std::array<std::string_view, N>& tunes,
                           std::array<uint8_t, kStreamBytes>& out, std::size_t& at) {
  for (const std::string_view tune : tunes) {
    std::size_t pos = 0;
    while (pos < tune.size()) {
      const ParsedNote parsed = ParseNote(tune, pos);
      out[at++] = parsed.note;
      out[at++] = parsed.duration;
    }
    out[at++] = kEnd;
  }
}

constexpr std::array<uint8_t, kStreamBytes> BuildTuneData() {
  std::array<uint8_t, kStreamBytes> out{};
  std::size_t at = 0;
  out[at++] = kEnd;
  AppendTunes(kMelodies, out, at);
  AppendTunes(kJingles, out, at);
  return out;
}

constexpr std::array<uint8_t, kStreamBytes> kTuneData = BuildTuneData();

}  // namespace

std::span<const uint8_t> TuneData() {
  return kTuneData;
}

}  // namespace bj
