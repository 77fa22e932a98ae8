// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/session_card.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>

#include "host/break_picture.h"
#include "platform/palette.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

constexpr uint32_t kBand = 0xFF000000;
constexpr uint32_t kWriting = 0xFFFFFFFF;

uint32_t Argb(Rgb colour) {
  return 0xFF000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
}

}  // namespace

std::string BreakCardLine(bool kiosk, int hold_seconds) {
  if (kiosk) {
    // TRANSLATORS: on the break card, for the grown-up; %d is the number
    // of seconds the keys are held.
    return Formatted(TranslatePlural("Time for a break. Grown-ups: hold Ctrl+Alt+Q for %d second "
                                     "to end the session.",
                                     "Time for a break. Grown-ups: hold Ctrl+Alt+Q for %d seconds "
                                     "to end the session.",
                                     static_cast<unsigned long>(hold_seconds)),
                     hold_seconds);
  }
  // TRANSLATORS: on the break card in a window, for the grown-up.
  return _("Time for a break. Grown-ups: close the window to end the session.");
}

std::vector<std::string> WrappedLines(StripFont& font, const std::string& text, int size,
                                      int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    const std::string word = text.substr(at, space == std::string::npos ? space : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (line.empty() || font.Width(longer, size) <= width) {
      line = longer;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void SessionCard::Paint(int width, int height) {
  canvas_.Resize(width, height, kBand);
  // The picture, scaled by the nearest pixel to the frame.
  IndexedScreen screen;
  DecodeScreen(BreakPicture().data(), screen);
  for (int y = 0; y < canvas_.height; ++y) {
    const int from_y = y * kScreenHeight / canvas_.height;
    for (int x = 0; x < canvas_.width; ++x) {
      const int from_x = x * kScreenWidth / canvas_.width;
      canvas_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas_.width) +
                     static_cast<std::size_t>(x)] =
          Argb(kPalette[screen[static_cast<std::size_t>(from_y * kScreenWidth + from_x)]]);
    }
  }
  // The grown-up's line in the night under the picture's ground: at most
  // a sixth of the card's height, in as few lines as fit, made smaller
  // until every line fits the width.
  const int margin = std::max(2, canvas_.width / 40);
  const int room = canvas_.width - 2 * margin;
  const int band = canvas_.height * kBreakTextRows / kScreenHeight;
  std::vector<std::string> lines;
  int size = std::max(8, canvas_.height / 16);
  for (;; --size) {
    lines = WrappedLines(font_, what_to_do_, size, room);
    const bool fits_height = static_cast<int>(lines.size()) * font_.Height(size) <= band;
    const bool fits_width = std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return font_.Width(line, size) <= room;
    });
    if ((fits_height && fits_width) || size <= 1) break;
  }
  const int line_height = font_.Height(size);
  int y = canvas_.height - band + (band - static_cast<int>(lines.size()) * line_height) / 2;
  canvas_.Fill(0, canvas_.height - band, canvas_.width, band, kBand);
  for (const std::string& line : lines) {
    font_.Draw(canvas_, (canvas_.width - font_.Width(line, size)) / 2, y, line, size, kWriting);
    y += line_height;
  }
}

void SessionCard::Draw(SDL_Surface* surface, const PictureRect& picture) {
  if (!shown_) return;
  const SDL_Rect area{picture.x, picture.y, picture.width, picture.height};
  if (drawn_width_ != area.w || drawn_height_ != area.h) {
    Paint(area.w, area.h);
    drawn_width_ = area.w;
    drawn_height_ = area.h;
  }
  BlitCanvas(canvas_, surface, area);
}

}  // namespace bj::sdl
