// SPDX-License-Identifier: GPL-3.0-or-later
// The two off-screen pages, the drawing target and the block copies.
#pragma once

#include <cstdint>

namespace bj {

struct Display;

inline constexpr uint16_t kTargetScreen = 2;

// Makes the surface that DrawTarget names the current surface.
void SelectTarget(Display& p);
// Copies the visible screen into page 0 or 1 (all 16,384 bytes).
void CopyScreenToPage(Display& p, int page);
// Copies page `from` over the other page.
void CopyPage(Display& p, int from);
// Copies page 0 or 1 to the screen: bytes 0..7871 of each bank.
void ShowPage(Display& p, int page);

// Sets DrawTarget and selects it.
void SetTarget(Display& p, uint16_t target);

// The insert-disk prompt's use of the pages: the screen is put aside in
// page 0 when drawing on page 0, otherwise in page 1, and shown again
// from there.
void KeepScreenForPrompt(Display& p);
void RestoreScreenAfterPrompt(Display& p);

// After drawing on the current surface: tells the machine when that
// surface is the screen.
void NoteDrawn(Display& p);

}  // namespace bj
