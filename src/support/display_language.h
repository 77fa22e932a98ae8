// SPDX-License-Identifier: GPL-3.0-or-later
// The language a system shows its own texts in, for the messages when the
// environment names none: Windows' display language. Linux has none apart
// from the environment.
#pragma once

#include "support/support_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace bj::support {

// Whether the C library's variables for the messages' locale (LC_ALL,
// else LC_MESSAGES, else LANG) choose the messages' language: C and POSIX
// choose English; C.UTF-8 names only the characters, no language.
bool MessagesLanguageNamed();

// Windows' languages of its display ("de-DE", "pt-BR", "zh-Hans-CN"), most
// wanted first, as a list that LANGUAGE takes ("de_DE:pt_BR:zh_CN"), in
// which gettext finds a catalogue's name by itself ("de_DE" falls back to
// "de"). Tags it cannot read are left out.
std::string LanguageList(const std::vector<std::string>& display_languages);

// When neither LANGUAGE nor the messages' locale names a language, makes
// the system's display language the messages' as LANGUAGE would. Returns
// whether it did (never on Linux).
bool FollowDisplayLanguage();

}  // namespace bj::support
