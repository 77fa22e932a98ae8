// SPDX-License-Identifier: GPL-3.0-or-later
// The two off-screen pages, the drawing target and the block copies.
#pragma once

#include <cstdint>

namespace bj {

struct Program;

inline constexpr uint16_t kTargetScreen = 2;

// Makes the surface that DrawTarget names the current surface.
void SelectTarget(Program& p);
// Copies the visible screen into page 0 or 1 (all 16,384 bytes).
void CopyScreenToPage(Program& p, int page);
// Copies page `from` over the other page.
void CopyPage(Program& p, int from);
// Copies page 0 or 1 to the screen: bytes 0..7871 of each bank.
void ShowPage(Program& p, int page);

// Sets DrawTarget and selects it.
void SetTarget(Program& p, uint16_t target);

// After drawing on the current surface: tells the machine when that
// surface is the screen.
void NoteDrawn(Program& p);

}  // namespace bj
