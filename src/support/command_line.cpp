// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command_line.h"
#include "support/support_names.h"

#include <getopt.h>

#include "support/printable.h"
#include "support/translate.h"

namespace bj::support {
namespace {

// getopt_long's values for the long-only options: past every byte, so
// they never meet a short form.
constexpr int kLongOnly = 0x100;

std::string Quoted(std::string_view text) {
  return "'" + Printable(text) + "'";
}

// getopt's standard message for the argument at `index`, which it refused
// (opterr is off, so that the whole line is ours to print).
std::string Refusal(std::span<const KnownOption> table, const char* refused, int result) {
  const std::string arg = refused ? refused : "";
  std::string why;
  if (!arg.starts_with("--")) {
    // A short form: getopt names the letter.
    const std::string letter(1, static_cast<char>(optopt));
    why = Formatted(
        result == ':' ? _("option requires an argument -- %s") : _("invalid option -- %s"),
        Quoted(letter));
  } else {
    const std::string_view given = std::string_view(arg).substr(2, arg.find('=') - 2);
    int matches = 0;
    std::string_view match;
    for (const KnownOption& o : table) {
      if (o.name == given) {
        matches = 1;
        match = o.name;
        break;
      }
      if (o.name.starts_with(given)) {
        ++matches;
        match = o.name;
      }
    }
    if (result == ':') {
      why = Formatted(_("option %s requires an argument"), Quoted("--" + std::string(match)));
    } else if (matches > 1) {
      why = Formatted(_("option %s is ambiguous"), Quoted(arg));
    } else if (matches == 1) {
      why = Formatted(_("option %s doesn't allow an argument"), Quoted("--" + std::string(match)));
    } else {
      why = Formatted(_("unrecognized option %s"), Quoted(arg));
    }
  }
  // TRANSLATORS: %s is one of the option messages above.
  return Formatted(_("%s (try --help)"), why);
}

}  // namespace

CommandLine ReadCommandLine(std::span<const KnownOption> table,
                            const std::vector<std::string>& args) {
  CommandLine result;
  std::vector<option> longs;
  std::string shorts = ":";  // ':' first: a missing value is told apart from an unknown option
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

  // glibc keeps its place in globals: 0 starts it afresh.
  optind = 0;
  opterr = 0;
  const int argc = static_cast<int>(owned.size());
  for (;;) {
    const int before = optind == 0 ? 1 : optind;
    const int got = getopt_long(argc, argv.data(), shorts.c_str(), longs.data(), nullptr);
    if (got == -1) break;
    if (got == '?' || got == ':') {
      // optind has moved past the refused argument, unless it was one of
      // several short forms run together.
      const int at = optind > before ? optind - 1 : before;
      result.error = Refusal(table, at < argc ? argv[static_cast<std::size_t>(at)] : nullptr, got);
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
