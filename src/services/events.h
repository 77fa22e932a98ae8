// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the world around it: one value type for every
// event (compared by their fields), and the one port they leave through.
// The trace file, the tests' recorders, the adults' strip and the page's
// keys all listen here; the program never reads anything back, and
// emitting costs no machine time, so a listener cannot change what the
// program does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bj {

namespace event {

// Events the trace file has always held.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool demo = false;  // handed out by the demonstration's script
  bool operator==(const Key&) const = default;
};
struct Show {
  int page = 0;
  bool operator==(const Show&) const = default;
};
struct Tone {
  unsigned hz = 0;
  unsigned divisor = 0;
  unsigned units = 0;
  bool operator==(const Tone&) const = default;
};
struct Tune {
  int number = 0;
  bool operator==(const Tune&) const = default;
};
struct Read {
  int track = 0;
  int sector = 0;
  int count = 0;
  bool ok = false;
  bool operator==(const Read&) const = default;
};
struct Prompt {
  bool operator==(const Prompt&) const = default;
};
struct Activity {
  int id = 0;  // ActivityId
  bool enter = false;
  bool operator==(const Activity&) const = default;
};
struct Menu {
  bool operator==(const Menu&) const = default;
};
struct Demo {
  bool on = false;
  bool operator==(const Demo&) const = default;
};
struct Question {
  int id = 0;  // ActivityId
  std::string answer;
  // The question as the child sees it where that is not its answer
  // (Letters' small letter, Add's "2 + 3"); empty otherwise. Not in the
  // trace file, which keeps the fields it has always had.
  std::string shown;
  bool operator==(const Question&) const = default;
};

// Events for the world around the program; the trace file leaves them out,
// so that it stays what it has always been.
// The program's own sound switch ("S" on the menu).
struct Sound {
  bool off = false;
  bool operator==(const Sound&) const = default;
};
// The starting Level in force, 1 to 3 (set on the menu, by the
// demonstration, or by a lesson that grew harder).
struct Level {
  int level = 1;
  bool operator==(const Level&) const = default;
};
// A lesson judged a typed answer to the question last asked.
struct Answer {
  int id = 0;  // ActivityId
  bool right = false;
  std::string typed;
  bool operator==(const Answer&) const = default;
};
// A lesson showed a hint (Letters' capital).
struct Hint {
  int id = 0;  // ActivityId
  bool operator==(const Hint&) const = default;
};
// A part of the picture that stands for a key where it is drawn (a menu
// line, one of Match's rows), in the 320 x 200 picture's pixels. The set
// in force lasts until the next TapAreasCleared.
struct TapArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool operator==(const TapArea&) const = default;
};
struct TapAreasCleared {
  bool operator==(const TapAreasCleared&) const = default;
};
// The difficulty a lesson works at, as its own level number shows it
// (DifficultyIndex + 1): told when it starts and after each faultless round.
struct Difficulty {
  int id = 0;  // ActivityId
  int level = 1;
  bool operator==(const Difficulty&) const = default;
};
// The name typed in Names, as its show is about to show it.
struct NameTyped {
  std::string name;
  bool operator==(const NameTyped&) const = default;
};

}  // namespace event

using ProgramEvent =
    std::variant<event::Key, event::Show, event::Tone, event::Tune, event::Read, event::Prompt,
                 event::Activity, event::Menu, event::Demo, event::Question, event::Sound,
                 event::Level, event::Answer, event::Hint, event::TapArea, event::TapAreasCleared,
                 event::Difficulty, event::NameTyped>;

// An event's name, as the trace file writes it ("key", "question", ...).
std::string_view EventName(const ProgramEvent& event);
// Whether the trace file writes this kind of event.
bool InTraceFile(const ProgramEvent& event);

// One field of an event, in the order the trace file writes them.
struct EventField {
  std::string_view name;
  std::variant<long long, bool, std::string_view> value;
};
std::vector<EventField> EventFields(const ProgramEvent& event);

class EventListener {
 public:
  virtual ~EventListener() = default;
  virtual void OnEvent(const ProgramEvent& event) = 0;
};

// The program's one way out for its events: each goes to every listener,
// in the order they started listening.
class EventPort {
 public:
  void Listen(EventListener& listener);
  void Forget(EventListener& listener);
  void Emit(const ProgramEvent& event) const {
    for (EventListener* listener : listeners_) listener->OnEvent(event);
  }

 private:
  std::vector<EventListener*> listeners_;
};

}  // namespace bj
