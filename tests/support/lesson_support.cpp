// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/lesson_support.h"
#include "support/every_layer.h"

#include "activities/dispatch.h"
#include "display/loaders.h"

namespace bj::testing {

void LoadStartUpData(Program& p) {
  LoadGlyphSets(p);
  LoadPictureDirectory(p);
}

// Visit goes straight to the dispatcher and skips start-up, so the data that start-up would load
// is loaded here.
LessonMachine::LessonMachine(bool sound) {
  LoadStartUpData(p());
  p().sound.SoundOff = sound ? 0 : 1;
}

bool LessonMachine::Visit(int activity, double seconds) {
  p().shell.SelectedItem = static_cast<uint8_t>(activity);
  // The limit is an absolute machine time, not a length: if one visit ends at 100 s, the next with
  // a limit of 150 has 50 s left.
  return RunUntil(seconds,
                  [](Program& program) { DispatchActivity(program, program.shell.SelectedItem); });
}

std::vector<Event> EventsBetween(const Machine& m, int from, int to, const std::string& ev) {
  std::vector<Event> out;
  // Starts at -1 so that the first question event becomes number 0. The count goes up before the
  // tests below, so question `from` itself is in the range and question `to` is not.
  int questions = -1;
  for (const Event& e : m.trace.events) {
    if (e.ev == "question") ++questions;
    if (questions >= to) break;
    if (questions >= from && e.ev == ev) out.push_back(e);
  }
  return out;
}

// Each event has to be a tune or a show: whatever is not named "tune" is read as a Show, and As
// throws for another kind.
std::vector<int> Numbers(const std::vector<Event>& events) {
  std::vector<int> out;
  for (const Event& e : events)
    out.push_back(e.ev == "tune" ? e.As<event::Tune>().number : e.As<event::Show>().page);
  return out;
}

std::vector<int> Tunes(const Machine& m) {
  return Numbers(m.trace.Named("tune"));
}

std::vector<uint8_t> Block(const uint8_t* surface, int x, int line, int bytes, int lines) {
  std::vector<uint8_t> out;
  for (int y = line; y < line + lines; ++y) {
    const std::size_t at = platform::LineOffset(y) + x;
    out.insert(out.end(), surface + at, surface + at + bytes);
  }
  return out;
}

std::vector<uint8_t> CharPixels(Program& p, uint8_t ch) {
  return DrawnCells(p, 0, 0, 1, 2, [&] { DrawBigChar(p, ch); });
}

bool ShowsChar(Program& p, const uint8_t* surface, int column, int row, uint8_t ch) {
  // Drawn puts the display state back before it returns, so `surface` may be page 1 itself,
  // whichever side is worked out first.
  return CharAt(surface, column, row) ==
         DrawnCells(p, column, row, 1, 2, [&] { DrawBigChar(p, ch); });
}

bool ShowsObject(Program& p, const uint8_t* surface, int column, int row, uint8_t k) {
  return CellBytes(surface, column, row, 2, 2) ==
         DrawnCells(p, column, row, 2, 2, [&] { DrawObject(p, k); });
}

bool ShowsText(Program& p, const uint8_t* surface, int column, int row, const std::string& text) {
  // Each character takes one column, and the first mismatch ends the search. An empty text counts
  // as shown.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!ShowsChar(p, surface, column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]))) {
      return false;
    }
  }
  return true;
}

LessonChild::LessonChild(Machine& m, Policy policy, Pace pace)
    : m_(m), policy_(std::move(policy)), pace_(pace) {
  // watch_ is the last member declared and so the first destroyed: the watcher is gone before the
  // members that Look uses. The Machine must outlive the child.
  watch_ = m_.Watching([this](platform::Pc&) { Look(*m_.program); });
}

void LessonChild::Look(Program& p) {
  // A probe in `observe` may let machine time pass and so come back here:
  // each question is taken before it is answered.
  const std::vector<Event>& events = m_.trace.events;
  while (seen_ < events.size()) {
    const Event& e = events[seen_++];
    if (e.ev != "question") continue;
    // Copied, because events may grow while `observe` runs and `e` would then refer to moved
    // storage.
    const std::string answer = e.As<event::Question>().answer;
    const int n = static_cast<int>(answers_.size());
    answers_.push_back(answer);
    if (observe) observe(n, p);
    if (!policy_) continue;
    // Times count from this tick. At the unhurried pace the answer "12" is typed 0.3 s and 1.0 s
    // from now.
    double at = pace_.first;
    for (const std::string& key : policy_(n, answer)) {
      m_.TypeAt(at, key);
      at += pace_.between;
    }
  }
}

std::vector<std::string> LessonChild::Keys(int n, const std::string& answer, int questions) {
  // With `questions` 5, questions 0 to 4 get their answers and question 5 gets Return.
  if (n >= questions) return {"return"};
  std::vector<std::string> keys;
  for (const char c : answer) keys.emplace_back(1, c);
  return keys;
}

LessonChild::Policy LessonChild::RightAnswers(int questions) {
  return [questions](int n, const std::string& answer) { return Keys(n, answer, questions); };
}

LessonChild::Policy LessonChild::WrongDigitFirst(int wrong) {
  return [wrong](int n, const std::string& answer) {
    // A limit of n + 1 is always above n, so this policy never types Return and the run has to end
    // some other way.
    std::vector<std::string> keys = Keys(n, answer, n + 1);
    if (n == wrong) keys.insert(keys.begin(), WrongDigit(answer[0]));
    return keys;
  };
}

std::string LessonChild::WrongDigit(char digit) {
  // The next digit up, with 9 wrapping to 0, since the character after '9' is no digit.
  return digit == '9' ? "0" : std::string(1, static_cast<char>(digit + 1));
}

std::string LessonChild::WrongLetter(const std::string& answer) {
  return answer[0] == 'Q' ? "W" : "Q";
}

std::string LessonChild::SmallLetter(const std::string& answer) {
  // Capitals and small letters lie 0x20 apart in ASCII: 'Q' 0x51 gives 'q' 0x71. The answer must
  // start with a capital.
  return std::string(1, static_cast<char>(answer[0] + 0x20));
}

std::vector<Asked> FaultlessRounds(int first, int rounds, int cap) {
  std::vector<Asked> out;
  for (int r = 0; r < rounds; ++r) {
    // Five stages a round: first 2, rounds 3 and cap 3 give five entries at difficulty 2, then ten
    // at 3.
    for (int stage = 0; stage < 5; ++stage) out.push_back({std::min(first + r, cap), stage});
  }
  return out;
}

std::vector<Asked> Then(std::vector<Asked> a, const std::vector<Asked>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace bj::testing
