// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the session's break card, shown by the window and the
// page over the program's picture (never on the data disk): in display
// memory's layout, so that both draw it as they draw the program's screen.
// Its last kBreakTextRows rows stay black for the grown-up's line.
#pragma once

#include <array>
#include <cstdint>

#include "host/break_picture_rows.h"
#include "host/host_names.h"
#include "platform/video_memory.h"

namespace bj::host {

std::array<uint8_t, kVideoBytes> BreakPicture();

}  // namespace bj::host
