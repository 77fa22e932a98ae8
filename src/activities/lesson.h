// SPDX-License-Identifier: GPL-3.0-or-later
// What the six lessons share: random choices by rejection, the answer
// loop with one- and two-digit answers, the picture reveal of a round,
// the difficulty steps and ToTwoDigits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "activities/activity_id.h"
#include "services/keyboard.h"

namespace bj {

struct Activities;

// Thrown when Return ends an activity: DispatchActivity catches it and
// control goes back to the main loop.
struct ActivityLeft {};
[[noreturn]] void LeaveActivity();

// --- Random choices ------------------------------------------------
enum class RandomOp { kNext, kAdvance };

uint8_t DrawRandom(Activities& p, RandomOp op);

// Takes one byte per attempt with `op`, ANDs it with mask, and repeats
// until accept(value) holds; every rejected attempt also moves the cursor.
template <typename Accept>
uint8_t ChooseRandom(Activities& p, RandomOp op, uint8_t mask, Accept accept) {
  for (;;) {
    const uint8_t value = static_cast<uint8_t>(DrawRandom(p, op) & mask);
    if (accept(value)) return value;
  }
}

// A choice below `limit` that differs from `previous`, which becomes it.
uint8_t ChooseNew(Activities& p, RandomOp op, uint8_t mask, uint8_t limit, uint8_t& previous);

// --- Numbers -------------------------------------------------------
// Splits 0..99 into p.lesson.digits (ASCII tens and units).
void ToTwoDigits(Activities& p, uint8_t value);

// The DifficultyIndex a lesson starts from at the current LevelIndex.
// Both tell the difficulty in force; that costs no machine time.
uint8_t StartDifficulty(const Activities& p, ActivityId activity,
                        const std::array<uint8_t, 3>& starts);
// Whether the lesson at `difficulty` can ask questions whose answers are
// at most `up_to` (and still vary from one question to the next).
using FitsLimit = bool (*)(uint8_t difficulty, uint8_t up_to);
// One step up after a faultless round, not beyond the cap. Held where the
// adults chose to hold the level, or where the next step would ask
// numbers above their limit (`fits`, for the number lessons).
void RaiseDifficulty(const Activities& p, ActivityId activity, uint8_t& difficulty, uint8_t cap,
                     FitsLimit fits = nullptr);

// --- Practice settings ----------------------------------------------
// What the adults chose to practise, for the child's lessons; while the
// demonstration plays every lesson asks as always. Each is a plain test:
// with nothing chosen the lessons take exactly their own random bytes.
uint32_t LettersToAsk(const Activities& p);  // bit i: 'A' + i; 0: all
uint8_t NumbersUpTo(const Activities& p);    // 0: no limit

// --- Answers -------------------------------------------------------
// The lesson's flags that a wrong key sets (question may be null: Count).
struct MistakeFlags {
  uint8_t* round = nullptr;
  uint8_t* question = nullptr;
};

// Sets the flags and plays the wrong-answer jingle.
void AnswerWrong(Activities& p, MistakeFlags flags);

// Reads keys until one of the answer keys (lo..hi) comes; Return leaves
// the activity, every other key is ignored without a sound.
Key ReadAnswerKey(Activities& p, uint8_t lo, uint8_t hi);

struct CellPlace {
  uint16_t column = 0;
  uint16_t row = 0;
};

// Waits for `value` (0..99) typed digit by digit on the current target: a
// number below 10 by its units digit at `first`; one of 10 or more by its
// tens digit at `first`, then its units digit at `second`. A right digit
// is drawn in its place and stays; a wrong digit is a mistake and the
// child goes on from the digit still missing.
void AwaitNumberAnswer(Activities& p, uint8_t value, CellPlace first, CellPlace second,
                       MistakeFlags flags);

// The expected answer of a question as the keys a child types, reported
// to the trace, and the question as the child sees it where that is not
// the answer (for the parents' report).
void ReportQuestion(Activities& p, ActivityId activity, const std::string& answer,
                    const std::string& shown = {});
// Tells how a typed answer to the question last reported was judged: a
// wrong key, or the whole right answer. Costs no machine time.
void TellAnswer(Activities& p, bool right, std::string typed);
std::string NumberAnswer(uint8_t value);

// --- The picture reveal --------------------------------------------
struct RevealStyle {
  uint16_t column_code = 0;  // the frame
  uint16_t row_code = 0;
  uint8_t set_limit = 29;        // picture sets 0 .. setLimit - 1
  bool update_page_zero = true;  // page 0 brought in line after each stage
  int flash_page = 0;            // the page that gets picture 5
  uint16_t flash_pause_before = 0;
  int flashes = 3;
  uint16_t flash_pause = 2;
  bool copy_back = true;  // page 1 copied to page 0 and shown after the flash
};

// Chooses and loads the round's picture set (never the previous one),
// clears the frame on page 0 and shows page 0.
void BeginPictureRound(Activities& p, const RevealStyle& style, uint8_t& previousSet);
// Draws the next stage on the screen, plays the right-answer jingle, and
// moves on to the next stage; ends with Pause 3.
void RevealStage(Activities& p, const RevealStyle& style);
// The fifth counted answer: picture 4, the flash with picture 5, and the
// random tune. Leaves DrawTarget on page 0 and PictureSetIndex at 0.
void FinishPictureRound(Activities& p, const RevealStyle& style);

// Draws DifficultyIndex + 1 from `place` without a leading zero: a
// one-digit number at `place` (followed by a space with blankAfter), a
// two-digit one over `place` and the column after it.
void DrawLevelNumber(Activities& p, uint8_t difficulty, CellPlace place, bool blankAfter);

}  // namespace bj
