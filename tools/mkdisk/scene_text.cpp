// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "source_error.h"

namespace mkdisk {
namespace {

// Turns scene maps from text into an array of cells, stored row by row, and back. ReadSceneFile
// loads the whole file and hands it to ParseScene, which returns a full map or throws at the first
// fault. FormatScene writes text that ParseScene accepts, as its heading starts with "#".
constexpr int kColumns = 20;
constexpr int kRows = 24;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

SceneCells ParseScene(const std::string& text, const std::string& file) {
  SceneCells cells{};
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  int row = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // The line is counted before its comment is cut and before blank lines are skipped, so the
    // number in an error matches the file. Cells may stand before a "#" on the same line.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> numbers;
    for (std::string w; words >> w;) numbers.push_back(w);
    if (numbers.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // This must come before the cells are stored: a 25th row would start at index 480, just past
    // the array. Blank or comment lines after row 24 never get here.
    if (row == kRows) throw SourceError{file, where + "more than 24 lines of cell numbers"};
    if (static_cast<int>(numbers.size()) != kColumns) {
      throw SourceError{file, where + std::to_string(numbers.size()) + " cell numbers, must be 20"};
    }
    for (int column = 0; column < kColumns; ++column) {
      const std::string& n = numbers[column];
      // The length is tested first, so both characters exist when read. A word of another length
      // gets -1 and fails like a wrong digit.
      const int high = n.size() == 2 ? HexDigit(n[0]) : -1;
      const int low = n.size() == 2 ? HexDigit(n[1]) : -1;
      if (high < 0 || low < 0) {
        throw SourceError{file, where + "\"" + n + "\" is not a two-digit hex cell number"};
      }
      // For example, "3A" in row 2, column 5 stores 16 * 3 + 10 = 58 at index 45.
      cells[row * kColumns + column] = static_cast<uint8_t>(16 * high + low);
    }
    ++row;
  }
  if (row != kRows) {
    throw SourceError{file, std::to_string(row) + " lines of cell numbers, must be 24"};
  }
  return cells;
}

SceneCells ReadSceneFile(const std::string& path) {
  std::error_code ec;
  // With the error code passed in, a failed lookup does not throw a filesystem exception but is
  // reported as a missing file.
  if (!std::filesystem::exists(path, ec)) throw SourceError{path, "missing file"};
  std::ifstream in(path);
  if (!in) throw SourceError{path, "cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScene(text.str(), path);
}

std::string FormatScene(const SceneCells& cells, int scene) {
  char head[96];
  std::snprintf(head, sizeof head,
                "# scene %02d: 24 rows of 20 cells (00..7F set A, 80..FF set B)\n", scene);
  std::string text = head;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      char n[4];
      std::snprintf(n, sizeof n, "%02X", cells[row * kColumns + column]);
      if (column > 0) text += ' ';
      text += n;
    }
    text += '\n';
  }
  return text;
}

}  // namespace mkdisk
