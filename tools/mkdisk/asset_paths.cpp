// SPDX-License-Identifier: GPL-3.0-or-later
#include "asset_paths.h"

#include <cstdio>

#include "disk/disk_image.h"

namespace mkdisk {

// Joins the assets folder with the fixed sheet names once, while scene and picture set names are
// built from their number on request. Nothing here touches the disk, so a path may name a file
// that does not exist yet.
AssetPaths::AssetPaths(const std::filesystem::path& dir)
    : root(dir),
      title((dir / "title.png").string()),
      bigFont((dir / "font" / "bigfont.png").string()),
      setA((dir / "glyphs" / "set_a.png").string()),
      signs((dir / "glyphs" / "signs.png").string()),
      setB((dir / "glyphs" / "set_b.png").string()),
      setC((dir / "glyphs" / "set_c.png").string()) {}

std::string AssetPaths::Scene(int scene) const {
  char name[32];
  std::snprintf(name, sizeof name, "scene%02d.txt", scene);
  return (root / "scenes" / name).string();
}

std::string AssetPaths::PictureSet(int index) const {
  // The sets from kLessonPictureSets upward share one file name; lower numbers get two digits, so
  // 7 gives set07.png.
  if (index >= bj::disk::kLessonPictureSets) return (root / "pictures" / "letters.png").string();
  char name[32];
  std::snprintf(name, sizeof name, "set%02d.png", index);
  return (root / "pictures" / name).string();
}

}  // namespace mkdisk
