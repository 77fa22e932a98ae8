// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the main menu: item texts, markers and the level digit on both
// pages and the screen.
#pragma once

#include <array>
#include <string_view>

namespace bj {

struct Program;

extern const std::array<std::string_view, 9> MenuTexts;

inline constexpr int kMarkerObject = 24;
inline constexpr int kSelectedMarkerObject = 26;

void DrawMenu(Program& p);
void DrawMenuItems(Program& p);
void DrawLevelDigit(Program& p);
void RedrawLevelDigit(Program& p);
void MoveHighlight(Program& p);

}  // namespace bj
