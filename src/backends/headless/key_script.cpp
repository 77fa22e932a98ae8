// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/key_script.h"
#include "backends/headless/headless_names.h"

#include <algorithm>

#include "host/key_recorder.h"
#include "host/machine_seconds.h"
#include "platform/keymap.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::headless {
namespace {

// Turns the script text into inputs and disk changes, one line at a time. ParseKeyScript splits a
// line at its first blank into a time and an event, cuts a trailing comment off the event, and
// tries it as a disk change, then as Num Lock, and last as a key name. The first bad line ends the
// reading with an error that carries its number. Lines may stand in any order, because both lists
// are sorted by time at the end.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Capitals are refused, since hashes are later compared as plain strings. An empty text passes, so
// the caller checks the length as well.
bool IsHex(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// What follows the time, without a comment after it: a "#" after a blank
// starts one, except the first character, which may be the # key.
std::string_view WithoutComment(std::string_view rest) {
  // "a # first" is cut to "a", while "a#" stays whole because no blank stands before the mark.
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '#' && (rest[i - 1] == ' ' || rest[i - 1] == '\t')) {
      return Trim(rest.substr(0, i));
    }
  }
  return rest;
}

}  // namespace

KeyScriptResult ParseKeyScript(std::string_view text) {
  KeyScriptResult result;
  text = WithoutByteOrderMark(text);
  int line_number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Adding 1 to npos would wrap to 0 and give the same text
    // again, so the loop would never end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    const std::string_view trimmed = Trim(line);
    // Read before comments are skipped, because the header is itself a comment line.
    if (line_number == 1) {
      if (const auto header = ReadRecordingHeader(trimmed))
        result.recorded_disk = header->disk_sha256;
    }
    if (trimmed.empty() || trimmed.front() == '#') continue;
    const auto fail = [&](const std::string& why) {
      // TRANSLATORS: %1$d is the key script's line, %2$s what is wrong with it.
      result.error = Formatted(_("line %1$d: %2$s"), line_number, why);
      // Events read before the bad line are dropped, so a caller never gets half a script.
      result.inputs.clear();
      result.disk_changes.clear();
      return result;
    };
    const std::size_t space = trimmed.find_first_of(" \t");
    if (space == std::string_view::npos) {
      return fail(Formatted(_("expected '<seconds> <key>', not '%s'"), Printable(trimmed)));
    }
    const std::string_view seconds_text = trimmed.substr(0, space);
    const std::optional<Cycles> at = MachineTimeFromText(seconds_text);
    if (!at) {
      // TRANSLATORS: %1$s is the time given, %2$lld the longest run in seconds.
      return fail(Formatted(_("bad time '%1$s' (want seconds from 0 to %2$lld)"),
                            Printable(seconds_text),
                            static_cast<long long>(kLongestMachineSeconds)));
    }
    // The inner Trim must come first: for "1 #" the rest is " #", and with its blank left on, the
    // # key would be taken for a comment.
    const std::string_view rest = WithoutComment(Trim(trimmed.substr(space)));
    if (rest.starts_with("disk ")) {
      const std::string_view what = Trim(rest.substr(5));
      if (what == "none") {
        // An empty hash stands for the disk being taken out.
        result.disk_changes.push_back({*at, ""});
        continue;
      }
      const std::string_view hash = what.starts_with("sha256 ") ? Trim(what.substr(7)) : "";
      if (hash.size() != 64 || !IsHex(hash)) {
        return fail(_("disk takes 'none' or 'sha256' and 64 hex digits"));
      }
      result.disk_changes.push_back({*at, std::string(hash)});
      continue;
    }
    ScriptedInput input;
    input.at = *at;
    // The bare word is matched too, so that it gets the message about on and off rather than the
    // one for an unknown key.
    if (rest.starts_with("numlock ") || rest.starts_with("numlock\t") || rest == "numlock") {
      const std::string_view state = Trim(rest.substr(7));
      if (state == "on") {
        input.kind = ScriptedInput::Kind::kNumLockOn;
      } else if (state == "off") {
        input.kind = ScriptedInput::Kind::kNumLockOff;
      } else {
        return fail(_("numlock takes 'on' or 'off'"));
      }
    } else {
      const std::optional<Key> key = KeyFromName(rest);
      if (!key) return fail(Formatted(_("unknown key '%s'"), Printable(rest)));
      input.key = *key;
      // Only three-character names such as "kp5" are marked. Their code is chosen at delivery,
      // when the state of Num Lock is known.
      input.keypad = rest.size() == 3 && rest.substr(0, 2) == "kp";
    }
    result.inputs.push_back(input);
  }
  // The host walks the inputs with a forward index and relies on this order. A stable sort keeps
  // keys of the same time in the order they were written.
  std::stable_sort(result.inputs.begin(), result.inputs.end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.at < b.at; });
  std::stable_sort(result.disk_changes.begin(), result.disk_changes.end(),
                   [](const DiskChange& a, const DiskChange& b) { return a.at < b.at; });
  return result;
}

}  // namespace bj::headless
