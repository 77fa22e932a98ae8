// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker on the desktop's sound device.
//
// Timing: the program thread hands over each speaker change with the wall
// time at which it belongs (the pacer holds it until then). The audio callback places it at the
// sample that will leave a callback kLead after that wall time. Within a
// run of sound the changes keep their exact machine-time spacing: the
// offset between machine time and the sample stream is held, and only set
// anew when the speaker has gone quiet, when a change would land before
// the buffer being filled (the program fell behind), or when holding it
// would put the latency past kLead + kMaxAhead (the device's clock runs
// slow). The callback never waits for the program: when the program is
// late the speaker keeps doing what it did until the change arrives.
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "backends/sdl/alsa_messages.h"
#include "host/speaker_synth.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

constexpr int kDeviceSamples = 512;  // about 11.6 ms per callback
// From a port write to the callback that hands its sound over: one
// callback period plus room for the callback to come a little late.
constexpr double kLead = 0.016;
// How much later than its place a held change may land (a slow device
// clock); 16 + 10 ms keeps the latency under 30 ms with room for jitter.
constexpr double kMaxAhead = 0.010;
// Silence after which the device rests (closed, its thread gone).
constexpr double kRestAfter = 1.0;
// How fast the estimate of when samples leave follows callbacks that come
// late (per callback); earlier ones are believed at once.
constexpr double kLateFollow = 0.3;

struct Change {
  SpeakerEvent event;
  Uint64 due = 0;  // performance-counter time at which it belongs
};

}  // namespace

struct SdlAudio::Impl {
  SDL_AudioDeviceID device = 0;
  bool own_subsystem = false;
  bool resting = false;  // open, but closed for a silence
  double ticks_per_second = 1;
  double lead = kLead;
  SDL_AudioSpec wanted{};

  // Set by the audio thread once the speaker has been silent kRestAfter.
  std::atomic<bool> long_quiet{false};

  // Handed from the program thread to the audio thread.
  std::mutex mutex;
  std::vector<Change> incoming;

  // Audio thread only (and Open before the device starts).
  SpeakerSynth synth;
  std::vector<Change> taken;
  bool anchored = false;
  int64_t offset = 0;  // machine time minus sample-stream time, in cycles
  bool timed = false;
  double sample0_leaves = 0;  // wall seconds at which sample 0 would have left
  uint64_t quiet_from = 0;    // sample from which the synth has been quiet

  static void SDLCALL Fill(void* self, Uint8* stream, int bytes) {
    static_cast<Impl*>(self)->Render(reinterpret_cast<int16_t*>(stream),
                                     static_cast<std::size_t>(bytes) / sizeof(int16_t));
  }

  void Render(int16_t* out, std::size_t count) {
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / ticks_per_second;
    {
      const std::lock_guard<std::mutex> lock(mutex);
      // A change on its way ends the silence before the device can rest.
      if (!incoming.empty()) long_quiet.store(false, std::memory_order_relaxed);
      taken.swap(incoming);
    }
    constexpr double kRate = SpeakerSynth::kSampleRate;
    const double first = static_cast<double>(synth.SamplesRendered());
    // The buffer's first sample leaves now. Callbacks jitter late more than
    // early, so the schedule follows the early ones.
    const double measured = now - first / kRate;
    if (!timed || measured < sample0_leaves) {
      sample0_leaves = measured;
      timed = true;
    } else {
      sample0_leaves += (measured - sample0_leaves) * kLateFollow;
    }
    for (const Change& change : taken) {
      const double due = static_cast<double>(change.due) / ticks_per_second;
      const double wanted = std::max(first, (due + lead - sample0_leaves) * kRate);
      const double held =
          static_cast<double>(static_cast<int64_t>(change.event.at) - offset) * kRate / kTimerHz;
      if (!anchored || synth.Quiet() || held < first || held > wanted + kMaxAhead * kRate) {
        offset =
            static_cast<int64_t>(change.event.at) - static_cast<int64_t>(wanted * kTimerHz / kRate);
        anchored = true;
      }
      SpeakerEvent placed = change.event;
      placed.at =
          static_cast<Cycles>(std::max<int64_t>(0, static_cast<int64_t>(placed.at) - offset));
      synth.Push(placed);
    }
    taken.clear();
    synth.Render(out, count);
    if (!synth.Quiet()) {
      quiet_from = synth.SamplesRendered();
    } else if (synth.SamplesRendered() - quiet_from >= kRestAfter * kRate) {
      long_quiet.store(true, std::memory_order_relaxed);
    }
  }

  // Opens the device with `wanted`; a fresh timing, the synth as it was.
  bool Start() {
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device wants.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) return false;
    anchored = false;
    timed = false;
    quiet_from = synth.SamplesRendered();
    long_quiet.store(false, std::memory_order_relaxed);
    const double period = static_cast<double>(obtained.samples) / SpeakerSynth::kSampleRate;
    lead = std::max(kLead, period + kLead - kDeviceSamples / double{SpeakerSynth::kSampleRate});
    SDL_PauseAudioDevice(device, 0);
    return true;
  }
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {}

SdlAudio::~SdlAudio() {
  Close();
}

bool SdlAudio::Open(double volume) {
  if (impl_->device != 0) return true;
  const auto fail = [&](const char* what) {
    // TRANSLATORS: %1$s is one of the reasons below, %2$s what SDL said.
    std::fprintf(
        stderr, "bramblejoy: %s\n",
        Formatted(_("no sound, %1$s (%2$s); carrying on silent"), what, SDL_GetError()).c_str());
    if (impl_->own_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->own_subsystem = false;
    return false;
  };
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(_("the audio system did not start"));
    impl_->own_subsystem = true;
  }
  SDL_AudioSpec& wanted = impl_->wanted;
  wanted = SDL_AudioSpec{};
  wanted.freq = SpeakerSynth::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceSamples;
  wanted.callback = &Impl::Fill;
  wanted.userdata = impl_.get();
  // A fresh start: nothing from an earlier opening carries over.
  impl_->incoming.clear();
  impl_->synth = SpeakerSynth();
  impl_->synth.SetVolume(volume);
  impl_->resting = false;
  impl_->ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  if (!impl_->Start()) return fail(_("no audio device could be opened"));
  return true;
}

void SdlAudio::Close() {
  if (impl_->device != 0) {
    SDL_CloseAudioDevice(impl_->device);
    impl_->device = 0;
  }
  impl_->resting = false;
  if (impl_->own_subsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->own_subsystem = false;
  }
}

void SdlAudio::Push(const SpeakerEvent& event, double late_ms) {
  Wake();
  if (impl_->device == 0) return;
  const auto late = static_cast<Uint64>(std::max(0.0, late_ms) / 1000 * impl_->ticks_per_second);
  const Change change{event, SDL_GetPerformanceCounter() - late};
  const std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->incoming.push_back(change);
}

void SdlAudio::Wake() {
  if (!impl_->resting) return;
  impl_->resting = false;
  if (!impl_->Start()) {
    std::fprintf(stderr, "bramblejoy: %s\n",
                 Formatted(_("the sound device did not open again (%s)"), SDL_GetError()).c_str());
  }
}

void SdlAudio::RestIfQuiet() {
  if (impl_->device == 0) return;
  {
    // Under the lock that hands changes over, so that none is on its way.
    const std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->incoming.empty() || !impl_->long_quiet.load(std::memory_order_relaxed)) return;
  }
  SDL_CloseAudioDevice(impl_->device);
  impl_->device = 0;
  impl_->resting = true;
}

}  // namespace bj::sdl
