// SPDX-License-Identifier: GPL-3.0-or-later
// The one road to the data disk: ReadSectors with its retries and the
// insert-disk prompt.
#pragma once

#include <string_view>

namespace bj {

struct Disk;

extern const std::string_view InsertDiskPrompt;

// count = 1; the other fields are the loader's to fill.
void SectorRequestDefaults(Disk& p);
// Performs p.request; returns only once the read has succeeded.
void ReadSectors(Disk& p);

}  // namespace bj
