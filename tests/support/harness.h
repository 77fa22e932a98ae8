// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh program on the headless backend, for tests: its own emulated PC
// and disk (composed as the headless runner composes them), trace
// recorder and program state.
#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_id.h"
#include "backends/headless/headless_host.h"
#include "backends/headless/replay.h"
#include "host/memory_disk.h"
#include "services/events.h"
#include "shell/program.h"
#include "support/every_layer.h"

namespace bj::testing {

// The image that the build makes from assets/.
std::vector<uint8_t> BuiltImage();

// One recorded event: its machine time, its name as the trace file writes
// it, and the event itself.
struct Event {
  double t = 0;
  std::string ev;
  ProgramEvent event;
  bool operator==(const Event&) const = default;
  // The event as its kind; std::bad_variant_access when it is another.
  template <typename Kind>
  const Kind& As() const {
    return std::get<Kind>(event);
  }
};

// An activity's number as events carry it (activity and question: id).
constexpr int IdOf(ActivityId id) {
  return static_cast<int>(id);
}

// Records every event the program emits, with its machine time.
class RecordingTrace final : public EventListener {
 public:
  explicit RecordingTrace(const platform::Pc& pc) : pc_(pc) {}
  void OnEvent(const ProgramEvent& event) override;

  std::vector<Event> Named(const std::string& ev) const {
    std::vector<Event> out;
    for (const Event& e : events) {
      if (e.ev == ev) out.push_back(e);
    }
    return out;
  }

  std::vector<Event> events;
  int menus = 0;
  // Called with each event as it happens, for a test that must look at the
  // machine at that very moment.
  std::function<void(const Event&)> on_event;

 private:
  const platform::Pc& pc_;
};

struct Machine {
  // A program on the built image (or the given one); keys from `inputs`.
  explicit Machine(std::vector<uint8_t> image = BuiltImage(),
                   std::vector<headless::ScriptedInput> inputs = {});
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  using Watcher = std::function<void(platform::Pc&)>;
  // Calls a watcher at every machine tick, after the keys due are typed,
  // for as long as the Watch lives.
  class Watch {
   public:
    Watch() = default;
    Watch(Watch&& other) noexcept { *this = std::move(other); }
    Watch& operator=(Watch&& other) noexcept;
    ~Watch() { Stop(); }
    void Stop();

   private:
    friend struct Machine;
    Watch(std::list<Watcher>& list, std::list<Watcher>::iterator at) : list_(&list), at_(at) {}
    std::list<Watcher>* list_ = nullptr;
    std::list<Watcher>::iterator at_;
  };
  [[nodiscard]] Watch Watching(Watcher watcher);

  // Runs the whole program from start-up until machine time `seconds`.
  void RunProgramUntil(double seconds);
  // Runs fn(program) until it returns or machine time reaches `seconds`;
  // returns true when fn returned by itself.
  template <typename Fn>
  bool RunUntil(double seconds, Fn&& fn) {
    limit = platform::CyclesFromSeconds(seconds);
    try {
      fn(*program);
    } catch (const platform::QuitRequested&) {
      return false;
    }
    return true;
  }

  // Has `listener` (null: none) hear the program's events in place of
  // `trace`, for runs too long to keep every event.
  void HearInstead(EventListener* listener) {
    program->events.Forget(trace);
    if (listener) program->events.Listen(*listener);
  }

  // Types a key now (as if pressed at this machine time).
  void Type(platform::Key key) { pc.PushKey(key); }
  // Types keys at later machine times (seconds from now), through the
  // headless host's key script.
  void TypeAt(double seconds, platform::Key key);
  void TypeAt(double seconds, const std::string& name);  // a key-script name
  // Types a key `seconds` after the menu is first drawn (start-up done).
  void TypeAfterMenu(double seconds, const std::string& name);

  host::MemoryDisk disk;
  // The headless runner's session: its host, disk chain and PC.
  headless::Replay replay;
  headless::HeadlessHost& host;
  platform::Pc& pc;
  RecordingTrace trace;
  // Made here on the session's PC rather than by the session's Run, which
  // keeps its program to itself: the tests call the program's own
  // routines (one activity, one lesson) and look at its state.
  std::unique_ptr<Program> program;
  platform::Cycles limit = ~platform::Cycles{0};

 private:
  std::list<Watcher> watchers_;
  std::vector<std::pair<double, platform::Key>> after_menu_;
};

}  // namespace bj::testing
