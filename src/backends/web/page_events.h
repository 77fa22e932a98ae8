// SPDX-License-Identifier: GPL-3.0-or-later
// The program's events that the page follows (the activity in force, the
// menu, the insert-disk prompt and its reads, the areas of the picture
// that stand for keys, the sound switch), handed to the page's scripts
// as the objects the trace writes; the busy kinds (keys, tones, shows)
// stay out.
#pragma once

#include "backends/web/web_names.h"
#include "services/events.h"

namespace bj::web {

class PageEvents final : public EventListener {
 public:
  void OnEvent(const ProgramEvent& event) override;
};

}  // namespace bj::web
