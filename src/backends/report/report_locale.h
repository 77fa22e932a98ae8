// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and dates as the family reads them: the decimal sign of their
// LC_NUMERIC and the month names of their LC_TIME, taken from the
// environment for the report alone (the program's own numbers, and the
// report's JSON, stay those of C). Without such a locale on the system,
// or in the page's worker, they are English.
#pragma once

#include <string>

#include "platform/machine_clock.h"

namespace bj::report {

class FamilyLocale {
 public:
  // From the environment (LC_ALL, LC_NUMERIC, LC_TIME, LANG).
  FamilyLocale();
  // As C has them: for tests and the page's worker.
  static FamilyLocale Plain();
  ~FamilyLocale();
  FamilyLocale(FamilyLocale&& other) noexcept;
  FamilyLocale(const FamilyLocale&) = delete;
  FamilyLocale& operator=(const FamilyLocale&) = delete;
  FamilyLocale& operator=(FamilyLocale&&) = delete;

  const std::string& decimal_sign() const { return decimal_; }
  // `value` with `decimals` figures after the family's decimal sign.
  std::string Number(double value, int decimals) const;
  // Minutes of machine time as a parent reads them: whole minutes from
  // ten on, a tenth below ("11 min", "2,5 min"), "< 1 min" for a moment.
  std::string Minutes(platform::Cycles time) const;
  // "2026-12-21" as a day of the month and its month's name ("21.
  // Dezember", "December 21"); the text as it is when it is no date.
  std::string Day(const std::string& iso_date) const;

 private:
  struct Plain_ {};
  explicit FamilyLocale(Plain_);
  std::string decimal_ = ".";
  void* time_ = nullptr;  // a locale_t for LC_TIME, or none
};

}  // namespace bj::report
