// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that an adult reads (usage, errors, notices, the strip), looked
// up in the user's language through gettext (po/, docs/translating.md).
// The program's own 320 x 200 screens are never translated.
#pragma once

#include "support/support_names.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(_WIN32)
// Windows' C library knows no numbered values ("%1$s", with which a
// translation puts them in its own order); gettext's libintl does.
extern "C" int libintl_snprintf(char* into, std::size_t size, const char* format, ...);
#endif

namespace bj::support {

// Takes the language of messages from the environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), on Windows else from its display language, and
// finds the catalogues beside the program (a build tree's locale/) or in
// its installed share/locale. Only the messages' category of the C locale
// is changed: numbers, the character classes and whatever the program does
// stay the same in every language. Called once, first thing in main.
void StartTranslations(const char* argv0);

// The message in the user's language, or the message itself (English).
const char* Translate(const char* message);
// The message for `count` of something in the user's language, in the
// grammatical number that language gives the count (ngettext, with the
// plural rule of the catalogue's header); in English `singular` for 1 and
// `plural` for every other count.
const char* TranslatePlural(const char* singular, const char* plural, unsigned long count);

// Whether a language (a catalogue's or a page's tag: ar, fa_IR, he-IL) is
// written right to left, so that a page in it reads from the right.
bool WrittenRightToLeft(std::string_view language);

namespace formatted_detail {
inline const char* Argument(const std::string& text) {
  return text.c_str();
}
template <typename T>
requires std::is_arithmetic_v<T> || std::is_same_v<T, const char*> T Argument(T value) {
  return value;
}
template <typename... Arguments>
int Print(char* into, std::size_t size, const char* format, Arguments... arguments) {
#if defined(_WIN32)
  return libintl_snprintf(into, size, format, arguments...);
#else
  return std::snprintf(into, size, format, arguments...);
#endif
}
}  // namespace formatted_detail

// A translated printf-style message with its values put in. The format
// comes from the catalogue, so each translation is checked by msgfmt
// --check to take the same values in the same kinds (%s, %d, and %1$s to
// change their order).
template <typename... Values>
std::string Formatted(const char* format, const Values&... values) {
  const int size =
      formatted_detail::Print(nullptr, 0, format, formatted_detail::Argument(values)...);
  if (size <= 0) return size == 0 ? std::string() : std::string(format);
  std::string text(static_cast<std::size_t>(size), '\0');
  formatted_detail::Print(text.data(), text.size() + 1, format,
                          formatted_detail::Argument(values)...);
  return text;
}

}  // namespace bj::support

// Marks a message for the catalogue and looks it up (the gettext custom).
#define _(message) ::bj::support::Translate(message)
// Marks a message for the catalogue only, for tables looked up later.
#define N_(message) message
// Marks a message with a count and looks up its form for `count`.
#define P_(one, many, count) ::bj::support::TranslatePlural(one, many, count)
