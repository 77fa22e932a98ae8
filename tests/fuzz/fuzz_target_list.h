// SPDX-License-Identifier: GPL-3.0-or-later
// The targets, each defined beside the code it needs.
#pragma once

#include "fuzz/fuzz_targets.h"
#include "support/every_layer.h"

namespace bj::fuzz {

extern const Target kSceneTarget;
extern const Target kPicturesTarget;
extern const Target kTitleTarget;
extern const Target kProgramTarget;
extern const Target kKeysTarget;
extern const Target kOptionsTarget;
extern const Target kSettingsTarget;
extern const Target kReportTarget;

}  // namespace bj::fuzz
