// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_keep.h"
#include "backends/sdl/sdl_names.h"

#include <ctime>

#include "backends/sdl/window_keep_system.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

// Saves or prints the current picture on request and words the outcome in one line. Save and Print
// each ask a pace of their own first, so saving does not delay printing, and a request that comes
// too soon returns an empty line and does nothing.
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm at{};
  localtime_r(&now, &at);
  return at;
}

}  // namespace

std::string KeptPicturesFolder() {
  return UserPicturesFolder() + "/Bramblejoy";
}

WindowKeep::Said WindowKeep::Save(const uint8_t* video, Clock::time_point now) {
  if (!save_pace_.Allow(now)) return {};
  const KeptPictureFile kept = KeepPicture(video, KeptPicturesFolder(), LocalNow());
  // The problem is passed on as the line itself; `path` is used only when there is none.
  if (!kept.problem.empty()) return {kept.problem, true};
  // TRANSLATORS: %s is the picture's file.
  return {Formatted(_("picture saved as %s"), kept.path), false};
}

WindowKeep::Said WindowKeep::Print(const uint8_t* video, Clock::time_point now) {
  if (!print_pace_.Allow(now)) return {};
  return PrintPicture(video);
}

}  // namespace bj::sdl
