// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/demo_keys.h"

#include <string>

#include "services/keyboard.h"
#include "services/services_state.h"
#include "services/timing.h"

namespace bj {
namespace {

// Builds the demonstration's script and plays it back one key per call. ReadScriptedKey moves
// input.DemoPointer through the text, turning signs into pauses or keys; a real key waiting, or
// the closing star, ends the run through StopDemo, which throws instead of returning.
std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string BuildScript() {
  std::string s;
  s += "######## ";
  s += "..8$!! ####@$$$1";
  s += Repeat("@#", 24);
  s += Repeat("@$", 6);
  s += Repeat("!$", 24);
  s += Repeat("@$", 24);
  s += Repeat("!$", 6);
  s += Repeat("!#", 24);
  s += "8$$$!#### @.C.C.C.C.C.F..-";
  s += "....$.. ..B.R.A.M.B.L.E.J.O.Y...";
  s += '\x0D';
  s += "...$.. ...3...2...1...1...1.-";
  s += "..$.. ...B...T...A...L...X...Z.-";
  s += "..$.. ...V...K...J...Y...J.-";
  s += "..$..$..$..$.. .. ..#..#..#.. ...5...4...6...2...8.-";
  s += "..$.. ...3..0...6..8...8..6...2..8...5..7.-";
  s += "..$.. ...5...1..0...1..1...4...9.-";
  s += "..#.#.#.#.#.#.#*";
  return s;
}

}  // namespace

std::string_view DemoScript() {
  // Built on the first call and kept, so the returned view stays valid.
  static const std::string script = BuildScript();
  return script;
}

void StopDemo(Services& p) {
  p.input.DemoActive = false;
  p.input.AttractCountdown = 248;
  // The state is reset and the event sent before the throw, as nothing after it would run.
  p.events.Emit(event::Demo{false});
  throw DemoStopped{};
}

platform::Key ReadScriptedKey(Services& p) {
  if (p.pc.KeyWaiting()) StopDemo(p);
  const std::string_view script = DemoScript();
  for (;;) {
    const char byte = script[p.input.DemoPointer];
    // Tested before the pointer moves, so it stays on the star and does not run past the script.
    if (byte == '*') StopDemo(p);
    ++p.input.DemoPointer;
    switch (byte) {
      // A dot yields no key: "..B" pauses twice, then returns B from the same call.
      case '.':
        Pause(p, 2);
        continue;
      case '-':
        return {kReturn, kScanReturn};
      case '!':
        return {0, kScanLeft};
      case '@':
        return {0, kScanRight};
      case '#':
        return {0, kScanUp};
      case '$':
        return {0, kScanDown};
      default:
        return {static_cast<uint8_t>(byte), 0};
    }
  }
}

}  // namespace bj
