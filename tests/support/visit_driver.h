// SPDX-License-Identifier: GPL-3.0-or-later
// A child at the keyboard of the whole program: from the menu it opens an
// activity with its digit, presses keys in it for a while, and leaves it
// with Return, typed again and again until the menu is back (jingles drop
// keys, and with Num Lock on the first key is swallowed). Between visits it
// lets a test look at the program on the idle menu.
//
// The driver is the program's trace (it learns of activities, menus,
// questions and prompts as they happen) and its host's watch (it types at
// machine times); it never touches the program's state.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc.h"
#include "services/events.h"
#include "shell/program.h"
#include "support/every_layer.h"

namespace bj::testing {

// One thing the child does, `after` seconds of machine time after the one
// before it.
struct Stroke {
  enum class Kind {
    kKey,      // press `key`
    kKeypad,   // press keypad key `keypad` ('0'..'9', '.'): what it types depends on Num Lock
    kNumLock,  // press Num Lock
    kAnswer,   // type the answer of the question on show, once it is shown
  };
  double after = 0;
  Kind kind = Kind::kKey;
  platform::Key key;
  char keypad = '0';
  // An answer with no new question on show waits for one; otherwise it is
  // let go.
  bool waitForQuestion = true;
};

// The strokes of one visit, one at a time; nothing when the visit's keys
// are done.
using StrokeSource = std::function<std::optional<Stroke>()>;

struct Visit {
  int activity = 0;     // ActivityId 0..7
  double seconds = 10;  // machine time spent pressing keys in it, at most
  StrokeSource strokes;
};

// The next visit; nothing when the child is done.
using VisitPlan = std::function<std::optional<Visit>()>;

class VisitDriver final : public EventListener {
 public:
  struct Limits {
    double openWithin = 30;   // seconds from the digit to the activity
    double menuWithin = 120;  // seconds from the first Return to the menu
    double retypeEvery = 1;   // seconds between repeats of the digit or Return
    double settle = 0.3;      // seconds of idle menu before it counts as reached
  };

  // The driver types on `pc`, the machine that `p` runs on.
  VisitDriver(platform::Pc& pc, Program& p, VisitPlan plan);
  VisitDriver(platform::Pc& pc, Program& p, VisitPlan plan, Limits limits);

  // Install as the host's watch (or call from it).
  void Watch(platform::Pc& pc);

  // Called on the idle menu before each visit and once after the last;
  // returns what is wrong, or an empty string.
  std::function<std::string(Program&)> atMenu;
  // Press Space while a start-up tune plays, to cut the title short.
  bool cutStartUpTunes = false;
  // The keys typed in turn, again and again, to get out of each activity;
  // none: Return. (Names ignores Return until a name has begun.)
  std::array<std::vector<platform::Key>, 8> leaveKeys;

  // What went wrong so far, in words; the driver stops typing at the
  // first problem.
  const std::vector<std::string>& problems() const { return problems_; }
  bool done() const { return phase_ == Phase::kDone; }
  int visits() const { return visits_; }
  int prompts() const { return prompts_; }
  int menus() const { return menus_; }
  // Machine seconds spent inside each activity, and keys typed there.
  const std::array<double, 8>& secondsIn() const { return seconds_in_; }
  uint64_t strokes() const { return strokes_; }

  // What the program tells: tunes, prompts, activities, the menu, questions.
  void OnEvent(const ProgramEvent& event) override;

 private:
  enum class Phase { kStartUp, kMenu, kOpening, kInside, kLeaving, kDone };

  double Now() const;
  void Problem(const std::string& what);
  void Press(platform::Key key);
  void PressLeaveKey();
  void StartUpStep();
  void MenuStep();
  void OpeningStep();
  void InsideStep();
  void LeavingStep();
  void Heard(const event::Tune&);
  void Heard(const event::Prompt&);
  void Heard(const event::Activity& e);
  void Heard(const event::Menu&);
  void Heard(const event::Question& e);
  void Heard(const auto&) {}
  bool Stroked(const Stroke& s);

  platform::Pc& pc_;
  Program& p_;
  VisitPlan plan_;
  Limits limits_;
  Phase phase_ = Phase::kStartUp;
  std::optional<Visit> visit_;
  std::optional<Stroke> next_stroke_;
  std::size_t leave_key_ = 0;
  double phase_since_ = 0;
  double next_at_ = 0;
  double retype_at_ = 0;
  std::optional<double> cut_tune_at_;
  std::deque<std::pair<double, platform::Key>> pending_;  // answer keys still to type
  // What the trace told.
  int active_ = -1;   // the activity running, or -1
  int entered_ = -1;  // the last activity entered
  double entered_at_ = 0;
  bool menu_since_leave_ = true;
  std::string answer_;     // the answer of the question on show
  uint64_t question_ = 0;  // questions shown so far
  uint64_t answered_ = 0;  // the question last answered
  double answered_at_ = 0;
  int prompts_ = 0;
  int menus_ = 0;
  int visits_ = 0;
  uint64_t strokes_ = 0;
  std::array<double, 8> seconds_in_{};
  std::vector<std::string> problems_;
};

}  // namespace bj::testing
