// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/tap_targets.h"
#include "host/host_names.h"

namespace bj::host {

void TapTargets::OnEvent(const ProgramEvent& event) {
  if (std::holds_alternative<event::TapAreasCleared>(event)) areas_.clear();
  if (const auto* area = std::get_if<event::TapArea>(&event)) areas_.push_back(*area);
}

std::optional<Key> TapTargets::KeyAt(int x, int y) const {
  // Areas are tried in the order they were declared, so where two overlap the earlier wins. Right
  // and bottom edges are exclusive: x 10 with width 5 covers 10 to 14.
  for (const event::TapArea& a : areas_) {
    if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) {
      return Key{a.ch, a.scan};
    }
  }
  return std::nullopt;
}

}  // namespace bj::host
