// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' strip under the program's picture: "Sound off" while the
// program's own switch is off, the Level in force (or that a
// demonstration plays), the minutes a session has left, and in kiosk mode
// how to quit, with a bar that fills while the chord is held. It learns the program's state only
// from its events; the window draws it below the 320 x 240 frame (in full screen, in the margin),
// never inside the program's picture.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "backends/sdl/picture_scale.h"
#include "backends/sdl/sdl_names.h"
#include "backends/sdl/strip_font.h"
#include "backends/sdl/strip_text.h"
#include "host/adults_view.h"
#include "services/events.h"

namespace bj::sdl {

class AdultStrip final : public EventListener {
 public:
  // The strip's height in the window's logical rows, under the frame.
  static constexpr int kRows = 12;

  // `hint`: the kiosk's way out, as the strip says it; `font` draws it.
  AdultStrip(std::string hint, StripFont& font);
  AdultStrip(const AdultStrip&) = delete;
  AdultStrip& operator=(const AdultStrip&) = delete;

  void OnEvent(const ProgramEvent& event) override;

  void SetMinutesLeft(std::optional<int> minutes) { look_.minutes_left = minutes; }
  // The hint shown or not, and how much of the quit chord's hold is done.
  void SetHint(bool shown, double held) {
    look_.hint = shown;
    look_.held_64ths = static_cast<int>(held * 64);
  }
  // A line for the grown-ups in place of the Level (where a kept picture
  // went); empty: none.
  void SetNote(std::string note) { look_.note = std::move(note); }
  // What the adults chose to practise, said after the Level ("Letters:
  // A B C"); empty: nothing chosen.
  void SetPractice(std::string practice) { practice_ = std::move(practice); }
  // Whether it looks different from what was last drawn.
  bool Changed() const { return !(look_ == drawn_); }
  // Draws it under the picture placed at `picture` on `surface`.
  void Draw(SDL_Surface* surface, const PictureRect& picture);

 private:
  struct Look {
    AdultsView program;
    std::optional<int> minutes_left;
    bool hint = false;
    int held_64ths = 0;  // the bar
    std::string note;
    bool operator==(const Look&) const = default;
  };
  std::string hint_;
  std::string practice_;
  StripFont& font_;
  Look look_;
  std::optional<Look> drawn_;
  int drawn_scale_ = 0;
  TextCanvas canvas_;
};

// The kiosk's hint, with the chord and the hold time in force.
std::string QuitHint(int hold_seconds);
// "N min left", in the number's grammatical form.
std::string MinutesLeftText(int minutes);

}  // namespace bj::sdl
