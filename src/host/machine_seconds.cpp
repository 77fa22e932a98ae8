// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/machine_seconds.h"
#include "host/host_names.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bj::host {

std::optional<Cycles> MachineTimeFromText(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  // strtod also reads spaces, hexadecimal, "inf" and "nan": only a plain
  // decimal number is taken.
  if (text.empty() ||
      !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.') ||
      text.find_first_of("xX") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string copy(text);
  char* end = nullptr;
  const double seconds = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(seconds) || seconds < 0 ||
      seconds > kLongestMachineSeconds) {
    return std::nullopt;
  }
  return CyclesFromSeconds(seconds);
}

}  // namespace bj::host
