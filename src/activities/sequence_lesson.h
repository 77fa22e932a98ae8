// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the Sequence lesson that can be run on their own.
#pragma once

namespace bj {

struct Activities;

// One question on the visible screen: the number line of three terms of a
// new series for the current DifficultyIndex and the "?" places of the
// fourth, which is left in p.sequence.value.
void AskSequenceQuestion(Activities& p);

// One round from the current DifficultyIndex: a new picture set, questions
// until the fifth counted answer, the flash and the tune, and the raise
// after a faultless round.
void PlaySequenceRound(Activities& p);

}  // namespace bj
