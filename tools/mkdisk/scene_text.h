// SPDX-License-Identifier: GPL-3.0-or-later
// Scene maps as text: 24 lines of 20 two-digit hex cell numbers separated
// by spaces. "#" starts a comment that runs to the end of its line; blank
// lines are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mkdisk {

using SceneCells = std::array<uint8_t, 480>;

// Reads a scene file. Throws SourceError.
SceneCells ReadSceneFile(const std::string& path);
// Parses the text of a scene file; errors name `file`.
SceneCells ParseScene(const std::string& text, const std::string& file);
// The text of a scene file, with a comment line on top.
std::string FormatScene(const SceneCells& cells, int scene);

}  // namespace mkdisk
