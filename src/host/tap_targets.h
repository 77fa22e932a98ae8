// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the picture that stand for keys, as the program last
// declared them (event::TapArea), so that a backend can turn a tap or a
// click on the picture into the key it stands for.
#pragma once

#include <optional>
#include <vector>

#include "host/host_names.h"
#include "platform/pc.h"
#include "services/events.h"

namespace bj::host {

class TapTargets final : public EventListener {
 public:
  void OnEvent(const ProgramEvent& event) override;

  // The key whose area holds the picture's pixel (x, y) of 320 x 200;
  // nothing outside every area.
  std::optional<Key> KeyAt(int x, int y) const;
  const std::vector<event::TapArea>& Areas() const { return areas_; }

 private:
  std::vector<event::TapArea> areas_;
};

}  // namespace bj::host
