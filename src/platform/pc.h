// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated PC that the program runs on: display memory, keyboard
// buffer, timer channels, speaker port, tick counter, text output, the
// current drive and the disk. Everything here is shared by all backends;
// what differs between them (how time relates to the wall clock, where keys
// come from, where the screen and the sound go) sits behind Host. It has
// two faces: ProgramPc, all the program may call, and Pc, which adds what
// a backend calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/machine_clock.h"
#include "platform/video_memory.h"

namespace bj::platform {

inline constexpr int kTypeAheadKeys = 15;

// A key in the PC BIOS encoding: character code and scan code.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

// One change of what the speaker does, stamped with machine time.
struct SpeakerEvent {
  Cycles at = 0;
  bool sounding = false;  // both bits of port 0x61 set
  uint16_t divisor = 0;   // channel 2 divisor (0 counts as 65,536)
};

class Pc;
class ProgramPc;

// Watches the keyboard from the backend's side: every key that enters the
// type-ahead buffer and every change the backend makes to Num Lock, at the
// machine time it happens (what a recording of a session needs).
class KeyObserver {
 public:
  virtual ~KeyObserver() = default;
  virtual void KeyEntered(Cycles at, Key key) = 0;
  virtual void NumLockChanged(Cycles at, bool on) = 0;
};

// The raw sector source behind the BIOS disk service.
class SectorSource {
 public:
  virtual ~SectorSource() = default;
  // Reads count sectors of 512 bytes from (track, sector) on head 0 into
  // buffer. Returns false when the read fails; buffer may then be partly
  // written.
  virtual bool Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
                    uint8_t* buffer) = 0;
};

// A source that always fails: a drive with no disk in it.
class EmptyDrive final : public SectorSource {
 public:
  bool Read(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t*) override { return false; }
};

// What a backend provides. All calls come from the program's thread.
class Host {
 public:
  virtual ~Host() = default;
  // Machine time has moved on (or the program polled the keyboard). The
  // host may deliver keys, present the screen, sleep to keep step with the
  // wall clock, or throw QuitRequested to end the program.
  virtual void OnTime(Pc& pc) = 0;
  // The speaker changed state at event.at.
  virtual void OnSpeaker(const SpeakerEvent& /*event*/) {}
};

// Thrown by a host to end the program from wherever it is (window closed,
// end of a headless run, a signal).
struct QuitRequested {};

// The PC as the program sees it: the BIOS and DOS services, the ports and
// the display memory that the program itself may use. It offers nothing of
// the backend around it.
class ProgramPc {
 public:
  ProgramPc(const ProgramPc&) = delete;
  ProgramPc& operator=(const ProgramPc&) = delete;

  // --- Video ---------------------------------------------------------
  uint8_t* Video() { return video_.data(); }
  const uint8_t* Video() const { return video_.data(); }
  // BIOS set mode 4: blanks the display and homes the text cursor.
  void SetGraphicsMode4();
  // BIOS set cursor position in the 40 x 25 text grid.
  void SetCursor(uint8_t row, uint8_t column);
  // DOS print string: characters up to "$" at the cursor, in the 8 x 8
  // font, colour 3 on colour 0, wrapping at column 40.
  void PrintDollarString(const char* text);
  // Called by whatever writes through Video(), so that backends can tell
  // the screen changed without comparing it.
  void NoteVideoWritten() {
    ++video_generation_;
    video_changed_at_ = clock_.Now();
  }

  // --- Keyboard ------------------------------------------------------
  bool KeyWaiting() const { return key_count_ > 0; }
  // Takes the oldest waiting key; returns {0,0} when none is waiting.
  Key TakeKey();
  bool NumLock() const { return num_lock_; }
  void ClearNumLock() { num_lock_ = false; }

  // --- Clock and timer -----------------------------------------------
  // Lets machine time pass (the cost of work the program does).
  void Spend(Cycles cycles);
  // The low byte of the BIOS tick counter.
  uint8_t TickCounter() const { return clock_.Ticks() & 0xFF; }
  // Jumps machine time to the next tick of timer channel 0.
  void WaitTickChange();
  // Timer channel 0 divisor as written to port 0x40 (0 means 65,536).
  void SetChannel0Divisor(uint16_t divisor);
  // Timer channel 2 divisor as written to port 0x42 (0 means 65,536).
  void SetChannel2Divisor(uint16_t divisor);
  uint8_t ReadPort61() const { return port61_; }
  void WritePort61(uint8_t value);

  // --- DOS and disk --------------------------------------------------
  // The drive the program was started from: always the first.
  uint8_t CurrentDrive() const { return 0; }
  bool ReadSectors(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
                   uint8_t* buffer);

 protected:
  // `whole` is the Pc that this is the program's face of: what the host is
  // handed when machine time moves on.
  ProgramPc(Host& host, SectorSource& disk, Pc& whole)
      : host_(&host), disk_(&disk), whole_(&whole) {}
  ~ProgramPc() = default;

  Host* host_;
  SectorSource* disk_;
  MachineClock clock_;
  std::array<uint8_t, kVideoBytes> video_{};
  uint64_t video_generation_ = 0;
  Cycles video_changed_at_ = 0;
  std::array<Key, kTypeAheadKeys> keys_{};
  int key_head_ = 0;
  int key_count_ = 0;
  bool num_lock_ = false;
  uint16_t channel2_divisor_ = 0;
  uint8_t port61_ = 0;
  bool sounding_ = false;
  uint8_t cursor_row_ = 0;
  uint8_t cursor_column_ = 0;

 private:
  Pc* whole_;
  void SpeakerChanged();
  void Advance(Cycles cycles);
};

// The whole PC as a backend holds it: the program's face and what only the
// backend does (typing keys, the Num Lock key, putting in the disk, reading
// the clock and the timer, observing).
class Pc final : public ProgramPc {
 public:
  Pc(Host& host, SectorSource& disk) : ProgramPc(host, disk, *this) {}

  // --- Video ---------------------------------------------------------
  // Counts changes of the display memory (every writer of it calls
  // NoteVideoWritten).
  uint64_t VideoGeneration() const { return video_generation_; }
  // Machine time of the latest change.
  Cycles VideoChangedAt() const { return video_changed_at_; }

  // --- Keyboard ------------------------------------------------------
  // A key typed now. Returns false (key lost) when the type-ahead buffer
  // already holds 15 keys.
  bool PushKey(Key key);
  // The keyboard's Num Lock. The program's own ClearNumLock is not the
  // backend's doing and is not observed.
  void SetNumLock(bool on);
  void ToggleNumLock() { SetNumLock(!num_lock_); }
  int KeysWaiting() const { return key_count_; }

  // --- Clock and timer -----------------------------------------------
  Cycles Now() const { return clock_.Now(); }
  uint32_t Channel0Period() const { return clock_.Period(); }
  uint16_t Channel2Divisor() const { return channel2_divisor_; }

  // --- Disk and observation ------------------------------------------
  void SetDisk(SectorSource& disk) { disk_ = &disk; }
  // Null for none.
  void SetKeyObserver(KeyObserver* observer) { key_observer_ = observer; }

 private:
  KeyObserver* key_observer_ = nullptr;
};

}  // namespace bj::platform
