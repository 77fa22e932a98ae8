// SPDX-License-Identifier: GPL-3.0-or-later
// What the adults' strips (the window's and the page's) tell of the
// program, kept from its events alone: its own sound switch, the Level
// in force and whether a demonstration plays.
#pragma once

#include <variant>

#include "host/host_names.h"
#include "services/events.h"

namespace bj::host {

struct AdultsView {
  bool sound_off = false;
  int level = 1;  // the program starts at Level 1; its events tell every change
  bool demo = false;

  // Takes in one of the program's events; true when the view changed.
  bool Hear(const ProgramEvent& event) {
    const AdultsView before = *this;
    if (const auto* sound = std::get_if<event::Sound>(&event)) sound_off = sound->off;
    if (const auto* given = std::get_if<event::Level>(&event)) level = given->level;
    if (const auto* shown = std::get_if<event::Demo>(&event)) demo = shown->on;
    return !(before == *this);
  }
  bool operator==(const AdultsView&) const = default;
};

}  // namespace bj::host
