// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/adult_strip.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>

#include "support/translate.h"

namespace bj::sdl {
namespace {

constexpr uint32_t kBackground = 0xFF202020;
constexpr uint32_t kWriting = 0xFFE0E0E0;
constexpr uint32_t kWarning = 0xFFFFC040;
constexpr uint32_t kBar = 0xFF2F5F8F;

}  // namespace

std::string QuitHint(int hold_seconds) {
  // TRANSLATORS: %d is the number of seconds the keys are held.
  return Formatted(TranslatePlural("Grown-ups: hold Ctrl+Alt+Q for %d second to quit",
                                   "Grown-ups: hold Ctrl+Alt+Q for %d seconds to quit",
                                   static_cast<unsigned long>(hold_seconds)),
                   hold_seconds);
}

std::string MinutesLeftText(int minutes) {
  // TRANSLATORS: the minutes a session has left before its break.
  return Formatted(
      TranslatePlural("%d min left", "%d min left", static_cast<unsigned long>(minutes)), minutes);
}

AdultStrip::AdultStrip(std::string hint, StripFont& font) : hint_(std::move(hint)), font_(font) {}

void AdultStrip::OnEvent(const ProgramEvent& event) {
  look_.program.Hear(event);
}

void AdultStrip::Draw(SDL_Surface* surface, const PictureRect& picture) {
  const int real = picture.scale;
  const SDL_Rect area{picture.x, picture.y + picture.height, picture.width, kRows * real};
  if (!(drawn_ == look_ && drawn_scale_ == real)) {
    canvas_.Resize(area.w, area.h, kBackground);
    const int margin = std::max(2, area.h / 3);
    const int room = canvas_.width - 2 * margin;
    // The letters about half the strip's height, smaller where a line
    // would not fit its width.
    int size = std::max(9, area.h * 11 / 20);
    std::string start, warning, end;
    if (look_.hint) {
      start = hint_;
    } else {
      // A kept picture's note stands in the Level's place for a while.
      start = !look_.note.empty()  ? look_.note
              : look_.program.demo ? _("Demonstration: any key gives the menu back")
                                   : Formatted(_("Level %d"), look_.program.level) +
                                         (practice_.empty() ? "" : "    " + practice_);
      if (look_.program.sound_off) warning = _("Sound off");
      if (look_.minutes_left) end = MinutesLeftText(*look_.minutes_left);
    }
    const std::string gap = "    ";
    size = font_.Fitting(
        start + (warning.empty() ? "" : gap + warning) + (end.empty() ? "" : gap + end), size,
        room);
    const int y = (canvas_.height - font_.Height(size)) / 2;
    const int gap_width = font_.Width(gap, size);
    // Under a language read right to left the strip runs from the right.
    const bool mirrored = ReadsRightToLeft(start);
    const auto place = [&](int from_start, const std::string& text) {
      const int width = font_.Width(text, size);
      return mirrored ? canvas_.width - margin - from_start - width : margin + from_start;
    };
    if (look_.hint) {
      canvas_.Fill(0, 0, canvas_.width * look_.held_64ths / 64, canvas_.height, kBar);
    }
    font_.Draw(canvas_, place(0, start), y, start, size, kWriting);
    if (!warning.empty()) {
      const int after = font_.Width(start, size) + gap_width;
      font_.Draw(canvas_, place(after, warning), y, warning, size, kWarning);
    }
    if (!end.empty()) {
      const int width = font_.Width(end, size);
      font_.Draw(canvas_, place(room - width, end), y, end, size, kWriting);
    }
    drawn_ = look_;
    drawn_scale_ = real;
  }
  BlitCanvas(canvas_, surface, area);
}

}  // namespace bj::sdl
