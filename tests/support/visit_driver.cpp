// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/visit_driver.h"
#include "support/every_layer.h"

#include <cctype>

#include "platform/keymap.h"

namespace bj::testing {
namespace {

constexpr platform::Key kReturn = {0x0D, platform::kScanReturn};
constexpr platform::Key kSpace = {0x20, platform::kScanSpace};
// Between the keys of a two-digit answer.
constexpr double kAnswerKeyGap = 0.25;
// An answer that brought no new question (a jingle dropped it) is typed
// again after this long.
constexpr double kAnswerAgainAfter = 3;

platform::Key DigitKey(int activity) {
  // The menu digits start at 1: activity 0 is '1' and activity 7 is '8'.
  return platform::CharacterKey(static_cast<char>('1' + activity));
}

}  // namespace

VisitDriver::VisitDriver(platform::Pc& pc, Program& p, VisitPlan plan)
    : VisitDriver(pc, p, std::move(plan), Limits{}) {}

VisitDriver::VisitDriver(platform::Pc& pc, Program& p, VisitPlan plan, Limits limits)
    : pc_(pc), p_(p), plan_(std::move(plan)), limits_(limits) {}

double VisitDriver::Now() const {
  return platform::SecondsFromCycles(pc_.Now());
}

void VisitDriver::Problem(const std::string& what) {
  problems_.push_back(what + " (at " + std::to_string(Now()) + " s)");
  // This makes done() true as well, so a caller has to look at problems() to tell a failure from a
  // finished plan.
  phase_ = Phase::kDone;
}

void VisitDriver::Press(platform::Key key) {
  pc_.PushKey(key);
  ++strokes_;
}

void VisitDriver::PressLeaveKey() {
  // The keys of the activity that runs, which a key left over from the
  // last visit may have opened instead of the one visited.
  const int activity = active_ >= 0 ? active_ : entered_;
  if (activity < 0 || activity >= 8 || leaveKeys[activity].empty()) return Press(kReturn);
  const std::vector<platform::Key>& keys = leaveKeys[activity];
  // Takes the keys round in a circle: with two keys the presses go first, second, first.
  Press(keys[leave_key_++ % keys.size()]);
}

// Each call runs one step of the current phase and returns. Waiting is done by comparing machine
// times on later calls, since the program goes on only after the watch returns.
void VisitDriver::Watch(platform::Pc& /*pc*/) {
  switch (phase_) {
    case Phase::kStartUp:
      StartUpStep();
      break;
    case Phase::kMenu:
      MenuStep();
      break;
    case Phase::kOpening:
      OpeningStep();
      break;
    case Phase::kInside:
      InsideStep();
      break;
    case Phase::kLeaving:
      LeavingStep();
      break;
    case Phase::kDone:
      break;
  }
}

void VisitDriver::StartUpStep() {
  if (cut_tune_at_ && Now() >= *cut_tune_at_) {
    Press(kSpace);
    // One Space for each time set. A tune that starts before then moves the time on.
    cut_tune_at_.reset();
  }
  if (menus_ > 0) {
    phase_ = Phase::kMenu;
    phase_since_ = Now();
  }
}

void VisitDriver::MenuStep() {
  // Idle needs all three: no activity running, a menu drawn since the last activity event, and no
  // key left that could open something.
  const bool idle = active_ < 0 && menu_since_leave_ && !pc_.KeyWaiting();
  if (!idle) {
    // A key still waiting from the last visit may have opened another
    // activity: leave that one too.
    if (active_ >= 0) {
      phase_ = Phase::kLeaving;
      retype_at_ = Now();
    }
    // Restarts the settling time at every tick that is not idle, so the menu has to stay idle for
    // the whole of it without a break.
    phase_since_ = Now();
    return;
  }
  if (Now() < phase_since_ + limits_.settle) return;
  if (atMenu) {
    if (const std::string wrong = atMenu(p_); !wrong.empty()) return Problem(wrong);
  }
  // Asked only after atMenu has passed, so the menu is also checked after the last visit, when the
  // plan returns nothing.
  visit_ = plan_();
  if (!visit_) {
    phase_ = Phase::kDone;
    return;
  }
  Press(DigitKey(visit_->activity));
  phase_ = Phase::kOpening;
  phase_since_ = Now();
  retype_at_ = Now() + limits_.retypeEvery;
}

void VisitDriver::OpeningStep() {
  if (active_ >= 0) {
    phase_ = Phase::kInside;
    phase_since_ = Now();
    // A visit without a stroke source gets no stroke, and InsideStep then leaves at its next tick.
    next_stroke_ = visit_->strokes ? visit_->strokes() : std::nullopt;
    if (next_stroke_) next_at_ = Now() + next_stroke_->after;
    return;
  }
  if (Now() > phase_since_ + limits_.openWithin) {
    return Problem("activity " + std::to_string(visit_->activity) +
                   " did not open after its digit");
  }
  if (Now() >= retype_at_) {
    // A key may have been dropped, so the digit is repeated. Spare digits that stay queued are
    // dealt with by MenuStep.
    Press(DigitKey(visit_->activity));
    retype_at_ = Now() + limits_.retypeEvery;
  }
}

bool VisitDriver::Stroked(const Stroke& s) {
  switch (s.kind) {
    case Stroke::Kind::kKey:
      Press(s.key);
      return true;
    case Stroke::Kind::kKeypad:
      Press(platform::KeypadKey(s.keypad, pc_.NumLock()));
      return true;
    case Stroke::Kind::kNumLock:
      pc_.ToggleNumLock();
      return true;
    case Stroke::Kind::kAnswer:
      break;
  }
  // Questions are told apart by number, not by answer, so two in a row with the same answer are
  // both answered. With question_ 5 and answered_ 4 the keys go out at once; while both are 5,
  // only after 3 s.
  const bool unanswered =
      !answer_.empty() && (question_ != answered_ || Now() >= answered_at_ + kAnswerAgainAfter);
  // False makes InsideStep try the same stroke again at the next tick; true drops it.
  if (!unanswered) return !s.waitForQuestion;
  answered_ = question_;
  answered_at_ = Now();
  for (std::size_t i = 0; i < answer_.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(answer_[i])));
    // An answer "12" at 20 s is queued as '1' for 20 s and '2' for 20.25 s. InsideStep presses
    // them when they are due.
    pending_.push_back({Now() + kAnswerKeyGap * static_cast<double>(i), platform::CharacterKey(c)});
  }
  return true;
}

