// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/adult_strip.h"

#include "backends/sdl/sdl_video.h"
#include "support/translate.h"

namespace bj::platform {
namespace {

constexpr uint32_t kBackground = 0xFF202020;
constexpr uint32_t kWriting = 0xFFE0E0E0;
constexpr uint32_t kWarning = 0xFFFFC040;
constexpr uint32_t kBar = 0xFF2F5F8F;

}  // namespace

std::string QuitHint(int hold_seconds) {
  // TRANSLATORS: %d is the number of seconds the keys are held.
  return Formatted(_("Grown-ups: hold Ctrl+Alt+Q for %d seconds to quit"), hold_seconds);
}

AdultStrip::AdultStrip(std::string hint) : hint_(std::move(hint)) {}

AdultStrip::~AdultStrip() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void AdultStrip::OnEvent(const ProgramEvent& event) {
  look_.program.Hear(event);
}

void AdultStrip::Draw(SDL_Renderer* renderer, int top) {
  float scale = 1;
  SDL_RenderGetScale(renderer, &scale, nullptr);
  const int size = TextScale(renderer);
  const int real = static_cast<int>(scale);
  const SDL_FRect area{0, static_cast<float>(top), kFrameWidth, kRows};
  if (drawn_ == look_ && drawn_scale_ == real && texture_) {
    SDL_RenderCopyF(renderer, texture_, nullptr, &area);
    return;
  }
  canvas_.Resize(kFrameWidth * real / size, kRows * real / size, kBackground);
  const int y = (canvas_.height - 8) / 2;
  if (look_.hint) {
    canvas_.Fill(0, 0, canvas_.width * look_.held_eighths / 64, canvas_.height, kBar);
    canvas_.Text(4, y, hint_, kWriting);
  } else {
    int x = canvas_.Text(4, y, Formatted(_("Level %d"), look_.program.level), kWriting);
    if (look_.program.sound_off) canvas_.Text(x + 16, y, _("Sound off"), kWarning);
    if (look_.minutes_left) {
      const std::string left = Formatted(_("%d min left"), *look_.minutes_left);
      canvas_.Text(canvas_.width - 4 - TextWidth(left), y, left, kWriting);
    }
  }
  UploadCanvas(renderer, texture_, canvas_);
  if (texture_) SDL_RenderCopyF(renderer, texture_, nullptr, &area);
  drawn_ = look_;
  drawn_scale_ = real;
}

}  // namespace bj::platform
