// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of the activities: the start-up loads an activity
// needs, probes that tell whether a surface shows a given character or
// object at a cell, and a child that answers a lesson's questions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display/glyphs.h"
#include "display/loaders.h"
#include "support/harness.h"

namespace bj::testing {

// The cell banks and the picture directory, as start-up loads them.
inline void LoadStartUpData(Program& p) {
  LoadGlyphSets(p);
  LoadPictureDirectory(p);
}

// The bytes of the cells from (column, row), `columns` wide and `rows`
// high, of a surface in the screen's layout.
inline std::vector<uint8_t> CellBytes(const uint8_t* surface, int column, int row, int columns,
                                      int rows) {
  std::vector<uint8_t> out;
  for (int y = 8 * row; y < 8 * (row + rows); ++y) {
    const int line = (y % 2) * 8192 + (y / 2) * 80;
    for (int b = 4 * column; b < 4 * (column + columns); ++b) out.push_back(surface[line + b]);
  }
  return out;
}

// Draws with `draw` at (column, row) on a blank scratch surface and
// returns the cells it covers; the program's drawing state is kept.
template <typename Draw>
std::vector<uint8_t> ScratchCells(Program& p, int column, int row, int columns, int rows,
                                  Draw draw) {
  DisplayState& d = p.display;
  Surface scratch{};
  const DisplayState kept = d;
  d.surface = scratch.data();
  SetCell(p, static_cast<uint16_t>(column), static_cast<uint16_t>(row));
  draw();
  d.surface = kept.surface;
  d.CellColumn = kept.CellColumn;
  d.CellRow = kept.CellRow;
  d.CurrentGlyphSet = kept.CurrentGlyphSet;
  return CellBytes(scratch.data(), column, row, columns, rows);
}

// Whether `surface` shows character ch (two rows) at (column, row).
inline bool ShowsChar(Program& p, const uint8_t* surface, int column, int row, uint8_t ch) {
  return CellBytes(surface, column, row, 1, 2) ==
         ScratchCells(p, column, row, 1, 2, [&] { DrawBigChar(p, ch); });
}

// Whether `surface` shows object k (two columns, two rows) at (column, row).
inline bool ShowsObject(Program& p, const uint8_t* surface, int column, int row, uint8_t k) {
  return CellBytes(surface, column, row, 2, 2) ==
         ScratchCells(p, column, row, 2, 2, [&] { DrawObject(p, k); });
}

// Whether cells (column, row) onwards of `surface` show `text`.
inline bool ShowsText(Program& p, const uint8_t* surface, int column, int row,
                      const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!ShowsChar(p, surface, column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]))) {
      return false;
    }
  }
  return true;
}

// The numbers of the tunes played so far, in order.
inline std::vector<int> Tunes(const Machine& m) {
  std::vector<int> out;
  for (const Event& e : m.trace.Named("tune")) out.push_back(e.a);
  return out;
}

// A child at the keyboard of a lesson: reads each question the program
// reports and types keys for it, one key every 0.7 s of machine time, so
// that no jingle swallows a key.
class AnsweringChild {
 public:
  // What to type for question n (0-based) whose right answer is `answer`,
  // as key-script names ("5", "return", ...).
  using Policy = std::function<std::vector<std::string>(int n, const std::string& answer)>;

  AnsweringChild(Machine& m, Policy policy) : m_(m), policy_(std::move(policy)) {
    auto base = m_.host.watch;
    m_.host.watch = [this, base](platform::Pc& pc) {
      base(pc);
      Look();
    };
  }
  AnsweringChild(const AnsweringChild&) = delete;
  AnsweringChild& operator=(const AnsweringChild&) = delete;

  // Every answer right; Return at question `questions`.
  static Policy RightAnswers(int questions) {
    return [questions](int n, const std::string& answer) { return Keys(n, answer, questions); };
  }
  // The keys of `answer`, or Return once `questions` have been answered.
  static std::vector<std::string> Keys(int n, const std::string& answer, int questions) {
    if (n >= questions) return {"return"};
    std::vector<std::string> keys;
    for (const char c : answer) keys.emplace_back(1, c);
    return keys;
  }
  // A digit that is not `digit`.
  static std::string WrongDigit(char digit) {
    return digit == '9' ? "0" : std::string(1, digit + 1);
  }

  // The answers of the questions asked so far, in order.
  const std::vector<std::string>& answers() const { return answers_; }

 private:
  void Look() {
    auto& events = m_.trace.events;
    for (; seen_ < events.size(); ++seen_) {
      if (events[seen_].ev != "question") continue;
      const std::string answer = events[seen_].text;
      double at = 0.3;
      for (const std::string& key : policy_(static_cast<int>(answers_.size()), answer)) {
        m_.TypeAt(at, key);
        at += 0.7;
      }
      answers_.push_back(answer);
    }
  }

  Machine& m_;
  Policy policy_;
  std::size_t seen_ = 0;
  std::vector<std::string> answers_;
};

}  // namespace bj::testing
