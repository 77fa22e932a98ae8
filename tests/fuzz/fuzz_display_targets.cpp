// SPDX-License-Identifier: GPL-3.0-or-later
// The targets of the display's disk readers: scenes, picture sets and the
// title.
#include <algorithm>
#include <array>

#include "disk/disk_image.h"
#include "disk/scene_codec.h"
#include "display/loaders.h"
#include "display/pages.h"
#include "display/pictures.h"
#include "display/scenes.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_target_list.h"
#include "shell/title.h"
#include "support/every_layer.h"

namespace bj::fuzz {
namespace {

constexpr std::size_t kSectorBytes = disk::kSectorBytes;
constexpr std::array<uint16_t, 3> kTargets = {0, 1, kTargetScreen};

// --- scene -----------------------------------------------------------

void RunScene(Input input) {
  if (input.empty()) return;
  const Input coded = input.subspan(1);
  // The decoder on the bytes as they come, of any length.
  std::array<uint8_t, disk::kSceneCells> map{};
  const disk::SceneDecoding decoded = disk::DecodeSceneCounted(coded, map);
  if (decoded.used > coded.size() || decoded.cells > disk::kSceneCells) {
    Fail("the scene decoder went past its data or its map");
  }
  // Through a program: the bytes as the scene's sector.
  const int scene = input[0] % disk::kSceneCount;
  BoundedMachine b(
      ImageWith(disk::ImageOffset(disk::kSceneTrack, scene / 2 + 1), coded, kSectorBytes));
  b.Run(10, [&](Program& p) {
    // On a page or the screen, and drawn again on another.
    const std::size_t target = (input[0] >> 4) % kTargets.size();
    SetTarget(p, kTargets[target]);
    ShowSceneNumber(p, scene);
    SetTarget(p, kTargets[(target + 1) % kTargets.size()]);
    RedrawScene(p);
  });
}

std::vector<Bytes> SceneSeeds(Input image) {
  std::vector<Bytes> seeds;
  for (int scene = 0; scene < disk::kSceneCount; ++scene) {
    Bytes seed{static_cast<uint8_t>(scene)};
    const std::size_t at = disk::ImageOffset(disk::kSceneTrack, scene / 2 + 1);
    seed.insert(seed.end(), image.begin() + at, image.begin() + at + kSectorBytes);
    seeds.push_back(std::move(seed));
  }
  return seeds;
}

// --- pictures ----------------------------------------------------------

// The frame positions that the lessons draw at: every column code along
// row code 18 (the walk at the end of an Add round), and the fixed places
// of Match, Letters, Alphabet and Sequence.
struct FramePlace {
  uint16_t column;
  uint16_t row;
};
constexpr auto kPlaces = [] {
  std::array<FramePlace, 24 + 7> places{};
  for (uint16_t c = 0; c < 24; ++c) places[c] = {c, 18};
  const FramePlace fixed[] = {{6, 20}, {12, 19}, {12, 18}, {8, 13}, {8, 19}, {16, 13}, {16, 19}};
  std::copy(std::begin(fixed), std::end(fixed), places.begin() + 24);
  return places;
}();

constexpr std::size_t kDirectoryBytes = disk::kDirectoryBytes;

void RunPictures(Input input) {
  if (input.size() < 2) return;
  const Input rest = input.subspan(2);
  Bytes image = ImageWith(disk::kDirectoryAt, rest, kDirectoryBytes);
  if (rest.size() > kDirectoryBytes) {
    Place(image, disk::kPicturesAt, rest.subspan(kDirectoryBytes), disk::kPictureAreaBytes);
  }
  const disk::PictureSetShape shape = disk::PictureSetAt(input[0] % disk::kPictureSets);
  BoundedMachine b(std::move(image));
  b.Run(10, [&](Program& p) {
    LoadPictureDirectory(p);
    p.display.PictureNumber = static_cast<uint16_t>(shape.first);
    p.display.PictureCount = static_cast<uint8_t>(shape.count);
    LoadPictureSet(p);
    // Each member at its own place, the first place chosen by the input,
    // on the pages and the screen in turn.
    for (int member = 0; member < shape.count; ++member) {
      const std::size_t at = (input[1] + static_cast<std::size_t>(member)) % kPlaces.size();
      SetTarget(p, kTargets[at % kTargets.size()]);
      SetPicturePlace(p, kPlaces[at].column, kPlaces[at].row);
      ClearPictureFrame(p);
      p.display.PictureSetIndex = static_cast<uint8_t>(member);
      DrawPicture(p);
    }
  });
}

std::vector<Bytes> PictureSeeds(Input image) {
  std::vector<Bytes> seeds;
  for (int set = 0; set < disk::kPictureSets; ++set) {
    Bytes seed{static_cast<uint8_t>(set), static_cast<uint8_t>(set)};
    seed.insert(seed.end(), image.begin() + disk::kDirectoryAt,
                image.begin() + disk::kDirectoryAt + kDirectoryBytes);
    seed.insert(seed.end(), image.begin() + disk::kPicturesAt,
                image.begin() + disk::kPicturesAt + disk::kPictureAreaBytes);
    seeds.push_back(std::move(seed));
  }
  return seeds;
}

// --- title -------------------------------------------------------------

void RunTitle(Input input) {
  BoundedMachine b(ImageWith(disk::kTitleAt, input, disk::kTitleBytes));
  // Space cuts both tunes short.
  b.m.TypeAt(0.05, "space");
  b.m.TypeAt(0.5, "space");
  b.Run(30, [](Program& p) { ShowTitle(p); });
}

std::vector<Bytes> TitleSeeds(Input image) {
  return {
      Bytes(image.begin() + disk::kTitleAt, image.begin() + disk::kTitleAt + disk::kTitleBytes)};
}

}  // namespace

const Target kSceneTarget = {"scene", RunScene, 1 + kSectorBytes, SceneSeeds};
const Target kPicturesTarget = {"pictures", RunPictures,
                                2 + kDirectoryBytes + disk::kPictureAreaBytes, PictureSeeds};
const Target kTitleTarget = {"title", RunTitle, disk::kTitleBytes, TitleSeeds};

}  // namespace bj::fuzz
