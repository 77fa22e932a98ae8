// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboards of other countries in a real window on a private X server:
// the layout is switched with setxkbmap while the program runs, and
// physical keys are pressed by their X keycodes. In Letters, the key
// printed A gives the program A whether the layout types Ф, α, ش or A
// there, AZERTY's A key (at the US Q) gives A, and its digit row gives
// digits without Shift.
#include <gtest/gtest.h>

#include <thread>

#include "activities/activity_id.h"
#include "support/every_layer.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using testing::ScratchFolder;
using testing::WindowedProgram;

// X keycodes of physical keys (the evdev keycodes every layout shares).
constexpr int kKeyA = 38;  // US A
constexpr int kKeyQ = 24;  // US Q
constexpr int kKeyY = 29;  // US Y
constexpr int kKeyZ = 52;  // US Z
constexpr int kKey1 = 10;
constexpr int kKey4 = 13;

// The character codes of the keys the program has read, from its trace.
std::vector<int> KeysRead(const std::string& text) {
  std::vector<int> keys;
  constexpr std::string_view kKey = "\"ev\":\"key\",\"ch\":";
  for (std::size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + 1)) {
    keys.push_back(std::atoi(text.c_str() + at + kKey.size()));
  }
  return keys;
}

// Waits until the trace's text so far satisfies `holds`; false at the
// deadline.
template <typename Holds>
bool WaitForTrace(const std::filesystem::path& trace, Holds holds) {
  const auto end = testing::WallClock::now() + 10s;
  while (!holds(testing::FileText(trace))) {
    if (testing::WallClock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

class WindowKeyboards : public testing::WindowFixture {};

TEST_F(WindowKeyboards, EveryLayoutsLetterKeysGiveTheLettersPrintedOnThem) {
  if (!testing::HaveCommand("setxkbmap")) GTEST_SKIP() << "setxkbmap is not installed";
  const ScratchFolder scratch("window_keyboards");
  const std::filesystem::path trace = scratch / "trace.jsonl";
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY,
                            {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "1", "--trace", trace},
                            {{"SDL_AUDIODRIVER=dummy"}, {}, {}}))
      << "no window named Bramblejoy appeared";
  double best = 1;
  ASSERT_TRUE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s, &best))
      << "the menu did not appear (" << 100 * best << "% of the pixels differ)";

  // The layout is set while the window is open: the X server goes back to
  // its own once its last client has gone.
  const struct {
    const char* layout;
    int keycode;
    char letter;  // what the program reads, in either case
  } presses[] = {
      {"fr", kKey4, '4'},  // AZERTY's unshifted ' key: 4 opens Letters
      {"fr", kKeyQ, 'a'},  {"fr", kKeyA, 'q'}, {"fr", kKey1, '1'}, {"de", kKeyZ, 'y'},
      {"de", kKeyY, 'z'},  {"ru", kKeyA, 'a'}, {"ru", kKey1, '1'}, {"ua", kKeyA, 'a'},
      {"gr", kKeyA, 'a'},  {"gr", kKeyQ, 'q'},  // the Greek layout types ';' there
      {"ara", kKeyA, 'a'}, {"us", kKeyA, 'a'},
  };
  std::size_t count = 0;
  for (const auto& p : presses) {
    SCOPED_TRACE(std::string(p.layout) + " keycode " + std::to_string(p.keycode));
    display_->Run(std::string("setxkbmap ") + p.layout);
    program.Type(std::to_string(p.keycode));
    ++count;
    ASSERT_TRUE(WaitForTrace(trace, [&](const std::string& text) {
      return KeysRead(text).size() >= count;
    })) << "the program read no key for the press";
    const std::vector<int> keys = KeysRead(testing::FileText(trace));
    ASSERT_EQ(keys.size(), count);
    EXPECT_EQ(keys.back() | 0x20, p.letter | 0x20) << "the program read " << keys.back();
    if (count == 1) {
      const std::string entered =
          "\"activity\",\"id\":" + std::to_string(static_cast<int>(ActivityId::kLetters)) +
          ",\"enter\":true";
      ASSERT_TRUE(WaitForTrace(trace, [&](const std::string& text) {
        return text.find(entered) != std::string::npos;
      })) << "4 did not open Letters";
    }
  }
  ASSERT_TRUE(program.AskToClose());
  EXPECT_EQ(program.Exit(5s), std::optional<int>(0));
}

}  // namespace
}  // namespace bj
