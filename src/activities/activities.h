// SPDX-License-Identifier: GPL-3.0-or-later
// The eight activities, each entered from DispatchActivity and returning
// to the main loop when it ends.
#pragma once

namespace bj {

struct Activities;

void RunDraw(Activities& p);
void RunNames(Activities& p);
void RunMatch(Activities& p);
void RunLetters(Activities& p);
void RunAlphabet(Activities& p);
void RunCount(Activities& p);
void RunSequence(Activities& p);
void RunAdd(Activities& p);

}  // namespace bj
