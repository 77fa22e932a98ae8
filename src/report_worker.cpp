// SPDX-License-Identifier: GPL-3.0-or-later
// The page's report, in a web worker so that the child's screen never
// waits for it: the same replays and counting as bramblejoy --report, on
// the recordings the page kept and the disk image it plays from. Built by
// emscripten only; report_worker.js is its side in the worker.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backends/report/report_diary.h"
#include "backends/report/report_json.h"
#include "backends/report/report_page.h"
#include "support/program_version.h"

namespace {

// A copy the caller frees with free().
char* Handed(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

}  // namespace

// `packed` holds the recordings as file name, NUL, text, NUL, in turn.
// Returns the JSON figures (page = 0) or the report page (page = 1, with
// the names typed when names = 1).
extern "C" EMSCRIPTEN_KEEPALIVE char* bramblejoy_report(const uint8_t* disk, size_t disk_bytes,
                                                        const char* packed, size_t packed_bytes,
                                                        int page, int names) {
  std::vector<bj::report::NamedRecording> recordings;
  for (size_t at = 0; at < packed_bytes;) {
    const std::string file(packed + at);
    at += file.size() + 1;
    if (at > packed_bytes) break;
    std::string text(packed + at);
    at += text.size() + 1;
    recordings.push_back({file, std::move(text), ""});
  }
  const bj::report::DiaryReport report = bj::report::ReportOnRecordings(
      std::move(recordings), bj::report::BaseFor(bj::support::ProgramVersion(),
                                                 std::vector<uint8_t>(disk, disk + disk_bytes)));
  return Handed(page ? bj::report::ReportPage(report, names != 0) : bj::report::ReportJson(report));
}
