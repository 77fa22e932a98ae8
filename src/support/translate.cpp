// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translate.h"

#if !defined(__EMSCRIPTEN__)
#include <libintl.h>
#endif

namespace bj::platform {

const char* Translate(const char* message) {
#if defined(__EMSCRIPTEN__)
  return message;
#else
  return dgettext("bramblejoy", message);
#endif
}

}  // namespace bj::platform
