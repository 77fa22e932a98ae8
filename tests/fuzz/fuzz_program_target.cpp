// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on any image: start-up with the title cut short, the
// menu, and one visit with the keys a child might type there, answers
// right and wrong, leaving with Return.
#include <algorithm>

#include "disk/disk_image.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_target_list.h"
#include "platform/keymap.h"
#include "support/every_layer.h"
#include "support/visit_driver.h"

namespace bj::fuzz {
namespace {

using testing::Stroke;

Stroke Key(std::string_view name, double after = 0.4) {
  return {after, Stroke::Kind::kKey, *platform::KeyFromName(name), '0'};
}
Stroke Answer(double after = 0.3) {
  return {after, Stroke::Kind::kAnswer, {}, '0'};
}

// What the child does in each activity.
std::vector<Stroke> StrokesFor(int activity) {
  switch (activity) {
    case 0:  // Draw: fills (each left a second to spread), pen lines, rubbing out, the clear key
      return {Key("f"),    Key("c", 1.5), Key("5"),     Key("right"), Key("space"),
              Key("down"), Key("left"),   Key("space"), Key("e"),     Key("up"),
              Key("f"),    Key("z", 1.5), Key("0"),     Key("left"),  Key("f")};
    case 1:  // Names: a short name with a correction, Return, and the show begins
      return {Key("b"), Key("o"), Key("backspace"), Key("a"), Key("return")};
    default: {  // the lessons: a wrong key now and then, and a round of right answers
      std::vector<Stroke> strokes = {Key("q"), Answer(), Key("7"), Answer()};
      for (int i = 0; i < 6; ++i) strokes.push_back(Answer());
      return strokes;
    }
  }
}

// Machine seconds of a visit: Names leaves during its show.
double VisitSeconds(int activity) {
  return activity == 1 ? 3 : 40;
}

constexpr double kRunSeconds = 70;

struct ImageBanks {
  Bytes setA;
  Bytes bigFont;
};

std::string CheckAtMenu(const Program& p, const ImageBanks& normal) {
  const auto& banks = p.display.banks;
  if (!std::equal(normal.setA.begin(), normal.setA.end(), banks.begin() + kSetAOffset)) {
    return "glyph set A differs from the disk's on the menu";
  }
  if (!std::equal(normal.bigFont.begin(), normal.bigFont.end(), banks.begin() + kBigFontOffset)) {
    return "the BigFont differs from the disk's on the menu";
  }
  if (p.display.HalfColumnMode != 0) return "HalfColumnMode is set on the menu";
  return {};
}

void RunProgramTarget(Input input) {
  if (input.empty()) return;
  const int activity = input[0] % 8;
  // A short image is repeated until the disk is full: a few bytes make a
  // disk of one pattern.
  Bytes image(disk::kImageBytes, 0);
  const Input bytes = input.subspan(1);
  for (std::size_t at = 0; !bytes.empty() && at < image.size(); at += bytes.size()) {
    Place(image, at, bytes, disk::kImageBytes);
  }
  const ImageBanks normal = {
      Bytes(image.begin() + disk::kSetAAt, image.begin() + disk::kSetAAt + kBankBytes),
      Bytes(image.begin() + disk::kBigFontAt, image.begin() + disk::kBigFontAt + kBankBytes)};

  BoundedMachine b(std::move(image));
  const std::vector<Stroke> strokes = StrokesFor(activity);
  std::size_t next = 0;
  bool planned = false;
  testing::VisitDriver driver(b.m.pc, b.program(), [&]() -> std::optional<testing::Visit> {
    if (planned) return std::nullopt;
    planned = true;
    return testing::Visit{activity, VisitSeconds(activity), [&]() -> std::optional<Stroke> {
                            if (next == strokes.size()) return std::nullopt;
                            return strokes[next++];
                          }};
  });
  // Names takes Return only once a name has begun.
  driver.leaveKeys[1] = {Key("a").key, Key("return").key};
  driver.cutStartUpTunes = true;
  driver.atMenu = [&](Program& p) { return CheckAtMenu(p, normal); };
  b.m.HearInstead(&driver);
  // The paint fill lets time pass at every step: look at the run once per
  // half millisecond of it, which is soon enough for any key.
  platform::Cycles look_at = 0;
  const auto watch = b.m.Watching([&](platform::Pc& pc) {
    if (pc.Now() < look_at) return;
    look_at = pc.Now() + platform::CyclesFromMicros(500);
    driver.Watch(pc);
    if (driver.done()) throw platform::QuitRequested{};
  });
  b.Run(kRunSeconds, [](Program& p) { RunProgram(p); });
  if (!driver.problems().empty()) Fail(driver.problems().front());
  // Without a prompt the visit has come round to the menu well within the
  // run.
  if (b.program().disk_prompts == 0 && !driver.done()) {
    Fail("the visit to activity " + std::to_string(activity) + " did not end within the run");
  }
}

std::vector<Bytes> ProgramSeeds(Input image) {
  std::vector<Bytes> seeds;
  for (uint8_t activity = 0; activity < 8; ++activity) {
    Bytes seed{activity};
    seed.insert(seed.end(), image.begin(), image.end());
    seed.resize(1 + disk::kImageBytes, 0);
    seeds.push_back(std::move(seed));
  }
  return seeds;
}

}  // namespace

const Target kProgramTarget = {"program", RunProgramTarget, disk::kImageBytes + 1, ProgramSeeds};

}  // namespace bj::fuzz
