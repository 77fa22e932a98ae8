// SPDX-License-Identifier: GPL-3.0-or-later
// mkicon: draws the desktop icons from the title picture, one PNG for each
// size, as OUT/NxN/apps/NAME.png (the layout of an icon theme); the
// 16 x 16 one is drawn at its own size.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "icon_art.h"
#include "small_icon.h"

namespace {

// Turns one title picture into a set of PNG icons, one for each size on the command line. The
// arguments are checked in full and the title is read once before anything is written. Each size
// then gets its directory, its drawing and its file in turn, and the first failure ends the run,
// leaving the icons already written in place.
constexpr const char* kUsage = "usage: mkicon --title TITLE.png --out DIR --name NAME SIZE...\n";

bool WriteRgbaPng(const std::string& path, const bj::mkicon::RgbaImage& icon) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(icon.size);
  img.height = static_cast<png_uint_32>(icon.size);
  img.format = PNG_FORMAT_RGBA;
  // A row stride of 0 tells libpng the rows are packed with no padding, as MakeIcon and SmallIcon
  // lay them out.
  const bool ok = png_image_write_to_file(&img, path.c_str(), 0, icon.rgba.data(), 0, nullptr) != 0;
  png_image_free(&img);
  return ok;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "mkicon: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title_path;
  std::string out;
  std::string name;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, with no value, falls through to atoi, which yields 0 and so leads to
    // the usage text, as does any other word that is not a number.
    if ((arg == "--title" || arg == "--out" || arg == "--name") && i + 1 < argc) {
      (arg == "--title" ? title_path : arg == "--out" ? out : name) = argv[++i];
    } else if (const int size = std::atoi(arg.c_str()); size >= 8 && size <= 1024) {
      sizes.push_back(size);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (title_path.empty() || out.empty() || name.empty() || sizes.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const bj::support::PngResult title = bj::support::ReadPalettePng(title_path);
  if (!title.image) return Fail(title_path + ": " + title.error);
  for (const int size : sizes) {
    const std::string dims = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(out) / dims / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / (name + ".png")).string();
    // The empty braces take TitleCrop's default patch.
    const bj::mkicon::RgbaImage icon = size == bj::mkicon::kSmallIconSize
                                           ? bj::mkicon::SmallIcon()
                                           : bj::mkicon::MakeIcon(*title.image, {}, size);
    // A directory that could not be made is reported here, before any write is tried.
    if (ec || !WriteRgbaPng(path, icon)) {
      return Fail("cannot write " + path);
    }
  }
  return 0;
}
