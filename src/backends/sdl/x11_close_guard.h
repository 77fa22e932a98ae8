// SPDX-License-Identifier: GPL-3.0-or-later
// The one X error that closing the window can cause, kept from ending the
// program. An event queued while the program sleeps makes SDL send a
// wake-up to the window over its second X connection; the window is
// destroyed at once on the main one, and a busy X server may carry out the
// destroy first. The wake-up then fails with BadWindow, and Xlib's default
// handler would end the process with status 1 as SDL_Quit closes that
// connection. The handler goes in before SDL_Init, because SDL puts back
// the handler it found when it quits; every other error goes on to the
// handler it replaced.
#pragma once

#include "backends/sdl/sdl_names.h"

namespace bj::sdl {

// Before SDL_Init, when the window may go on X.
void GuardAgainstCloseRace();
// After SDL_Init: takes the guard out again unless SDL chose X.
void KeepCloseGuardOnlyOnX11();

}  // namespace bj::sdl
