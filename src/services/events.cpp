// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/events.h"

#include <algorithm>

namespace bj {
namespace {

using Fields = std::vector<EventField>;

// Gives each program event a name and a list of fields, and keeps the listeners of an EventPort.
// Both descriptions follow the variant's active alternative: EventName uses its index in a table,
// EventFields picks the FieldsOf overload for its type. Number brings the integer fields to one
// type, long long.
long long Number(long long n) {
  return n;
}

Fields FieldsOf(const event::Key& e) {
  return {{"ch", Number(e.ch)}, {"scan", Number(e.scan)}, {"demo", e.demo}};
}
Fields FieldsOf(const event::Show& e) {
  return {{"page", Number(e.page)}};
}
Fields FieldsOf(const event::Tone& e) {
  return {{"hz", Number(e.hz)}, {"divisor", Number(e.divisor)}, {"units", Number(e.units)}};
}
Fields FieldsOf(const event::Tune& e) {
  return {{"n", Number(e.number)}};
}
Fields FieldsOf(const event::Read& e) {
  return {{"track", Number(e.track)},
          {"sector", Number(e.sector)},
          {"count", Number(e.count)},
          {"ok", e.ok}};
}
Fields FieldsOf(const event::Prompt&) {
  return {};
}
Fields FieldsOf(const event::Activity& e) {
  return {{"id", Number(e.id)}, {"enter", e.enter}};
}
Fields FieldsOf(const event::Menu&) {
  return {};
}
Fields FieldsOf(const event::Demo& e) {
  return {{"on", e.on}};
}
Fields FieldsOf(const event::Question& e) {
  return {{"id", Number(e.id)}, {"answer", std::string_view(e.answer)}};
}
Fields FieldsOf(const event::Sound& e) {
  return {{"off", e.off}};
}
Fields FieldsOf(const event::Level& e) {
  return {{"level", Number(e.level)}};
}
Fields FieldsOf(const event::Answer& e) {
  return {{"id", Number(e.id)}, {"right", e.right}, {"typed", std::string_view(e.typed)}};
}
Fields FieldsOf(const event::Hint& e) {
  return {{"id", Number(e.id)}};
}
Fields FieldsOf(const event::TapArea& e) {
  return {{"x", Number(e.x)},           {"y", Number(e.y)},   {"width", Number(e.width)},
          {"height", Number(e.height)}, {"ch", Number(e.ch)}, {"scan", Number(e.scan)}};
}
Fields FieldsOf(const event::TapAreasCleared&) {
  return {};
}
Fields FieldsOf(const event::Difficulty& e) {
  return {{"id", Number(e.id)}, {"level", Number(e.level)}};
}
Fields FieldsOf(const event::NameTyped& e) {
  return {{"name", std::string_view(e.name)}};
}

}  // namespace

std::string_view EventName(const ProgramEvent& event) {
  static constexpr std::string_view kNames[] = {
      "key",        "show",      "tone",     "tune",
      "read",       "prompt",    "activity", "menu",
      "demo",       "question",  "sound",    "level",
      "answer",     "hint",      "tap_area", "tap_areas_cleared",
      "difficulty", "name_typed"};
  // A missing name stops the build here, but two swapped ones do not: the names must stand in the
  // order of ProgramEvent's alternatives.
  static_assert(std::size(kNames) == std::variant_size_v<ProgramEvent>);
  return kNames[event.index()];
}

bool InTraceFile(const ProgramEvent& event) {
  // Goes by position in the variant: by the names above, key (0) to question (9) are in, and sound
  // (10) and those after it are out. An alternative inserted before Question would therefore enter
  // the trace file.
  return event.index() <= ProgramEvent(event::Question{}).index();
}

std::vector<EventField> EventFields(const ProgramEvent& event) {
  // An alternative without a matching FieldsOf overload does not compile.
  return std::visit([](const auto& e) { return FieldsOf(e); }, event);
}

// Stores the address, so a listener must be forgotten before it is destroyed. Duplicates are not
// checked: one added twice is listed twice.
void EventPort::Listen(EventListener& listener) {
  listeners_.push_back(&listener);
}

void EventPort::Forget(EventListener& listener) {
  // Removes every entry for this listener; one that was not listed changes nothing.
  std::erase(listeners_, &listener);
}

}  // namespace bj
