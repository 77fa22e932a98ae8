// SPDX-License-Identifier: GPL-3.0-or-later
// A command line read by glibc's getopt_long against one table of
// options, so that "--", unambiguous abbreviations ("--vol 50"), "=" values
// and short forms work as in other GNU programs. A mistake is told by
// getopt itself on the standard error, in its own words and the user's
// language, and comes back as the line to print after it: where to read
// the help.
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

// `args` are the arguments after the program name; `help` is the command
// that shows the help ("bramblejoy --help"), named after a refusal.
CommandLine ReadCommandLine(std::span<const KnownOption> table,
                            const std::vector<std::string>& args, std::string_view help);

}  // namespace bj::support
