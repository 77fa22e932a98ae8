// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson tests: a program with its cell banks and picture directory
// loaded, entered straight into one activity, and a child who types keys
// for each question the moment it is shown.
#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "activities/dispatch.h"
#include "display/glyphs.h"
#include "display/loaders.h"
#include "display/pages.h"
#include "platform/keymap.h"
#include "support/harness.h"

namespace bj::testing {

// A key the child types, `after` seconds of machine time after the
// question is shown (0: at once).
struct Typed {
  platform::Key key;
  double after = 0;
};
using Keys = std::vector<Typed>;

inline platform::Key K(char ch) {
  return {static_cast<uint8_t>(ch), 0};
}
inline platform::Key Named(std::string_view name) {
  return *platform::KeyFromName(name);
}
inline constexpr platform::Key kReturnKey = {0x0D, platform::kScanReturn};

// Passes every event on to the machine's recorder and lets a test react
// to questions and shown pages as they happen.
class WatchingTrace final : public platform::Trace {
 public:
  explicit WatchingTrace(platform::Trace& next) : next_(next) {}
  void Key(uint8_t ch, uint8_t scan, bool demo) override { next_.Key(ch, scan, demo); }
  void Show(int page) override {
    next_.Show(page);
    if (on_show) on_show(page);
  }
  void Tone(unsigned hz, unsigned divisor, unsigned units) override {
    next_.Tone(hz, divisor, units);
  }
  void Tune(int number) override { next_.Tune(number); }
  void Read(int track, int sector, int count, bool ok) override {
    next_.Read(track, sector, count, ok);
  }
  void Prompt() override { next_.Prompt(); }
  void Activity(int id, bool enter) override {
    next_.Activity(id, enter);
    if (on_activity) on_activity(id, enter);
  }
  void Menu() override { next_.Menu(); }
  void Demo(bool on) override { next_.Demo(on); }
  void Question(int id, std::string_view answer) override {
    next_.Question(id, answer);
    if (on_question) on_question(id, answer);
  }

  std::function<void(int, std::string_view)> on_question;
  std::function<void(int)> on_show;
  std::function<void(int, bool)> on_activity;

 private:
  platform::Trace& next_;
};

// What the child types for question `index` (from 0 in the visit) whose
// answer is `answer`; an empty list types Return and so ends the visit.
// Without a policy nobody types anything.
using Policy = std::function<Keys(int index, const std::string& answer)>;

// A child that answers right `questions` times, then presses Return.
inline Policy AnswersRight(int questions) {
  return [questions](int index, const std::string& answer) {
    if (index >= questions) return Keys{};
    Keys keys;
    for (const char c : answer) keys.push_back({K(c)});
    return keys;
  };
}

struct LessonRun {
  explicit LessonRun(bool sound = false) : trace(m.trace) {
    m.pc.SetTrace(&trace);
    LoadGlyphSets(p());
    LoadPictureDirectory(p());
    p().sound.SoundOff = sound ? 0 : 1;
    trace.on_question = [this](int, std::string_view answer) {
      const std::string expected(answer);
      answers.push_back(expected);
      if (observe) observe(static_cast<int>(answers.size()) - 1, p());
      if (!policy) return;
      Keys keys = policy(asked++, expected);
      if (keys.empty()) keys.push_back({kReturnKey});
      for (const Typed& k : keys) {
        if (k.after > 0) {
          m.TypeAt(k.after, k.key);
        } else {
          m.Type(k.key);
        }
      }
    };
  }

  Program& p() { return *m.program; }

  // One visit of `activity` through the dispatcher; true when it ended
  // (by Return) before machine time `seconds` ran out.
  bool Visit(int activity, double seconds = 3000) {
    asked = 0;
    p().shell.SelectedItem = static_cast<uint8_t>(activity);
    return m.RunUntil(
        seconds, [](Program& program) { DispatchActivity(program, program.shell.SelectedItem); });
  }

  // The events named `ev` after question `from` and before question `to`
  // (counted over the whole run, from 0).
  std::vector<Event> Between(int from, int to, const std::string& ev) const {
    std::vector<Event> out;
    int questions = -1;
    for (const Event& e : m.trace.events) {
      if (e.ev == "question") ++questions;
      if (questions >= to) break;
      if (questions >= from && e.ev == ev) out.push_back(e);
    }
    return out;
  }

  Machine m;
  WatchingTrace trace;
  Policy policy;
  std::function<void(int index, Program& p)> observe;
  std::vector<std::string> answers;  // every question asked, in order
  int asked = 0;                     // questions asked in this visit
};

// A rectangle of a surface: `bytes` bytes of each line from byte `x`, for
// `lines` lines from line `line` (4 bytes by 16 lines is one large
// character in a 16-pixel column).
inline std::vector<uint8_t> Block(const uint8_t* surface, int x, int line, int bytes,
                                  int lines = 16) {
  std::vector<uint8_t> out;
  for (int y = line; y < line + lines; ++y) {
    const int at = (y / 2) * 80 + (y % 2) * 8192 + x;
    out.insert(out.end(), surface + at, surface + at + bytes);
  }
  return out;
}

// Byte and line of a 16-pixel cell column and a cell row.
inline int CellX(int column) {
  return 4 * column;
}
inline int CellLine(int row) {
  return 8 * row;
}

// What `draw` puts into a rectangle, drawn by the program's own routines
// on a scratch copy of page 1 that is put back afterwards (so the result
// does not depend on what the artwork looks like).
template <typename Draw>
std::vector<uint8_t> Drawn(Program& p, int x, int line, int bytes, int lines, Draw draw) {
  DisplayState& d = p.display;
  const Surface saved = d.ScreenPage[1];
  const uint16_t target = d.DrawTarget;
  const uint16_t column = d.CellColumn;
  const uint16_t row = d.CellRow;
  const uint8_t index = d.PictureSetIndex;
  const uint16_t column_code = d.PictureColumnCode;
  const uint16_t row_code = d.PictureRowCode;
  d.ScreenPage[1].fill(0x55);
  SetTarget(p, 1);
  draw();
  std::vector<uint8_t> out = Block(d.ScreenPage[1].data(), x, line, bytes, lines);
  d.ScreenPage[1] = saved;
  d.CellColumn = column;
  d.CellRow = row;
  d.PictureSetIndex = index;
  d.PictureColumnCode = column_code;
  d.PictureRowCode = row_code;
  SetTarget(p, target);
  return out;
}

// A large character as DrawBigChar draws it.
inline std::vector<uint8_t> CharPixels(Program& p, uint8_t ch) {
  return Drawn(p, 0, 0, 4, 16, [&] {
    SetCell(p, 0, 0);
    DrawBigChar(p, ch);
  });
}

// The large character at a cell of a surface.
inline std::vector<uint8_t> CharAt(const uint8_t* surface, int column, int row) {
  return Block(surface, CellX(column), CellLine(row), 4);
}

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
inline std::vector<Asked> FaultlessRounds(int first, int rounds, int cap) {
  std::vector<Asked> out;
  for (int r = 0; r < rounds; ++r) {
    for (int stage = 0; stage < 5; ++stage) out.push_back({std::min(first + r, cap), stage});
  }
  return out;
}

inline std::vector<Asked> Then(std::vector<Asked> a, const std::vector<Asked>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace bj::testing
