// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the main menu: item texts, markers and the level digit on both
// pages and the screen.
#pragma once

#include <array>
#include <string_view>

#include "activities/activity_id.h"

namespace bj {

struct Shell;

// The items: one per ActivityId, then "9 Level".
inline constexpr uint8_t kLevelItem = kActivityCount;
inline constexpr int kMenuItems = kLevelItem + 1;
extern const std::array<std::string_view, kMenuItems> MenuTexts;

inline constexpr int kMarkerObject = 24;
inline constexpr int kSelectedMarkerObject = 26;

void DrawMenu(Shell& p);
void DrawMenuItems(Shell& p);
void DrawLevelDigit(Shell& p);
void RedrawLevelDigit(Shell& p);
void MoveHighlight(Shell& p);

}  // namespace bj
