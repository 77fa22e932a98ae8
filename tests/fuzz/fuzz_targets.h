// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets: everything that reads the data disk, each fed one
// input as libFuzzer hands it over. The same functions replay saved inputs
// in plain tests, so that a case once found stays found.
//
// A target stops the process (std::abort, after saying why) when the
// program breaks a promise it keeps even on a hostile disk; the
// sanitizers stop it on any read or write outside a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace bj::fuzz {

using Input = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

struct Target {
  std::string_view name;
  // Runs one input.
  void (*run)(Input input);
  // The longest input that means anything to it.
  std::size_t maxLength;
  // Inputs cut from a good image: the pieces this target reads.
  std::vector<Bytes> (*seeds)(Input image);
};

// scene:    [scene number][the coded sector]: DecodeScene on the bytes as
//           they are, then ShowScene and RedrawScene through a program.
// pictures: [set][place][directory, 1536 bytes][picture tracks 14..32]:
//           the directory loaded, one set loaded, and each member drawn
//           over a cleared frame at one of the places the lessons use.
// title:    the two title tracks, 8192 bytes: ShowTitle.
// program:  [activity][image, 163,840 bytes]: start-up, the menu and a
//           visit to the activity with keys a child might type (a short
//           image is repeated to fill the disk).
// keys:     a headless key script.
// options:  command-line arguments separated by NUL bytes, read as the
//           window's and as the headless runner's.
// settings: a settings file's text, read and applied as the window's.
// report:   [mode][a diary's recording]: the report's readers, a replay
//           of a short session, its figures, JSON and page.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

}  // namespace bj::fuzz
