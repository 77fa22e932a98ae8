// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_main.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/disk_image_file.h"
#include "platform/headless/headless_host.h"
#include "platform/json_trace.h"
#include "platform/line_file.h"
#include "platform/wav_file.h"
#include "shell/run_program.h"

namespace bj::platform {
namespace {

// Turns the command line into a configuration, runs the program on a headless host until the end
// time, then finishes the output files. A bad option returns 2 before the machine is built. Faults
// found after the run do not hide one another: each is printed, and any of them makes the exit
// status 2.
constexpr const char* kUsage =
    "usage: bramblejoy --headless [--keys FILE] [--until SECONDS] [--shot SECONDS=FILE.png]...\n"
    "                  [--trace FILE] [--disk FILE] [--wav FILE]\n";

// Prints the message and yields the exit status, so a caller can return it at once or store it and
// carry on.
int Fail(const std::string& message) {
  std::fprintf(stderr, "bramblejoy: %s\n", message.c_str());
  return 2;
}

// The number must use up the whole text: "12" leaves the stream at its end and passes, while
// "12s", an empty text and a negative number fail.
bool ParseSeconds(const std::string& text, double& out) {
  std::istringstream in(text);
  in >> out;
  return in && in.eof() && out >= 0;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
  HeadlessConfig config;
  std::string trace_path;
  std::string wav_path;
  std::string disk_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Steps i past the value, so the loop does not take it for an option; null when the arguments
    // have run out.
    const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--headless") continue;
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Every option from here on takes a value, so the two that take none are dealt with above.
    const char* v = value();
    if (!v) return Fail(arg + " needs a value (try --help)");
    if (arg == "--keys") {
      std::ifstream in(v);
      if (!in) return Fail(std::string("cannot read key script ") + v);
      std::stringstream text;
      text << in.rdbuf();
      KeyScriptResult script = ParseKeyScript(text.str());
      if (!script.error.empty()) return Fail(std::string(v) + ": " + script.error);
      // A second --keys replaces the first script, whereas repeated --shot options add up.
      config.inputs = std::move(script.inputs);
    } else if (arg == "--until") {
      double s = 0;
      if (!ParseSeconds(v, s)) return Fail(std::string("bad --until value '") + v + "'");
      config.until = CyclesFromSeconds(s);
    } else if (arg == "--shot") {
      const char* eq = std::strchr(v, '=');
      double s = 0;
      // The split is at the first '=', so "2.5=a=b.png" means 2.5 seconds and the file a=b.png.
      // The null test must come first, as the later ones use eq.
      if (!eq || !ParseSeconds(std::string(v, eq), s) || eq[1] == '\0') {
        return Fail(std::string("bad --shot value '") + v + "' (want SECONDS=FILE.png)");
      }
      config.shots.push_back({CyclesFromSeconds(s), eq + 1});
    } else if (arg == "--trace") {
      trace_path = v;
    } else if (arg == "--disk") {
      disk_path = v;
    } else if (arg == "--wav") {
      wav_path = v;
      config.capture_sound = true;
    } else {
      return Fail("unknown option " + arg + " (try --help)");
    }
  }
  // The host throws QuitRequested only when an end time is set.
  if (!config.until) {
    return Fail("a headless run needs --until SECONDS (the program itself never ends)");
  }

  if (disk_path.empty()) disk_path = FindDiskImage(argv[0]);
  DiskImageFile disk(disk_path);
  // config is moved from here and must not be read afterwards.
  HeadlessHost host(std::move(config));
  Pc pc(host, disk);
  LineFile trace_file;
  if (!trace_path.empty() && !trace_file.Open(trace_path, false)) {
    return Fail("cannot write trace " + trace_path);
  }
  JsonTrace trace(trace_file.Out(), pc);
  // Without a trace file the object exists but is never attached to the machine.
  if (trace_file.is_open()) pc.SetTrace(&trace);

  try {
    // QuitRequested is the normal way out of a run, not an error.
    bj::RunProgram(pc);
  } catch (const QuitRequested&) {
  }
  int status = 0;
  // Closing comes before the verdict because buffered lines may fail only then; a file that was
  // never opened closes successfully.
  if (!trace_file.Close()) status = Fail("cannot write trace " + trace_path);
  for (const std::string& e : host.errors()) status = Fail(e);
  // Rendering up to the stopping time makes the recording as long as the run, whenever the last
  // speaker event came.
  if (!wav_path.empty() && !WriteWav(wav_path, host.Sound(pc.Now()), SpeakerSynth::kSampleRate)) {
    status = Fail("cannot write " + wav_path);
  }
  return status;
}

}  // namespace bj::platform
