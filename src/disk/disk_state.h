// SPDX-License-Identifier: GPL-3.0-or-later
// State of the disk layer: the one SectorRequest that every loader fills
// before ReadSectors, the boot drive, and how the insert-disk prompt keeps
// the screen it covers.
#pragma once

#include <cstdint>
#include <functional>

#include "services/services_state.h"

namespace bj {

inline constexpr uint8_t kReadRetries = 20;

struct SectorRequest {
  uint8_t* buffer = nullptr;
  uint8_t track = 0;
  uint8_t sector = 1;
  uint8_t count = 1;
  uint8_t retries_left = kReadRetries;
};

// The insert-disk prompt blanks the screen: `keep` puts the screen aside
// before, `restore` shows it again after. The pages that hold it belong to
// the display, so the shell installs these when it composes the program;
// left empty, the screen is not kept.
struct PromptScreen {
  std::function<void()> keep;
  std::function<void()> restore;
};

struct Disk : virtual Services {
  explicit Disk(platform::ProgramPc& machine) : Services(machine) {}

  SectorRequest request;
  uint8_t BootDrive = 0;
  uint32_t disk_prompts = 0;  // insert-disk prompts shown so far
  PromptScreen prompt_screen;
};

}  // namespace bj
