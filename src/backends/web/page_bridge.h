// SPDX-License-Identifier: GPL-3.0-or-later
// The calls between the program and its page: everything the browser
// backend asks of the browser goes through here (the page's side is
// web_runtime.js).
#pragma once

#include "backends/web/web_names.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bj::web::page {

// The page's clock in milliseconds (performance.now()).
double NowMs();
// Gives the browser its turn for `ms` milliseconds (0 or less: just a
// turn), ending early at the page's next keydown (at once when one waits).
void WaitForInput(double ms);
// Gives the browser its turn for `ms` milliseconds (0: just a turn).
void Sleep(double ms);

// The ?speed= value of the page's address, 1 when absent.
double SpeedAsked();
// Whether the address asks for the trace hook (?trace).
bool TraceAsked();
// Whether the address asks for a recording of the keys (?record, or the
// diary's ?diary).
bool RecordAsked();
// The value of the address's parameter `name` (?letters=ABC gives "ABC";
// one given without a value, ?hold-level, gives "true"); empty when the
// address has none.
std::string AddressParameter(const char* name);

// Has the page load the disk image afresh: the one embedded in the page,
// or else fetched from beside it. Anything but exactly `expected_bytes`
// of it is no disk; the page then says why in one sentence.
void StartDiskLoad(std::size_t expected_bytes);
// Whether the load that StartDiskLoad began is still under way.
bool DiskLoadPending();
// The disk image of the last load, taken from the page; empty when there
// was none.
std::vector<uint8_t> TakeDiskImage();
// How many keys the program has taken from the page so far (key presses
// and keyboard taps alike).
unsigned KeysTaken();

// One keydown, as the page saw it.
struct KeyEvent {
  std::string code;
  std::string key;
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool repeat = false;
  // A tap on the page's on-screen keyboard: `code` then holds the key's
  // name as a key script writes it ("3", "a", "space", "up" ...).
  bool named = false;
  // Where the browser tells the keyboard's layout (its layout map): what
  // the layout puts on this key without Shift, and on KeyA to KeyZ, one
  // character each (a space for none).
  bool layout_known = false;
  std::string base;
  std::string layout_letters;
};
// The oldest keydown not yet taken; false when there is none.
bool TakeKeyEvent(KeyEvent& out);

// Hands the page a 320 x 200 RGBA picture to draw at its next animation
// frame.
void PostFrame(const uint8_t* rgba);

// The sample rate of the page's sound from the first key or click on, 0
// before (browsers let a page sound only after one).
int SoundRate();
// Queues mono samples (-1..1) for the page's sound.
void PlaySamples(const float* samples, std::size_t count);

// Hands the page's scripts one of the program's events (a JSON object,
// as the trace writes it).
void ProgramEvent(const char* json);

// Appends one trace line (a JSON object) to window.bramblejoyTrace.
void TraceLine(const char* line);
// Appends one line to the recording that "Save recording" downloads, and
// to the diary's.
void RecordLine(const char* line);

}  // namespace bj::web::page
