// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the main menu: item texts, markers and the level digit on both
// pages and the screen.
#pragma once

#include <array>
#include <string_view>

namespace bj {

struct Shell;

extern const std::array<std::string_view, 9> MenuTexts;

inline constexpr int kMarkerObject = 24;
inline constexpr int kSelectedMarkerObject = 26;

void DrawMenu(Shell& p);
void DrawMenuItems(Shell& p);
void DrawLevelDigit(Shell& p);
void RedrawLevelDigit(Shell& p);
void MoveHighlight(Shell& p);

}  // namespace bj
