// SPDX-License-Identifier: GPL-3.0-or-later
#include "binary_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace mkdisk {

// Reads a file whole, with nullopt when it cannot be opened, so an empty file still gives an empty
// vector. Writing fills a ".part" file and renames it over the target only after the flush
// succeeded; text takes the same path as raw bytes.
std::optional<std::vector<uint8_t>> ReadBinaryFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteBinaryFile(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed write leaves the stream in error, so this one test covers both the write and the
    // flush. The block then closes the file before the rename.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  return WriteBinaryFile(path,
                         std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace mkdisk
