// SPDX-License-Identifier: GPL-3.0-or-later
// The eight activities, each entered from DispatchActivity and returning
// to the main loop when it ends.
#pragma once

namespace bj {

struct Program;

void RunDraw(Program& p);
void RunNames(Program& p);
void RunMatch(Program& p);
void RunLetters(Program& p);
void RunAlphabet(Program& p);
void RunCount(Program& p);
void RunSequence(Program& p);
void RunAdd(Program& p);

}  // namespace bj
