// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of the lessons and other activities: the start-up
// loads an activity needs, probes that tell what a surface shows at a place
// (drawn by the program's own routines, so that they do not depend on what
// the artwork looks like), a child that answers a lesson's questions, and
// the bookkeeping of rounds.
#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "display/glyphs.h"
#include "display/pages.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj::testing {

// The cell banks and the picture directory, as start-up loads them.
void LoadStartUpData(Program& p);

// A machine for a lesson: the start-up data loaded and, unless `sound`,
// the sound switched off as "S" on the menu does.
struct LessonMachine : Machine {
  explicit LessonMachine(bool sound = false);
  Program& p() { return *program; }
  // One visit of `activity` through the dispatcher, as the menu starts it;
  // true when it ended (by Return) before machine time `seconds`.
  bool Visit(int activity, double seconds = 3000);
};

// The events named `ev` after question `from` and before question `to`
// (counted over the whole run, from 0).
std::vector<Event> EventsBetween(const Machine& m, int from, int to, const std::string& ev);
// The numbers of tunes played or the pages shown.
std::vector<int> Numbers(const std::vector<Event>& events);
// The numbers of the tunes played so far, in order.
std::vector<int> Tunes(const Machine& m);

// A rectangle of a surface in the screen's layout: `bytes` bytes of each
// line from byte `x`, for `lines` lines from line `line`.
std::vector<uint8_t> Block(const uint8_t* surface, int x, int line, int bytes, int lines = 16);
// The cells from (column, row), `columns` wide and `rows` high.
inline std::vector<uint8_t> CellBytes(const uint8_t* surface, int column, int row, int columns,
                                      int rows) {
  return Block(surface, 4 * column, 8 * row, 4 * columns, 8 * rows);
}
// The large character (one column, two rows) at a cell.
inline std::vector<uint8_t> CharAt(const uint8_t* surface, int column, int row) {
  return CellBytes(surface, column, row, 1, 2);
}

// What `draw` puts into a rectangle, drawn on page 1 filled with a pattern
// (so that a place left untouched does not pass for black); the whole
// display state, page 1 included, is put back afterwards.
template <typename Draw>
std::vector<uint8_t> Drawn(Program& p, int x, int line, int bytes, int lines, Draw draw) {
  DisplayState& d = p.display;
  const DisplayState kept = d;
  d.ScreenPage[1].fill(0x55);
  SetTarget(p, 1);
  draw();
  std::vector<uint8_t> out = Block(d.ScreenPage[1].data(), x, line, bytes, lines);
  d = kept;
  return out;
}
// The same for the cells from (column, row), with the cell set there first.
template <typename Draw>
std::vector<uint8_t> DrawnCells(Program& p, int column, int row, int columns, int rows, Draw draw) {
  return Drawn(p, 4 * column, 8 * row, 4 * columns, 8 * rows, [&] {
    SetCell(p, static_cast<uint16_t>(column), static_cast<uint16_t>(row));
    draw();
  });
}

// A large character as DrawBigChar draws it.
std::vector<uint8_t> CharPixels(Program& p, uint8_t ch);
// Whether `surface` shows character ch (two rows) at (column, row).
bool ShowsChar(Program& p, const uint8_t* surface, int column, int row, uint8_t ch);
// Whether `surface` shows object k (two columns, two rows) at (column, row).
bool ShowsObject(Program& p, const uint8_t* surface, int column, int row, uint8_t k);
// Whether cells (column, row) onwards of `surface` show `text`.
bool ShowsText(Program& p, const uint8_t* surface, int column, int row, const std::string& text);

// A child at the keyboard of a lesson. At the first machine tick after the
// program reports a question, the child asks its policy what to type and
// schedules those keys on the headless host's key script at its pace.
class LessonChild {
 public:
  // What to type for question n (from 0) whose right answer is `answer`,
  // as key-script names ("5", "Q", "return", "f1", ...); nothing for an
  // empty list. Without a policy the child only watches.
  using Policy = std::function<std::vector<std::string>(int n, const std::string& answer)>;
  // Seconds of machine time before the first key and between keys.
  struct Pace {
    double first = 0;
    double between = 0;
  };
  // Every key at the first tick after the question.
  static constexpr Pace kAtOnce = {0, 0};
  // Slow enough that no jingle swallows a key.
  static constexpr Pace kUnhurried = {0.3, 0.7};

  LessonChild(Machine& m, Policy policy, Pace pace = kUnhurried);
  LessonChild(const LessonChild&) = delete;
  LessonChild& operator=(const LessonChild&) = delete;

  // The right answer of every question seen so far, in order.
  const std::vector<std::string>& answers() const { return answers_; }
  // Called with question n and the program when the child sees it, before
  // it types.
  std::function<void(int n, Program& p)> observe;

  // The keys of `answer`, or Return once `questions` have been answered.
  static std::vector<std::string> Keys(int n, const std::string& answer, int questions);
  // Every answer right; Return at question `questions`.
  static Policy RightAnswers(int questions);
  // Every answer right, but question `n` first gets a wrong digit.
  static Policy WrongDigitFirst(int n);
  // A digit that is not `digit`; a capital that is not the answer's first.
  static std::string WrongDigit(char digit);
  static std::string WrongLetter(const std::string& answer);
  // The answer's first letter as a small letter.
  static std::string SmallLetter(const std::string& answer);

 private:
  void Look(Program& p);

  Machine& m_;
  Policy policy_;
  Pace pace_;
  std::size_t seen_ = 0;
  std::vector<std::string> answers_;
  Machine::Watch watch_;
};

// What a lesson asked at each question of its rounds: the difficulty and
// the stage of the picture.
struct Asked {
  int difficulty;
  int stage;  // PictureSetIndex: the stages already earned in the round
};

inline bool operator==(const Asked& a, const Asked& b) {
  return a.difficulty == b.difficulty && a.stage == b.stage;
}
inline std::ostream& operator<<(std::ostream& os, const Asked& a) {
  return os << "{" << a.difficulty << "," << a.stage << "}";
}

// Rounds of `rounds` x five counted answers at one difficulty each,
// starting at `first` and one higher after each round, up to `cap`.
std::vector<Asked> FaultlessRounds(int first, int rounds, int cap);
std::vector<Asked> Then(std::vector<Asked> a, const std::vector<Asked>& b);

}  // namespace bj::testing
