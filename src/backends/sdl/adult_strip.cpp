// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/adult_strip.h"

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

void AdultStrip::OnEvent(const ProgramEvent& event) {
  look_.program.Hear(event);
}

void AdultStrip::Draw(SDL_Surface* surface, const PictureRect& picture) {
  const int real = picture.scale;
  const SDL_Rect area{picture.x, picture.y + picture.height, picture.width, kRows * real};
  if (!(drawn_ == look_ && drawn_scale_ == real)) {
    const int size = TextScale(real);
    canvas_.Resize(kFrameWidth * real / size, kRows * real / size, kBackground);
    const int y = (canvas_.height - 8) / 2;
    if (look_.hint) {
      canvas_.Fill(0, 0, canvas_.width * look_.held_64ths / 64, canvas_.height, kBar);
      canvas_.Text(4, y, hint_, kWriting);
    } else {
      int x = canvas_.Text(4, y, Formatted(_("Level %d"), look_.program.level), kWriting);
      if (look_.program.sound_off) canvas_.Text(x + 16, y, _("Sound off"), kWarning);
      if (look_.minutes_left) {
        const std::string left = Formatted(_("%d min left"), *look_.minutes_left);
        canvas_.Text(canvas_.width - 4 - TextWidth(left), y, left, kWriting);
      }
    }
    drawn_ = look_;
    drawn_scale_ = real;
  }
  BlitCanvas(canvas_, surface, area);
}

}  // namespace bj::platform
