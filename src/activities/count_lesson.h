// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the Count lesson that can be run on their own.
#pragma once

namespace bj {

struct Activities;

// One question on the visible screen: a new count for the current
// DifficultyIndex, its "?" places, then the round's objects one by one
// with their notes.
void AskCountQuestion(Activities& p);

// One round from the current DifficultyIndex: a new object kind, questions
// until the fifth right answer, the end objects and the tune, and the raise
// after a round without a wrong digit.
void PlayCountRound(Activities& p);

}  // namespace bj
