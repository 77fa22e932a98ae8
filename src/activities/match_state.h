// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Match lesson. FigureSlots and ChangedFigure live for the
// whole run of the program.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct MatchState {
  uint8_t DifficultyIndex = 0;
  uint8_t PreviousMatchSet = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t QuestionMistakeFlag = 0;
  std::array<uint8_t, 12> FigureSlots{};
  uint8_t MatchAnswer = 0;
  uint8_t ChangedColumn = 0;
  uint8_t ChangedFigure = 0;
};

}  // namespace bj
