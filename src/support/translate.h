// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that an adult reads (usage, errors, notices, the strip), looked
// up in the user's language. The program's own 320 x 200 screens are never
// translated.
#pragma once

namespace bj::platform {

// The message in the user's language, or the message itself.
const char* Translate(const char* message);

}  // namespace bj::platform

// Marks a message for the catalogue and looks it up (the gettext custom).
#define _(message) ::bj::platform::Translate(message)
// Marks a message for the catalogue only, for tables looked up later.
#define N_(message) message
