// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command_line.h"
#include "support/support_names.h"

#include <getopt.h>

#include "support/translate.h"

namespace bj::support {
namespace {

// getopt_long's values for the long-only options: past every byte, so
// they never meet a short form.
constexpr int kLongOnly = 0x100;

}  // namespace

CommandLine ReadCommandLine(std::span<const KnownOption> table,
                            const std::vector<std::string>& args, std::string_view help) {
  CommandLine result;
  std::vector<option> longs;
  std::string shorts;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const KnownOption& o = table[i];
    longs.push_back({nullptr, o.takes_value ? required_argument : no_argument, nullptr,
                     kLongOnly + static_cast<int>(i)});
    if (o.short_name != 0) {
      shorts += o.short_name;
      if (o.takes_value) shorts += ':';
    }
  }
  longs.push_back({nullptr, 0, nullptr, 0});
  // getopt_long may reorder the pointers it is given, never the strings.
  std::vector<std::string> names;
  for (const KnownOption& o : table) names.emplace_back(o.name);
  for (std::size_t i = 0; i < table.size(); ++i) longs[i].name = names[i].c_str();
  std::vector<std::string> owned = {"bramblejoy"};
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  // glibc keeps its place in globals: 0 starts it afresh. It prints its
  // own line for a refusal, in the user's language, naming the candidates
  // of an ambiguous abbreviation.
  optind = 0;
  opterr = 1;
  const int argc = static_cast<int>(owned.size());
  for (;;) {
    const int got = getopt_long(argc, argv.data(), shorts.c_str(), longs.data(), nullptr);
    if (got == -1) break;
    if (got == '?') {
      // TRANSLATORS: %s is the command that shows the help ("bramblejoy --help").
      result.error = Formatted(_("Try '%s' for more information."), std::string(help));
      result.options.clear();
      return result;
    }
    const KnownOption* known = nullptr;
    if (got >= kLongOnly) {
      known = &table[static_cast<std::size_t>(got - kLongOnly)];
    } else {
      for (const KnownOption& o : table) {
        if (o.short_name == got) known = &o;
      }
    }
    result.options.push_back({known->name, optarg ? std::string(optarg) : std::string()});
  }
  for (int i = optind; i < argc; ++i)
    result.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
  return result;
}

}  // namespace bj::support
