// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the program with LD_PRELOAD: wraps the callback that the
// program hands to SDL_OpenAudioDevice, and after each call looks at the
// samples it made. For every start of sound after a silence it writes to
// the file named by BENCH_AUDIO_LOG
//
//   onset <ns> <sample index>
//
// with the monotonic clock in nanoseconds as the callback returns its
// buffer. The program's synth writes exact zeros while the speaker is
// quiet; 20 ms of zeros count as a silence. The program closes its device
// in long silences and opens it again: every opening is wrapped, and
// starts as after a silence.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kSilentSamples = 882;

struct Tap {
  SDL_AudioCallback callback = nullptr;
  std::FILE* log = nullptr;
  uint64_t index = 0;
  long silent = kSilentSamples;
};

Tap tap;

void SDLCALL Wrapped(void* userdata, Uint8* stream, int bytes) {
  tap.callback(userdata, stream, bytes);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  const int count = bytes / static_cast<int>(sizeof(int16_t));
  bool reported = false;
  for (int i = 0; i < count; ++i) {
    if (samples[i] == 0) {
      ++tap.silent;
      continue;
    }
    if (tap.silent >= kSilentSamples && !reported) {
      std::fprintf(tap.log, "onset %lld %llu\n", ns,
                   static_cast<unsigned long long>(tap.index + static_cast<uint64_t>(i)));
      std::fflush(tap.log);
      reported = true;
    }
    tap.silent = 0;
  }
  tap.index += static_cast<uint64_t>(count);
}

}  // namespace

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                                 const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowed_changes) {
  using Open = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  const char* path = std::getenv("BENCH_AUDIO_LOG");
  // Only mono 16-bit output with a callback is looked at.
  if (!path || iscapture || !desired || !desired->callback || desired->channels != 1 ||
      desired->format != AUDIO_S16SYS) {
    return real(device, iscapture, desired, obtained, allowed_changes);
  }
  if (!tap.log) tap.log = std::fopen(path, "w");
  if (!tap.log) return real(device, iscapture, desired, obtained, allowed_changes);
  tap.callback = desired->callback;
  tap.silent = kSilentSamples;
  SDL_AudioSpec wrapped = *desired;
  wrapped.callback = &Wrapped;
  return real(device, iscapture, &wrapped, obtained, allowed_changes);
}
