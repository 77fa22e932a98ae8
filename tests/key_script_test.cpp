// SPDX-License-Identifier: GPL-3.0-or-later
// The headless key script: what each line means, and the one readable
// error line for a line that means nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/headless/key_script.h"
#include "platform/keymap.h"
#include "support/every_layer.h"

namespace bj::platform {
namespace {

TEST(KeyScript, ReadsTimesKeysAndNumLockInTimeOrder) {
  // The script is out of order on purpose: "+1" is a signed absolute time, so 'a' sorts first at 1
  // s; read as relative to the line before it, it would land at 3.5 s. CRLF ends, leading blanks
  // and a tab after the time are accepted too.
  const KeyScriptResult r =
      ParseKeyScript("# a comment\n\n2.5 space\r\n  +1 a\n0.25e1 numlock on\n1e6\tkp7\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.inputs.size(), 4u);
  EXPECT_EQ(r.inputs[0].at, CyclesFromSeconds(1));
  EXPECT_EQ(r.inputs[0].key.ch, 'a');
  // Equal times keep the order of the script.
  EXPECT_EQ(r.inputs[1].at, CyclesFromSeconds(2.5));
  EXPECT_EQ(r.inputs[1].key.ch, ' ');
  // 0.25e1 is 2.5, so this ties with the space and stays behind it only because its line comes
  // later.
  EXPECT_EQ(r.inputs[2].kind, ScriptedInput::Kind::kNumLockOn);
  EXPECT_EQ(r.inputs[3].at, CyclesFromSeconds(1e6));
  EXPECT_TRUE(r.inputs[3].keypad);
}

// The forms a person or another editor gives a script, and what --record
// adds: each script against the events it means.
TEST(KeyScript, ReadsCommentsAByteOrderMarkAndARecordingsDiskLines) {
  // 64 digits, the length the parser insists on; the refusal test below shows "abc" turned down.
  const std::string hash(64, 'a');
  struct Case {
    std::string script;
    std::vector<std::string> keys;  // the keys' names, in order
    // Three states: nullopt when there is no header, "" when the header says none, otherwise the
    // hash.
    std::optional<std::string> recorded_disk;
    std::vector<std::string> disk_changes;  // hashes, "" for none
  };
  // A # after the key opens a comment, but the first # after the time is the key itself, so "2 # #
  // the hash key" is one key and a note. The recording header counts only on the first line:
  // placed second, as in the last case, it is an ordinary comment.
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF"
       "1 a\r\n2 b\r\n",
       {"a", "b"},
       std::nullopt,
       {}},
      {"1 a # the first answer\n2 b\t#note\n", {"a", "b"}, std::nullopt, {}},
      {"1 #\n2 # # the hash key\n", {"#", "#"}, std::nullopt, {}},
      {"1 ch=13 scan=28 # return by its codes\n", {"return"}, std::nullopt, {}},
      {"# recorded by bramblejoy 1.0, disk image sha256 " + hash + "\n1 a\n", {"a"}, hash, {}},
      {"# recorded by bramblejoy 1.0, disk image sha256 " + hash + ", settings x\n", {}, hash, {}},
      {"# recorded by bramblejoy 1.0, disk image sha256 none\n3 disk sha256 " + hash +
           "\n4 space\n9 disk none\n",
       {"space"},
       "",
       {hash, ""}},
      {"1 a\n# recorded by bramblejoy 1.0, disk image sha256 none\n", {"a"}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.substr(0, 70));
    const KeyScriptResult r = ParseKeyScript(c.script);
    ASSERT_EQ(r.error, "");
    std::vector<std::string> keys;
    // Going back through KeyName lets codes and names compare equal: ch=13 scan=28 comes out as
    // "return".
    for (const ScriptedInput& in : r.inputs) keys.push_back(KeyName(in.key));
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(r.recorded_disk, c.recorded_disk);
    std::vector<std::string> changes;
    for (const DiskChange& change : r.disk_changes) changes.push_back(change.sha256);
    EXPECT_EQ(changes, c.disk_changes);
  }
}

TEST(KeyScript, RefusesALineWithOneShortReadableError) {
  struct Case {
    std::string script;
    std::string error;
  };
  // nan, inf and 0x10 are forms strtod would take, so the parser has to turn them down itself. The
  // explicit length 10 keeps the NUL inside the string; unprintable bytes are shown as \x1B and
  // \x00, and an overlong name is cut to 60 bytes with its full size given.
  const std::vector<Case> cases = {
      {"1e300 1\n", "line 1: bad time '1e300' (want seconds from 0 to 1000000000000)"},
      {"1 a\n2e13 b\n", "line 2: bad time '2e13'"},
      {"nan 1", "line 1: bad time 'nan'"},
      {"inf 1", "line 1: bad time 'inf'"},
      {"-1 a", "line 1: bad time '-1'"},
      {"0x10 a", "line 1: bad time '0x10'"},
      {"1..2 a", "line 1: bad time '1..2'"},
      {"space", "line 1: expected '<seconds> <key>', not 'space'"},
      {"1 numlock maybe", "line 1: numlock takes 'on' or 'off'"},
      {"1 numlockon", "line 1: unknown key 'numlockon'"},
      {"1 a b", "line 1: unknown key 'a b'"},
      {"1 # note", "line 1: unknown key '# note'"},
      {"1 disk sha256 abc", "line 1: disk takes 'none' or 'sha256' and 64 hex digits"},
      {"1 disk", "line 1: unknown key 'disk'"},
      {"1 shift", "line 1: unknown key 'shift'"},
      {std::string("1 a\x1b[31m\x00z", 10), "line 1: unknown key 'a\\x1B[31m\\x00z'"},
      {"1 " + std::string(10'000'000, 'k'),
       "line 1: unknown key '" + std::string(60, 'k') + "... (10000000 bytes)'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const KeyScriptResult r = ParseKeyScript(c.script);
    // Only the start is compared, so a case may leave out the tail, such as the allowed range
    // after a bad time.
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error);
    // Good lines before the bad one are dropped as well: "1 a" followed by "2e13 b" leaves no
    // inputs.
    EXPECT_TRUE(r.inputs.empty());
  }
}

}  // namespace
}  // namespace bj::platform
