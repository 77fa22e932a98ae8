// SPDX-License-Identifier: GPL-3.0-or-later
// The recording of a session's keys: what the machine tells its observer,
// and a recording read back by the key-script reader as the same keys at
// the same cycles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/key_script.h"
#include "host/key_recorder.h"
#include "host/memory_disk.h"
#include "platform/keymap.h"
#include "platform/pc.h"
#include "support/every_layer.h"

namespace bj::platform {
namespace {

class IdleHost final : public Host {
 public:
  void OnTime(Pc&) override {}
};

// What an observer heard, one line per call.
class Heard final : public KeyObserver {
 public:
  void KeyEntered(Cycles at, Key key) override {
    lines.push_back(std::to_string(at) + " key " + std::to_string(key.ch));
  }
  void NumLockChanged(Cycles at, bool on) override {
    lines.push_back(std::to_string(at) + (on ? " on" : " off"));
  }
  std::vector<std::string> lines;
};

TEST(KeyObserver, HearsKeysThatEnterTheBufferAndNumLockChangesByTheBackend) {
  IdleHost host;
  MemoryDisk disk;
  Pc pc(host, disk);
  Heard heard;
  pc.SetKeyObserver(&heard);
  pc.Spend(100);
  for (int i = 0; i < kTypeAheadKeys + 1; ++i) pc.PushKey(CharacterKey('a'));  // the last is lost
  pc.SetNumLock(false);                                                        // no change
  pc.ToggleNumLock();
  pc.Spend(50);
  pc.SetNumLock(true);  // no change
  pc.ClearNumLock();    // the program's doing
  pc.SetNumLock(true);
  std::vector<std::string> expected(kTypeAheadKeys, "100 key 97");
  expected.insert(expected.end(), {"100 on", "150 on"});
  EXPECT_EQ(heard.lines, expected);
}

TEST(KeyName, NamesKeysAsScriptsDoAndCodesTheRest) {
  const struct {
    Key key;
    const char* name;
  } cases[] = {
      {CharacterKey('a'), "a"},
      {CharacterKey('@'), "@"},
      {{0x20, kScanSpace}, "space"},
      {{0x0D, kScanReturn}, "return"},
      {{0, kScanHome}, "home"},
      {{0, kScanLeft}, "left"},
      {FunctionKey(11), "f11"},
      // A layout's '"' on the 2 key, Ctrl+A, Shift+Tab, the keypad.
      {{'"', 0x03}, "ch=34 scan=3"},
      {{1, 0x1E}, "ch=1 scan=30"},
      {{0, kScanTab}, "ch=0 scan=15"},
      {KeypadKey('1', true), "ch=49 scan=79"},
      {KeypadSignKey('+'), "ch=43 scan=78"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyName(c.key), c.name);
}

TEST(KeyName, ReadsBackAsTheSameKeyForEveryCode) {
  for (int ch = 0; ch < 256; ++ch) {
    for (int scan = 0; scan < 256; ++scan) {
      const Key key{static_cast<uint8_t>(ch), static_cast<uint8_t>(scan)};
      const std::optional<Key> back = KeyFromName(KeyName(key));
      ASSERT_TRUE(back && *back == key) << KeyName(key);
    }
  }
}

TEST(KeyName, RefusesBadCodes) {
  for (const char* name : {"ch=256 scan=1", "ch=1", "ch=1 scan=", "ch=-1 scan=2", "ch=1  scan=2",
                           "ch=1 scan=2x", "ch=0001 scan=2", "ch= scan=2", "f0", "f13"}) {
    EXPECT_FALSE(KeyFromName(name)) << name;
  }
}

TEST(KeyRecorder, WritesAScriptThatReadsBackAtTheSameCycles) {
  std::string text;
  KeyRecorder recorder([&](const std::string& line) { text += line + "\n"; }, "1.2.3", "00ff");
  // Times near cycle boundaries, and a day's session.
  const std::vector<Cycles> times = {0,         1,           1'193'181,      1'193'182,
                                     1'193'183, 987'654'321, 103'091'000'000};
  for (const Cycles at : times) recorder.KeyEntered(at, {'"', 0x03});
  recorder.NumLockChanged(5, true);
  recorder.NumLockChanged(6, false);

  EXPECT_EQ(text.substr(0, text.find('\n')),
            "# recorded by bramblejoy 1.2.3, disk image sha256 00ff");
  const KeyScriptResult script = ParseKeyScript(text);
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.inputs.size(), times.size() + 2);
  std::vector<Cycles> keys_at;
  for (const ScriptedInput& in : script.inputs) {
    if (in.kind != ScriptedInput::Kind::kKey) continue;
    keys_at.push_back(in.at);
    EXPECT_EQ(in.key, (Key{'"', 0x03}));
    EXPECT_FALSE(in.keypad);
  }
  EXPECT_EQ(keys_at, times);
  EXPECT_EQ(script.inputs[2].kind, ScriptedInput::Kind::kNumLockOn);
  EXPECT_EQ(script.inputs[2].at, 5u);
  EXPECT_EQ(script.inputs[3].kind, ScriptedInput::Kind::kNumLockOff);
}

TEST(KeyRecorder, SaysWhenThereWasNoDisk) {
  std::string first;
  KeyRecorder recorder([&](const std::string& line) { first = line; }, "1.2.3", "");
  EXPECT_EQ(first, "# recorded by bramblejoy 1.2.3, disk image sha256 none");
}

// The one reader of the first line gives back what the recorder wrote, with
// or without a disk and with settings after it; a line of a key file
// written by hand is no header.
TEST(KeyRecorder, ItsFirstLineReadsBack) {
  const struct {
    const char* sha256;
    const char* settings;
  } kCases[] = {{"00ff", ""}, {"", ""}, {"abc1", " settings: demo=off start-level=2"}};
  for (const auto& c : kCases) {
    std::string first;
    KeyRecorder recorder([&](const std::string& line) { first = line; }, "1.2.3", c.sha256,
                         c.settings);
    const std::optional<RecordingHeader> header = ReadRecordingHeader(first);
    ASSERT_TRUE(header) << first;
    EXPECT_EQ(header->version, "1.2.3");
    EXPECT_EQ(header->disk_sha256, c.sha256);
  }
  EXPECT_FALSE(ReadRecordingHeader("# my own keys"));
  EXPECT_FALSE(ReadRecordingHeader("# recorded by bramblejoy 1.2.3"));
}

}  // namespace
}  // namespace bj::platform
