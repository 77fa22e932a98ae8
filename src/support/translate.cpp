// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translate.h"

#if !defined(__EMSCRIPTEN__)
#include <libintl.h>

#include <clocale>
#include <filesystem>

#include "support/program_folder.h"
#endif

// The installed catalogues' folder, relative to the program's own folder
// (set by the build from its install layout).
#ifndef BRAMBLEJOY_LOCALE_FROM_BIN
#define BRAMBLEJOY_LOCALE_FROM_BIN "../share/locale"
#endif

namespace bj::platform {

#if defined(__EMSCRIPTEN__)
// The page looks its own texts up (page_text.js); the program's messages
// stay English there.
void StartTranslations(const char*) {}

const char* Translate(const char* message) {
  return message;
}

const char* TranslatePlural(const char* singular, const char* plural, unsigned long count) {
  return count == 1 ? singular : plural;
}
#else
namespace {

constexpr const char* kDomain = "bramblejoy";

// A build tree's locale/ beside the program, else the installed folder.
std::filesystem::path CatalogueFolder(const char* argv0) {
  namespace fs = std::filesystem;
  const fs::path dir = ProgramFolder(argv0);
  if (dir.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(dir / "locale", ec)) return dir / "locale";
  return (dir / BRAMBLEJOY_LOCALE_FROM_BIN).lexically_normal();
}

}  // namespace

void StartTranslations(const char* argv0) {
  // A language the system has no locale for still chooses the messages:
  // gettext follows LANGUAGE under any locale but C, so the messages'
  // category falls back on C.UTF-8 rather than C.
  if (!std::setlocale(LC_MESSAGES, "")) std::setlocale(LC_MESSAGES, "C.UTF-8");
  const std::filesystem::path folder = CatalogueFolder(argv0);
  if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
  // UTF-8 whatever the character locale: the window's title takes UTF-8,
  // and the character classes stay those of C.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Translate(const char* message) {
  return dgettext(kDomain, message);
}

const char* TranslatePlural(const char* singular, const char* plural, unsigned long count) {
  return dngettext(kDomain, singular, plural, count);
}
#endif

}  // namespace bj::platform
