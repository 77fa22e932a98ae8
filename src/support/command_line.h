// SPDX-License-Identifier: GPL-3.0-or-later
// A command line read by glibc's getopt_long against one table of
// options, so that "--", unambiguous abbreviations ("--vol 50"), "=" values
// and short forms work as in other GNU programs. Every mistake comes back
// as one line in getopt's own words, for the caller to print.
#pragma once

#include "support/support_names.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bj::support {

struct KnownOption {
  std::string_view name;  // the long name, without "--"
  char short_name = 0;    // 0: none
  bool takes_value = false;
};

struct GivenOption {
  std::string_view name;  // the long name from the table
  std::string value;
};

struct CommandLine {
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // arguments that are no option (all after "--")
  std::string error;                  // empty when every option was known and complete
};

// `args` are the arguments after the program name.
CommandLine ReadCommandLine(std::span<const KnownOption> table,
                            const std::vector<std::string>& args);

}  // namespace bj::support
