// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/alsa_messages.h"
#include "backends/sdl/sdl_names.h"

#include <dlfcn.h>

namespace bj::sdl {
namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaMessages() {
  // Kept open for the life of the process, so that SDL finds the same
  // library with the handler in place.
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  const auto set =
      reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set) set(&SayNothing);
}

}  // namespace bj::sdl
