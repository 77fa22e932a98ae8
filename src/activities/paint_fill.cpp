// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/paint_fill.h"

#include <array>

#include "activities/activities_state.h"
#include "activities/draw_palette.h"
#include "activities/draw_state.h"
#include "display/surface.h"

namespace bj {
namespace {

// What a FatPixel write keeps of its byte, by FatX parity (even, odd).
constexpr std::array<uint8_t, 2> kMaskKept = {0x0F, 0xF0};
// What it puts there, by parity and colour.
constexpr std::array<std::array<uint8_t, 4>, 2> kValuePut = {{
    {0x00, 0x50, 0xA0, 0xF0},
    {0x00, 0x05, 0x0A, 0x0F},
}};
// Nibble to colour: both pixels alike give their colour, mixed ones 0.
constexpr std::array<uint8_t, 16> kNibbleColour = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3};

// Machine time of one fill step (one entry taken from the queue): the
// whole canvas, about 90,000 steps, fills in about a second, so a child
// sees the colour spread.
constexpr platform::Cycles kFillStepCost = 13;

// A fill that has taken this many entries in a row without changing any
// colour can make no more progress. A fill that changes colour at every
// match empties its queue within 1023 such steps, and a checkerboard whose
// B is the replaced colour within 2046; only a stripe pattern whose B is
// the replaced colour goes on for ever, its B FatPixels requeueing each
// other.
constexpr uint32_t kFillStallSteps = 2 * kFillQueueSlots;

// Whether (x, y) lies on the screen: 8-bit steps off an edge (x - 1 at 0
// gives 255) land outside.
constexpr bool OnSurface(uint8_t x, uint8_t y) {
  return x < kFatColumns && y < kFatLines;
}

}  // namespace

void PlotFatPixel(Activities& p, uint8_t x, uint8_t y, uint8_t colour) {
  uint8_t* screen = p.pc.Video();
  const std::size_t at = FatPixelOffset(x, y);
  const uint8_t kept = GetByte(screen, at) & kMaskKept[x & 1];
  PutByte(screen, at, kept | kValuePut[x & 1][colour & 3]);
  p.pc.NoteVideoWritten();
}

uint8_t ReadFatPixel(const Activities& p, uint8_t x, uint8_t y) {
  const uint8_t byte = GetByte(p.pc.Video(), FatPixelOffset(x, y));
  const uint8_t nibble = (x & 1) ? (byte & 0x0F) : (byte >> 4);
  return kNibbleColour[nibble];
}

uint8_t PatternColour(const Activities& p, uint8_t x, uint8_t y) {
  const DrawState& d = p.draw;
  bool useB;
  if (d.SelectedEntry < kColumnStripeEntry) {
    useB = ((x + y) & 1) != 0;
  } else if (d.SelectedEntry == kColumnStripeEntry) {
    useB = (x & 1) != 0;
  } else {
    useB = (y & 1) != 0;
  }
  return useB ? d.ColourB : d.ColourA;
}

void PlotPattern(Activities& p, uint8_t x, uint8_t y) {
  PlotFatPixel(p, x, y, PatternColour(p, x, y));
}

void PushFill(Activities& p, uint8_t x, uint8_t y) {
  FillQueue& q = p.draw.queue;
  q.x[q.write_index] = x;
  q.y[q.write_index] = y;
  q.saved_write_index = q.write_index;
  q.write_index = static_cast<uint16_t>((q.write_index + 1) % kFillQueueSlots);
  // Full: the slot just stored is not counted and the next push reuses it.
  if (q.write_index == q.read_index) q.write_index = q.saved_write_index;
}

void PaintFill(Activities& p, uint8_t seedX, uint8_t seedY) {
  DrawState& d = p.draw;
  FillQueue& q = d.queue;
  q.x[0] = seedX;
  q.y[0] = seedY;
  d.ReplacedColour = ReadFatPixel(p, seedX, seedY);
  if (d.ReplacedColour == d.ColourA) return;
  q.write_index = 1;
  q.read_index = 0;
  uint32_t stalled = 0;
  for (;;) {
    if (d.FillAbortDisabled != 1 && p.pc.KeyWaiting()) return;
    p.pc.Spend(kFillStepCost);
    const uint8_t x = q.x[q.read_index];
    const uint8_t y = q.y[q.read_index];
    q.read_index = static_cast<uint16_t>((q.read_index + 1) % kFillQueueSlots);
    // The colour is tested now, when the entry comes out, not when it went
    // in: a FatPixel queued twice is painted only while it still matches.
    if (OnSurface(x, y) && ReadFatPixel(p, x, y) == d.ReplacedColour) {
      const uint8_t colour = PatternColour(p, x, y);
      PlotFatPixel(p, x, y, colour);
      PushFill(p, static_cast<uint8_t>(x + 1), y);
      PushFill(p, x, static_cast<uint8_t>(y + 1));
      PushFill(p, static_cast<uint8_t>(x - 1), y);
      PushFill(p, x, static_cast<uint8_t>(y - 1));
      stalled = colour == d.ReplacedColour ? stalled + 1 : 0;
    } else {
      if (q.read_index == q.write_index) return;
      ++stalled;
    }
    if (stalled >= kFillStallSteps) return;
  }
}

}  // namespace bj
