// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_locale.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "support/translate.h"

#if defined(_WIN32)
#include <windows.h>

#include "support/wide_text_windows.h"
#elif !defined(__EMSCRIPTEN__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace bj::report {
namespace {

#if defined(_WIN32)
// A word of the user's own locale (Control Panel's region); empty when
// Windows has none.
std::string LocaleWord(LCTYPE which) {
  wchar_t word[80];
  const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, which, word, 80);
  return length > 1 ? support::Utf8FromWide(std::wstring_view(word, length - 1)) : "";
}
#endif

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
// A day in a catalogue's format, for the C libraries that know no "%-d"
// (Windows', which ends the program on a format it does not know, and the
// browser's, which prints it as it is): the forms the catalogues use
// ("%B", "%-d", "%d", "%%") are put in here, anything else left as it is.
// The month's name is the user's where Windows has one, else English.
std::string DayInFormat(std::string_view format, const std::tm& day) {
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
#if defined(_WIN32)
  std::string month = LocaleWord(LOCALE_SMONTHNAME1 + day.tm_mon);
  if (month.empty()) month = kMonths[day.tm_mon];
#else
  const std::string month = kMonths[day.tm_mon];
#endif
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("%B")) {
      out += month;
      ++i;
    } else if (rest.starts_with("%-d")) {
      out += std::to_string(day.tm_mday);
      i += 2;
    } else if (rest.starts_with("%d")) {
      out += (day.tm_mday < 10 ? "0" : "") + std::to_string(day.tm_mday);
      ++i;
    } else if (rest.starts_with("%%")) {
      out += '%';
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}
#endif

}  // namespace

FamilyLocale::FamilyLocale(Plain_) {}

FamilyLocale FamilyLocale::Plain() {
  return FamilyLocale(Plain_{});
}

FamilyLocale::FamilyLocale() {
#if defined(_WIN32)
  if (const std::string sign = LocaleWord(LOCALE_SDECIMAL); !sign.empty()) decimal_ = sign;
#elif !defined(__EMSCRIPTEN__)
  // "" names the environment's locale of each category.
  if (const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
    const char* sign = ::nl_langinfo_l(RADIXCHAR, numeric);
    if (sign && *sign) decimal_ = sign;
    ::freelocale(numeric);
  }
  time_ = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
#endif
}

FamilyLocale::~FamilyLocale() {
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
  if (time_) ::freelocale(static_cast<locale_t>(time_));
#endif
}

FamilyLocale::FamilyLocale(FamilyLocale&& other) noexcept
    : decimal_(std::move(other.decimal_)), time_(other.time_) {
  other.time_ = nullptr;
}

std::string FamilyLocale::Number(double value, int decimals) const {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  if (const std::size_t point = out.find('.'); point != std::string::npos) {
    out.replace(point, 1, decimal_);
  }
  return out;
}

std::string FamilyLocale::Minutes(platform::Cycles time) const {
  const double minutes = platform::SecondsFromCycles(time) / 60;
  // TRANSLATORS: a number of minutes, short, as on a clock's dial ("11 min").
  const char* format = _("%s min");
  if (minutes >= 9.95) return support::Formatted(format, Number(std::round(minutes), 0));
  if (minutes >= 0.95 || minutes == 0) {
    std::string tenths = Number(minutes, 1);
    const std::string zero = decimal_ + "0";
    if (tenths.ends_with(zero)) tenths.resize(tenths.size() - zero.size());
    return support::Formatted(format, tenths);
  }
  // TRANSLATORS: less than one minute.
  return _("< 1 min");
}

std::string FamilyLocale::Day(const std::string& iso_date) const {
  std::tm day{};
  if (std::sscanf(iso_date.c_str(), "%4d-%2d-%2d", &day.tm_year, &day.tm_mon, &day.tm_mday) != 3 ||
      day.tm_mon < 1 || day.tm_mon > 12 || day.tm_mday < 1 || day.tm_mday > 31) {
    return iso_date;
  }
  day.tm_year -= 1900;
  day.tm_mon -= 1;
  // TRANSLATORS: a day as strftime writes it, the day of the month and the
  // month's name, no year: "%B %-d" gives "December 21", "%-d. %B" "21.
  // Dezember".
  const char* format = _("%B %-d");
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  return DayInFormat(format, day);
#else
  char text[128];
  std::size_t size = 0;
  if (time_) size = ::strftime_l(text, sizeof text, format, &day, static_cast<locale_t>(time_));
  if (size == 0) size = std::strftime(text, sizeof text, format, &day);
  return size ? std::string(text, size) : iso_date;
#endif
}

}  // namespace bj::report