void VisitDriver::InsideStep() {
  while (!pending_.empty() && Now() >= pending_.front().first) {
    Press(pending_.front().second);
    pending_.pop_front();
  }
  if (active_ < 0) {
    // It ended by itself (Names after its show) or a Return among the
    // strokes left it.
    pending_.clear();
    phase_ = Phase::kLeaving;
    phase_since_ = Now();
    // LeavingStep presses only while an activity runs, so this matters if a leftover key opens
    // another one: the leave key then follows at once.
    retype_at_ = Now();
    return;
  }
  if (Now() >= phase_since_ + visit_->seconds || !next_stroke_) {
    // Answer keys not yet typed are dropped, as a digit reaching the menu would open an activity.
    pending_.clear();
    leave_key_ = 0;
    PressLeaveKey();
    phase_ = Phase::kLeaving;
    phase_since_ = Now();
    retype_at_ = Now() + limits_.retypeEvery;
    return;
  }
  if (Now() < next_at_ || !Stroked(*next_stroke_)) return;
  // A stroke in hand means the source is set, so it can be called unchecked. The next delay counts
  // from now, so an answer that had to wait pushes back all later strokes.
  next_stroke_ = visit_->strokes();
  if (next_stroke_) next_at_ = Now() + next_stroke_->after;
}

void VisitDriver::LeavingStep() {
  // The end of an activity is not enough: its menu must have been drawn too.
  if (active_ < 0 && menu_since_leave_) {
    phase_ = Phase::kMenu;
    phase_since_ = Now();
    return;
  }
  if (Now() > phase_since_ + limits_.menuWithin) {
    return Problem("activity " + std::to_string(entered_) + " still running " +
                   std::to_string(limits_.menuWithin) + " s after Return");
  }
  if (active_ >= 0 && Now() >= retype_at_) {
    PressLeaveKey();
    retype_at_ = Now() + limits_.retypeEvery;
  }
}

void VisitDriver::OnEvent(const ProgramEvent& event) {
  // Picks the Heard overload for the event's kind; kinds without their own fall to the empty
  // generic one.
  std::visit([this](const auto& e) { Heard(e); }, event);
}

void VisitDriver::Heard(const event::Tune&) {
  if (phase_ == Phase::kStartUp && cutStartUpTunes) cut_tune_at_ = Now() + 0.05;
}

void VisitDriver::Heard(const event::Prompt&) {
  ++prompts_;
}

void VisitDriver::Heard(const event::Activity& e) {
  const int id = e.id;
  if (e.enter) {
    active_ = id;
    entered_ = id;
    entered_at_ = Now();
    // Keeps an answer from the previous activity from being typed in this one.
    answer_.clear();
  } else {
    if (id >= 0 && id < 8) seconds_in_[id] += Now() - entered_at_;
    active_ = -1;
    ++visits_;
  }
  // Entering and leaving both clear this; only the next menu event sets it, which MenuStep and
  // LeavingStep wait for.
  menu_since_leave_ = false;
}

void VisitDriver::Heard(const event::Menu&) {
  ++menus_;
  menu_since_leave_ = true;
}

void VisitDriver::Heard(const event::Question& e) {
  answer_ = e.answer;
  ++question_;
}

}  // namespace bj::testing
