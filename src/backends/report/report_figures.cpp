// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_figures.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "activities/activity_id.h"

namespace bj::report {
namespace {

// The question waiting for its right answer, as the child saw it.
struct OpenQuestion {
  int id = 0;
  std::string seen;
  int wrong_keys = 0;
};

// Follows one session's events in order and tallies them. At most one visit (current_) and one
// question (question_) are open at a time, and a question is opened only within a visit. Leave
// closes both, so it must run before a visit is replaced, a demonstration starts or the session
// ends.
class SessionCount {
 public:
  void On(platform::Cycles at, const event::Demo& e) {
    // The open visit is closed first, so its time up to the demonstration still counts. Afterwards
    // no visit is open, and counting resumes only at the next activity entered.
    if (e.on) Leave(at);
    in_demo_ = e.on;
  }
  void On(platform::Cycles at, const event::Activity& e) {
    if (in_demo_) return;
    if (e.enter) {
      // Closes a visit that had no leaving event of its own; without this its time would be lost.
      Leave(at);
      current_ = e.id;
      entered_at_ = at;
      visit_start_ = 0;
      visit_menu_level_ = menu_level_;
      ActivityFigures& a = figures_.activities[e.id];
      // Set at the first visit, so the figure is there even if no difficulty is ever told; a visit
      // that reaches a higher one replaces it.
      if (a.menu_level == 0) a.menu_level = menu_level_;
    } else if (current_ == e.id) {
      Leave(at);
    }
  }
  void On(platform::Cycles, const event::Question& e) {
    if (!Here(e.id)) return;
    // A question still open when the next one comes counts as unanswered.
    CloseQuestion();
    ++figures_.activities[e.id].questions;
    question_ = OpenQuestion{e.id, e.shown.empty() ? e.answer : e.shown, 0};
  }
  void On(platform::Cycles, const event::Answer& e) {
    if (!Here(e.id) || !question_ || question_->id != e.id) return;
    if (!e.right) {
      // `missed` grows once per question, `instead` with each wrong key. For "2 + 3" answered 4,
      // 4, 5, `missed` gains 1, `instead` gains 2 under "4", and the right answer adds 1 to
      // after_wrong.
      if (question_->wrong_keys++ == 0) ++figures_.missed[e.id][question_->seen];
      ++figures_.instead[e.id][question_->seen][e.typed];
      return;
    }
    ActivityFigures& a = figures_.activities[e.id];
    ++(question_->wrong_keys == 0 ? a.first_try : a.after_wrong);
    question_.reset();
  }
  void On(platform::Cycles, const event::Hint& e) {
    if (Here(e.id)) ++figures_.activities[e.id].hints;
  }
  // Taken even during a demonstration or outside any visit. A visit under way keeps the level
  // copied when it was entered.
  void On(platform::Cycles, const event::Level& e) { menu_level_ = e.level; }
  void On(platform::Cycles, const event::Difficulty& e) {
    if (!Here(e.id)) return;
    if (visit_start_ == 0) visit_start_ = e.level;
    ActivityFigures& a = figures_.activities[e.id];
    // Only a strictly higher level replaces the record. If one visit goes from 3 to 5 and a later
    // one from 4 to 6, the result is level 6 with start_level 4; had the later one stopped at 5,
    // start_level would stay 3.
    if (e.level > a.level) {
      a.level = e.level;
      a.start_level = visit_start_;
      a.menu_level = visit_menu_level_;
    }
  }
  void On(platform::Cycles, const event::NameTyped& e) {
    if (Here(static_cast<int>(ActivityId::kNames))) figures_.names.push_back(e.name);
  }
  // Takes the event kinds without an overload of their own, which std::visit needs to compile.
  void On(platform::Cycles, const auto&) {}

  // Moves the figures out, so it can be called only once.
  SessionFigures Finish(platform::Cycles end) {
    Leave(end);
    return std::move(figures_);
  }

 private:
  bool Here(int id) const { return !in_demo_ && current_ == id; }

  void CloseQuestion() {
    if (question_) ++figures_.activities[question_->id].unanswered;
    question_.reset();
  }

  void Leave(platform::Cycles at) {
    if (!current_) return;
    CloseQuestion();
    // A time not later than the entry adds nothing, so the subtraction cannot go below zero.
    const platform::Cycles spent = at > entered_at_ ? at - entered_at_ : 0;
    figures_.activities[*current_].time += spent;
    figures_.time += spent;
    current_.reset();
  }

  SessionFigures figures_;
  bool in_demo_ = false;
  std::optional<int> current_;
  platform::Cycles entered_at_ = 0;
  std::optional<OpenQuestion> question_;
  int menu_level_ = 1;  // the menu's Level in force; 1 until one is told
  int visit_menu_level_ = 1;
  int visit_start_ = 0;  // the lesson's number the visit started at
};

}  // namespace

bool Counted(const ProgramEvent& event) {
  return std::visit(
      [](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        // Keep this list in step with SessionCount's overloads: a kind missing here is dropped by
        // the replay before it can be counted.
        return std::is_same_v<E, event::Demo> || std::is_same_v<E, event::Activity> ||
               std::is_same_v<E, event::Question> || std::is_same_v<E, event::Answer> ||
               std::is_same_v<E, event::Hint> || std::is_same_v<E, event::Difficulty> ||
               std::is_same_v<E, event::NameTyped> || std::is_same_v<E, event::Level>;
      },
      event);
}

SessionFigures CountSession(std::span<const TimedEvent> events, platform::Cycles end) {
  SessionCount count;
  for (const TimedEvent& timed : events) {
    std::visit([&](const auto& e) { count.On(timed.at, e); }, timed.event);
  }
  return count.Finish(end);
}

}  // namespace bj::report
