// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pc.h"

#include "platform/text_font.h"

namespace bj::platform {

// Carries out the program's service calls on state that the backend reads too: display memory, a
// ring of waiting keys, the clock and the speaker. Time moves only through Advance, which gives
// the host its turn, so keys may arrive or QuitRequested be thrown inside Spend or WaitTickChange.
void ProgramPc::SetGraphicsMode4() {
  video_.fill(0);
  cursor_row_ = 0;
  cursor_column_ = 0;
  NoteVideoWritten();
}

void ProgramPc::SetCursor(uint8_t row, uint8_t column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

void ProgramPc::PrintDollarString(const char* text) {
  for (const char* c = text; *c != '$'; ++c) {
    // Off the grid nothing is drawn, but the cursor still moves on.
    if (cursor_row_ < 25 && cursor_column_ < 40) {
      const TextGlyph& glyph = TextFontGlyph(static_cast<uint8_t>(*c) & 0x7F);
      for (int line = 0; line < 8; ++line) {
        const int y = cursor_row_ * 8 + line;
        const std::size_t at = LineOffset(y) + cursor_column_ * 2;
        // Each font bit becomes one pixel of colour 3 (two bits set).
        uint16_t wide = 0;
        // A glyph row of 0x81 becomes 0xC003: the outer two pixels lit.
        for (int bit = 0; bit < 8; ++bit) {
          if (glyph[line] & (0x80 >> bit)) wide |= static_cast<uint16_t>(0xC000 >> (2 * bit));
        }
        video_[at] = static_cast<uint8_t>(wide >> 8);
        video_[at + 1] = static_cast<uint8_t>(wide & 0xFF);
      }
    }
    if (++cursor_column_ == 40) {
      cursor_column_ = 0;
      ++cursor_row_;
    }
  }
  NoteVideoWritten();
}

Key ProgramPc::TakeKey() {
  if (key_count_ == 0) return {};
  const Key key = keys_[key_head_];
  key_head_ = (key_head_ + 1) % kTypeAheadKeys;
  --key_count_;
  return key;
}

bool Pc::PushKey(Key key) {
  if (key_count_ == kTypeAheadKeys) return false;
  // The free slot follows the waiting keys round the ring: head 13 with 4 waiting gives slot 2.
  keys_[(key_head_ + key_count_) % kTypeAheadKeys] = key;
  ++key_count_;
  // Only keys that found room are reported.
  if (key_observer_) key_observer_->KeyEntered(Now(), key);
  return true;
}

void Pc::SetNumLock(bool on) {
  if (on == num_lock_) return;
  num_lock_ = on;
  if (key_observer_) key_observer_->NumLockChanged(Now(), on);
}

void ProgramPc::Advance(Cycles cycles) {
  clock_.Advance(cycles);
  // The clock has already moved, so the host sees the new time.
  host_->OnTime(*whole_);
}

void ProgramPc::Spend(Cycles cycles) {
  Advance(cycles);
}

void ProgramPc::WaitTickChange() {
  Advance(clock_.UntilNextTick());
}

void ProgramPc::SetChannel0Divisor(uint16_t divisor) {
  clock_.SetDivisor(divisor);
}

void ProgramPc::SetChannel2Divisor(uint16_t divisor) {
  channel2_divisor_ = divisor;
  // While silent the divisor is just kept; the next start of the sound reports it.
  if (sounding_) SpeakerChanged();
}

void ProgramPc::WritePort61(uint8_t value) {
  port61_ = value;
  const bool sounding = (value & 3) == 3;
  // Rewriting the port without changing whether both low bits are set reports nothing.
  if (sounding != sounding_) {
    sounding_ = sounding;
    SpeakerChanged();
  }
}

void ProgramPc::SpeakerChanged() {
  host_->OnSpeaker(SpeakerEvent{clock_.Now(), sounding_, channel2_divisor_});
}

bool ProgramPc::ReadSectors(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector,
                            uint8_t count, uint8_t* buffer) {
  return disk_->Read(drive, head, track, sector, count, buffer);
}

}  // namespace bj::platform
