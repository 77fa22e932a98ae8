// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/harness.h"
#include "support/every_layer.h"

#include <utility>

#include "platform/keymap.h"

namespace bj::testing {
namespace {

// A session that types `inputs` at their times, with no recorded settings.
headless::RecordingRead Typing(std::vector<headless::ScriptedInput> inputs) {
  headless::RecordingRead read;
  read.script.inputs = std::move(inputs);
  return read;
}

}  // namespace

std::vector<uint8_t> BuiltImage() {
  std::ifstream in(BRAMBLEJOY_TEST_IMAGE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Members are built in the order the struct declares them, and each needs earlier ones: replay
// takes disk, host and pc are references got from replay, and trace and program are made on pc.
Machine::Machine(std::vector<uint8_t> image, std::vector<headless::ScriptedInput> inputs)
    : disk(std::move(image)),
      replay({}, Typing(std::move(inputs)), disk),
      host(replay.host()),
      pc(replay.pc()),
      trace(pc),
      program(std::make_unique<Program>(pc)) {
  program->events.Listen(trace);
  // The lambda holds a pointer to this Machine, so the object has to stay where it was built.
  host.watch = [this](platform::Pc& machine) {
    // The delays count from the first tick that finds a menu drawn. Clearing the list keeps later
    // ticks from scheduling the same keys again.
    if (!after_menu_.empty() && trace.menus > 0) {
      for (const auto& [delay, key] : after_menu_) TypeAt(delay, key);
      after_menu_.clear();
    }
    for (const Watcher& watcher : watchers_) watcher(machine);
    // RunUntil catches this and returns false. The watchers run first, so they still see the tick
    // that ends the run.
    if (machine.Now() >= limit) throw platform::QuitRequested{};
  };
}

void RecordingTrace::OnEvent(const ProgramEvent& event) {
  Event e{platform::SecondsFromCycles(pc_.Now()), std::string(EventName(event)), event};
  if (e.ev == "menu") ++menus;
  events.push_back(std::move(e));
  if (on_event) on_event(events.back());
}

Machine::Watch& Machine::Watch::operator=(Watch&& other) noexcept {
  if (this != &other) {
    // Drops the watcher held so far before taking the other's. The other is left with a null list,
    // so its destructor erases nothing.
    Stop();
    list_ = std::exchange(other.list_, nullptr);
    at_ = other.at_;
  }
  return *this;
}

void Machine::Watch::Stop() {
  // A null list marks a stopped Watch, so calling Stop and then destroying the Watch erases once.
  if (list_) list_->erase(at_);
  list_ = nullptr;
}

Machine::Watch Machine::Watching(Watcher watcher) {
  watchers_.push_back(std::move(watcher));
  return Watch(watchers_, std::prev(watchers_.end()));
}

void Machine::RunProgramUntil(double seconds) {
  RunUntil(seconds, [](Program& p) { RunProgram(p); });
}

void Machine::TypeAt(double seconds, platform::Key key) {
  headless::ScriptedInput in;
  in.at = pc.Now() + platform::CyclesFromSeconds(seconds);
  in.key = key;
  host.Schedule(in);
}

void Machine::TypeAfterMenu(double seconds, const std::string& name) {
  // The name must be one that KeyFromName knows, as its result is dereferenced at once.
  after_menu_.emplace_back(seconds, *platform::KeyFromName(name));
}

void Machine::TypeAt(double seconds, const std::string& name) {
  TypeAt(seconds, *platform::KeyFromName(name));
}

}  // namespace bj::testing
