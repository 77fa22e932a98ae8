// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz target of the parents' report: a diary's recording as a hostile
// hand may leave it, read by the report's readers (the first line, its
// settings, the end line, the key lines), replayed when it is short enough
// to replay in a moment, counted, and written as JSON and as the page.
// Whatever comes in, the figures add up, a refusal is one short line, and
// the JSON is well-formed UTF-8 with no raw control byte.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "backends/headless/key_script.h"
#include "backends/report/report_diary.h"
#include "backends/report/report_json.h"
#include "backends/report/report_page.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_target_list.h"
#include "host/gentle_settings.h"
#include "host/key_recorder.h"
#include "support/every_layer.h"
#include "support/utf8.h"

namespace bj::fuzz {
namespace {

constexpr std::string_view kVersion = "fuzz";
// Longer sessions are read but not replayed: a replay costs machine time.
constexpr double kLongestReplaySeconds = 120;

const report::ReplayBase& Base() {
  static const report::ReplayBase base = [] {
    std::ifstream in(BRAMBLEJOY_TEST_IMAGE, std::ios::binary);
    return report::BaseFor(std::string(kVersion),
                           std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  }();
  return base;
}

std::string Header() {
  return "# recorded by bramblejoy " + std::string(kVersion) + ", disk image sha256 " +
         (Base().disk_sha256.empty() ? "none" : Base().disk_sha256);
}

void CheckLine(const std::string& line, const char* what) {
  if (line.size() > 300) Fail(std::string(what) + ": " + std::to_string(line.size()) + " bytes");
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x20) Fail(std::string(what) + ": a control byte");
  }
}

void CheckJson(const std::string& json) {
  for (std::size_t i = 0; i < json.size();) {
    const auto b = static_cast<unsigned char>(json[i]);
    if (b < 0x80) {
      if (b < 0x20 && b != '\n') Fail("a raw control byte in the JSON");
      ++i;
    } else if (const std::size_t n = support::Utf8SequenceAt(json, i).length; n > 0) {
      i += n;
    } else {
      Fail("JSON that is not UTF-8");
    }
  }
}

// [mode][text]: mode's low bit puts this build's first line before the
// text, so that the replay is reached and not only the refusals.
void RunReport(Input input) {
  if (input.empty()) return;
  std::string text(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
  if (input[0] & 1) text = Header() + "\n" + text;

  const std::string_view first = host::RecordingFirstLine(text);
  static_cast<void>(host::ReadRecordingHeader(first));
  static_cast<void>(host::SettingsOfRecording(first));
  const host::RecordingEnd end = host::ReadRecordingEnd(text);
  const headless::KeyScriptResult script = headless::ParseKeyScript(text);
  platform::Cycles last = end.kind == host::RecordingEnd::Kind::kAt ? end.at : 0;
  if (!script.inputs.empty()) last = std::max(last, script.inputs.back().at);
  if (platform::SecondsFromCycles(last) > kLongestReplaySeconds) return;

  // The first line as the file's name too, for the writers' escaping.
  std::vector<report::NamedRecording> recordings = {{std::string(first), text, ""}};
  const report::DiaryReport diary = report::ReportOnRecordings(std::move(recordings), Base());
  for (const report::Unreadable& u : diary.unreadable) CheckLine(u.reason, "a refusal");
  for (const report::SessionReport& s : diary.sessions) {
    platform::Cycles total = 0;
    for (const auto& [id, a] : s.figures.activities) {
      if (a.first_try + a.after_wrong + a.unanswered != a.questions) Fail("answers do not add up");
      total += a.time;
    }
    if (total != s.figures.time) Fail("the activities' times do not add up to the session's");
    if (s.figures.time > platform::CyclesFromSeconds(kLongestReplaySeconds + 1))
      Fail("more time counted than the session lasted");
  }
  CheckJson(report::ReportJson(diary));
  static_cast<void>(report::ReportPage(diary, true));
}

std::vector<Bytes> ReportSeeds(Input) {
  const auto seed = [](uint8_t mode, std::string_view text) {
    Bytes out = {mode};
    out.insert(out.end(), text.begin(), text.end());
    return out;
  };
  return {seed(1, "20 6\n24.2 2\n30.4 1\n36.7 3\n55 return\n# ended at 60\n"),
          seed(1, "20 4\n24.1 q\n29.1 w\n34.3 q\n39.3 z\n44.3 s\n55 return\n# ended at 58\n"),
          seed(1, "20 2\n22 a\n23 n\n25 return\n"),
          seed(0,
               "\xEF\xBB\xBF# recorded by bramblejoy fuzz, disk image sha256 none settings: "
               "start-activity=3\n# ended at nan\n")};
}

}  // namespace

const Target kReportTarget = {"report", RunReport, 1 << 14, ReportSeeds};

}  // namespace bj::fuzz
