// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_bridge.h"
#include "backends/web/web_names.h"

#include <emscripten.h>

// The JavaScript halves live on BramblejoyWeb (web_runtime.js) and
// BramblejoyDisk (page_disk.js).

// clang-format off
EM_JS(double, bj_speed_asked, (), { return BramblejoyWeb.speed; });
EM_JS(int, bj_trace_asked, (), { return BramblejoyWeb.traceAsked ? 1 : 0; });
EM_JS(int, bj_record_asked, (), { return BramblejoyWeb.recordingAsked ? 1 : 0; });
// The return value tells an absent parameter (0) from a present one, so the text itself needs no
// special mark. An empty value becomes 'true'. stringToUTF8 writes at most `size` bytes with the
// closing zero, so a longer value is cut short.
EM_JS(int, bj_address_parameter, (const char* name, char* out, int size), {
  const params = new URLSearchParams(location.search);
  const asked = UTF8ToString(name);
  if (!params.has(asked)) return 0;
  const value = params.get(asked) || 'true';
  stringToUTF8(value, out, size);
  return 1;
});
EM_JS(void, bj_disk_load, (int expected_bytes), { BramblejoyDisk.load(expected_bytes); });
EM_JS(int, bj_disk_pending, (), { return BramblejoyDisk.pending ? 1 : 0; });
EM_JS(int, bj_disk_size, (), { return BramblejoyDisk.bytes ? BramblejoyDisk.bytes.length : 0; });
// Call this only after bj_disk_size gave more than 0: with `bytes` null, subarray would throw.
// Letting go of the bytes here makes bj_disk_size answer 0 until the page holds another image.
EM_JS(void, bj_disk_copy, (uint8_t* to, int count), {
  HEAPU8.set(BramblejoyDisk.bytes.subarray(0, count), to);
  BramblejoyDisk.bytes = null;  // the program keeps its own copy
});
EM_JS(int, bj_keys_taken, (), { return BramblejoyWeb.keysTaken; });
EM_JS(int, bj_take_key, (char* code, int code_size, char* key, int key_size), {
  return BramblejoyWeb.takeKey(code, code_size, key, key_size);
});
// The await suspends the whole C++ call stack until the page's promise settles, so other page code
// runs in the middle of this call and page state read before it may have changed after it.
EM_ASYNC_JS(void, bj_wait_for_input, (double ms), { await BramblejoyWeb.waitForInput(ms); });
EM_JS(void, bj_post_frame, (const uint8_t* rgba), { BramblejoyWeb.postFrame(rgba); });
EM_JS(int, bj_sound_rate, (), { return BramblejoyWeb.sound.rate(); });
EM_JS(void, bj_play_samples, (const float* samples, int count), {
  BramblejoyWeb.sound.play(samples, count);
});
// JSON.parse throws on anything but one complete JSON value, so the text must come with its outer
// braces.
EM_JS(void, bj_program_event, (const char* json), {
  BramblejoyWeb.programEvent(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, bj_trace_line, (const char* line), { BramblejoyWeb.traceLine(UTF8ToString(line)); });
EM_JS(void, bj_record_line, (const char* line), {
  BramblejoyWeb.recordLine(UTF8ToString(line));
});
// clang-format on

namespace bj::web::page {
namespace {

// Bits of bj_take_key's result.
constexpr int kCtrl = 1, kAlt = 2, kShift = 4, kRepeat = 8, kNamed = 16;
// Bytes for each text passed back from the page, its closing zero included: at most 63 bytes of
// UTF-8 remain for the text.
constexpr int kFieldBytes = 64;

}  // namespace

double NowMs() {
  return emscripten_get_now();
}

void WaitForInput(double ms) {
  bj_wait_for_input(ms);
}

// Adding 0.999 before the cast drops the fraction rounds a part of a millisecond up: 0.25 becomes
// 1, while 10 stays 10. Zero and negative times both become 0, as a negative double must not be
// cast to unsigned.
void Sleep(double ms) {
  emscripten_sleep(ms > 0 ? static_cast<unsigned>(ms + 0.999) : 0);
}

double SpeedAsked() {
  return bj_speed_asked();
}

bool TraceAsked() {
  return bj_trace_asked() != 0;
}

bool RecordAsked() {
  return bj_record_asked() != 0;
}

std::string AddressParameter(const char* name) {
  char value[kFieldBytes] = {};
  if (!bj_address_parameter(name, value, kFieldBytes)) return {};
  return value;
}

void StartDiskLoad(std::size_t expected_bytes) {
  bj_disk_load(static_cast<int>(expected_bytes));
}

bool DiskLoadPending() {
  return bj_disk_pending() != 0;
}

// The size is asked first so that the copy has room, and an empty answer skips the copy, which
// needs an image to be there. Taking empties the page's side: a second call without a new load
// returns an empty vector.
std::vector<uint8_t> TakeDiskImage() {
  std::vector<uint8_t> image(static_cast<std::size_t>(bj_disk_size()));
  if (!image.empty()) bj_disk_copy(image.data(), static_cast<int>(image.size()));
  return image;
}

unsigned KeysTaken() {
  return static_cast<unsigned>(bj_keys_taken());
}

bool TakeKeyEvent(KeyEvent& out) {
  char code[kFieldBytes];
  char key[kFieldBytes];
  const int flags = bj_take_key(code, kFieldBytes, key, kFieldBytes);
  // The sign must be tested before the bits: a negative number such as -1 has every flag bit set.
  // From 0 up it is a sum of the flags, so 5 is Ctrl with Shift. With no key waiting, `out` stays
  // untouched.
  if (flags < 0) return false;
  out.code = code;
  out.key = key;
  out.ctrl = flags & kCtrl;
  out.alt = flags & kAlt;
  out.shift = flags & kShift;
  out.repeat = flags & kRepeat;
  out.named = flags & kNamed;
  return true;
}

void PostFrame(const uint8_t* rgba) {
  bj_post_frame(rgba);
}

int SoundRate() {
  return bj_sound_rate();
}

void PlaySamples(const float* samples, std::size_t count) {
  bj_play_samples(samples, static_cast<int>(count));
}

void ProgramEvent(const char* json) {
  bj_program_event(json);
}

void TraceLine(const char* line) {
  bj_trace_line(line);
}

void RecordLine(const char* line) {
  bj_record_line(line);
}

}  // namespace bj::web::page
