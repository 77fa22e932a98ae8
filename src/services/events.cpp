// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/events.h"

#include <algorithm>

namespace bj {
namespace {

using Fields = std::vector<EventField>;

// Each kind's name and whether the trace file holds it, by its type, so
// that neither depends on the order of the alternatives.
struct Kind {
  std::string_view name;
  // Kinds that give only a name, such as {"sound"}, keep this false and so stay out of the trace
  // file.
  bool in_trace_file = false;
};
// The trace file holds the kinds it has always held.
constexpr Kind KindOf(const event::Key&) {
  return {"key", true};
}
constexpr Kind KindOf(const event::Show&) {
  return {"show", true};
}
constexpr Kind KindOf(const event::Tone&) {
  return {"tone", true};
}
constexpr Kind KindOf(const event::Tune&) {
  return {"tune", true};
}
constexpr Kind KindOf(const event::Read&) {
  return {"read", true};
}
constexpr Kind KindOf(const event::Prompt&) {
  return {"prompt", true};
}
constexpr Kind KindOf(const event::Activity&) {
  return {"activity", true};
}
constexpr Kind KindOf(const event::Menu&) {
  return {"menu", true};
}
constexpr Kind KindOf(const event::Demo&) {
  return {"demo", true};
}
constexpr Kind KindOf(const event::Question&) {
  return {"question", true};
}
constexpr Kind KindOf(const event::Sound&) {
  // From here on the braces hold only a name, so in_trace_file falls back to its default of false.
  return {"sound"};
}
constexpr Kind KindOf(const event::Level&) {
  return {"level"};
}
constexpr Kind KindOf(const event::Answer&) {
  return {"answer"};
}
constexpr Kind KindOf(const event::Hint&) {
  return {"hint"};
}
constexpr Kind KindOf(const event::TapArea&) {
  return {"tap_area"};
}
constexpr Kind KindOf(const event::TapAreasCleared&) {
  return {"tap_areas_cleared"};
}
constexpr Kind KindOf(const event::Difficulty&) {
  return {"difficulty"};
}
constexpr Kind KindOf(const event::NameTyped&) {
  return {"name_typed"};
}

// Widens integer fields to the variant's long long before they are stored, so a uint8_t ch of 65
// is held as the number 65, while bool fields are passed as they are and stay bool.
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
  // The answer is a view into the event's own string, not a copy, so this field is valid only as
  // long as the event is.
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

// The visit picks the KindOf overload by the event's type, so a new alternative in ProgramEvent
// does not compile until it has one. The name is a string literal and outlives the event.
std::string_view EventName(const ProgramEvent& event) {
  return std::visit([](const auto& e) { return KindOf(e).name; }, event);
}

bool InTraceFile(const ProgramEvent& event) {
  return std::visit([](const auto& e) { return KindOf(e).in_trace_file; }, event);
}

// Text fields point into `event`: the caller must keep it alive and unchanged while reading them,
// and must not pass a temporary and keep the result. Kinds without data, such as Menu, give an
// empty vector.
std::vector<EventField> EventFields(const ProgramEvent& event) {
  // Taking the alternative by reference matters: a by-value parameter would leave the text views
  // pointing into a destroyed copy.
  return std::visit([](const auto& e) { return FieldsOf(e); }, event);
}

// Keeps only the address, so the listener must outlive the port or call Forget first. Listening
// twice delivers each event twice. Emit iterates over this vector, so neither Listen nor Forget
// may be called from OnEvent.
void EventPort::Listen(EventListener& listener) {
  listeners_.push_back(&listener);
}

// Removes every entry for this listener, even after repeated Listen calls, and keeps the others in
// order; one that never listened changes nothing.
void EventPort::Forget(EventListener& listener) {
  std::erase(listeners_, &listener);
}

}  // namespace bj
