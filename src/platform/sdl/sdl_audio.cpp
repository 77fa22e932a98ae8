// First version: the interface only; the device comes next.
#include "platform/sdl/sdl_audio.h"

namespace bj::platform {

struct SdlAudio::Impl {};

SdlAudio::SdlAudio() = default;
SdlAudio::~SdlAudio() {
  Close();
}

bool SdlAudio::Open(double /*volume*/) {
  return false;
}
void SdlAudio::Close() {}
void SdlAudio::Push(const SpeakerEvent& /*event*/) {}
void SdlAudio::Sync(Cycles /*machine_now*/) {}

}  // namespace bj::platform
