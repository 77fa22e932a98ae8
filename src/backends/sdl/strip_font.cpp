// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/strip_font.h"
#include "backends/sdl/sdl_names.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "support/translate.h"

namespace bj::sdl {
namespace {

// The script HarfBuzz shapes a run in, from its first letter that names
// one.
const char* ScriptOf(std::string_view run, bool right_to_left) {
  // Characters that match no test are passed over, so "12 Жук" gets its script from the fourth
  // character, not from the digits or the space.
  for (std::size_t at = 0; at < run.size();) {
    const auto [c, length] = NextCodePoint(run, at);
    at += length;
    // Hebrew must be tested before the next line, which calls any other strong right-to-left
    // letter Arabic.
    if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) return "Hebr";
    if (StrengthOf(c) == Strength::kRight) return "Arab";
    if (c >= 0x0370 && c <= 0x03FF) return "Grek";
    if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
    if (StrengthOf(c) == Strength::kLeft && c >= 'A') return "Latn";
  }
  // A run of digits or signs alone names no script, so its direction decides.
  return right_to_left ? "Arab" : "Latn";
}

// Tells HarfBuzz the direction and script `run` is shaped in.
void ShapeAs(TTF_Font* font, std::string_view run, bool right_to_left) {
  // The face keeps its direction and script from one call to the next, so both are set anew before
  // each run is measured or rendered.
  TTF_SetFontDirection(font, right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, ScriptOf(run, right_to_left));
}

// How many PC letter pixels one font pixel takes at `size`.
int LetterMultiple(int size) {
  // The division rounds down: size 17 gives 1, 18 to 27 give 2, and 28 gives 3.
  return std::max(1, (size + 2) / 10);
}

}  // namespace

StripFont::StripFont(std::string file) : file_(std::move(file)) {}

void StripFont::Open() {
  // The first attempt is final, whether it worked or not, so the message below is printed at most
  // once.
  if (opened_) return;
  opened_ = true;
  if (!file_.empty() && TTF_Init() == 0) {
    // This trial opens the face; AtSize changes its size later. If it fails, TTF_Quit balances
    // TTF_Init here, and the destructor, seeing ready_ false, does not call it again.
    ready_ = AtSize(12) != nullptr;
    if (!ready_) TTF_Quit();
  }
  if (!ready_) {
    std::fprintf(stderr, "bramblejoy: %s\n",
                 _("no font found for the grown-ups' texts; they are drawn in the PC's own "
                   "letters"));
  }
}

StripFont::~StripFont() {
  // The face has to be closed while SDL_ttf is still running.
  if (font_) TTF_CloseFont(font_);
  if (ready_) TTF_Quit();
}

TTF_Font* StripFont::AtSize(int size) {
  size = std::clamp(size, 1, 512);
  if (!font_) {
    font_ = TTF_OpenFont(file_.c_str(), size);
    if (!font_) return nullptr;
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  } else if (size != size_ && TTF_SetFontSize(font_, size) != 0) {
    return nullptr;
  }
  // Reached only on success, so after a failed change size_ still holds the old size and the next
  // call tries again.
  size_ = size;
  return font_;
}

SDL_Surface* StripFont::Render(std::string_view run, bool right_to_left, int size) {
  TTF_Font* font = AtSize(size);
  if (!font || run.empty()) return nullptr;
  ShapeAs(font, run, right_to_left);
  // A string_view need not end in a zero byte, which SDL_ttf's C string must.
  const std::string text(run);
  // The white is not what the reader sees: Draw takes only the alpha from this surface and brings
  // its own colour. The caller frees the surface.
  return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

bool StripFont::Real() {
  Open();
  return ready_;
}

int StripFont::Height(int size) {
  Open();
  if (!ready_) return 8 * LetterMultiple(size);
  TTF_Font* font = AtSize(size);
  return font ? TTF_FontHeight(font) : 0;
}

int StripFont::Width(std::string_view text, int size) {
  Open();
  if (!ready_) return TextWidth(text) * LetterMultiple(size);
  TTF_Font* font = AtSize(size);
  if (!font) return 0;
  // The text is split into the same runs as in Draw, and a run that cannot be measured adds
  // nothing.
  int total = 0;
  for (const TextRun& run : VisualRuns(text)) {
    const std::string piece(text.substr(run.begin, run.end - run.begin));
    ShapeAs(font, piece, run.right_to_left);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

int StripFont::Fitting(std::string_view text, int size, int width) {
  Open();
  // The PC's letters change only every ten sizes, so from 28 the steps are 28, 18 and 8, at
  // multiples 3, 2 and 1. The result is 1 even if the text is still too wide there.
  for (; size > 1; size = ready_ ? size - 1 : size - 10) {
    if (Width(text, size) <= width) return size;
  }
  return 1;
}

void StripFont::Draw(TextCanvas& canvas, int x, int y, std::string_view text, int size,
                     uint32_t colour) {
  Open();
  if (!ready_) {
    canvas.Text(x, y, text, colour, LetterMultiple(size));
    return;
  }
  // The runs come in the order they are seen, so x only has to move right by each one's width.
  for (const TextRun& run : VisualRuns(text)) {
    SDL_Surface* drawn =
        Render(text.substr(run.begin, run.end - run.begin), run.right_to_left, size);
    if (!drawn) continue;
    // Converting fixes the layout read below: one 32-bit word a pixel, with alpha in the top byte.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_LockSurface(argb);
      for (int row = 0; row < argb->h; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width needs, so the step is
        // counted in bytes.
        const auto* line =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                              static_cast<std::ptrdiff_t>(row) * argb->pitch);
        for (int col = 0; col < argb->w; ++col)
          canvas.Blend(x + col, y + row, colour, line[col] >> 24);
      }
      SDL_UnlockSurface(argb);
      x += argb->w;
      SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(drawn);
  }
}

}  // namespace bj::sdl
