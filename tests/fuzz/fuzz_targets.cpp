// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_targets.h"
#include "support/every_layer.h"

#include <array>

#include "fuzz/fuzz_target_list.h"

namespace bj::fuzz {

// Keeps the table of fuzz targets and looks an entry up in it by exact name.
std::span<const Target> Targets() {
  // Built once, on the first call; being static, it keeps the returned span and FindTarget's
  // pointers valid afterwards.
  static const std::array<Target, 8> targets = {kSceneTarget,    kPicturesTarget, kTitleTarget,
                                                kProgramTarget,  kKeysTarget,     kOptionsTarget,
                                                kSettingsTarget, kReportTarget};
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets()) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace bj::fuzz
