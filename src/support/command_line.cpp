// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command_line.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

#include "support/printable.h"

namespace bj::platform {
namespace {

// getopt_long's values for the long-only options: past every byte, so
// they never meet a short form.
constexpr int kLongOnly = 0x100;

// Long enough for getopt's list of the options an abbreviation could be.
constexpr std::size_t kMessageLimit = 150;

// getopt's own message about an argument it refused, in its words (and
// the reader's language): getopt writes it to stderr, which points at a
// buffer while it reads. (glibc lets stderr be set like any variable.)
class RefusalBuffer {
 public:
  RefusalBuffer() : saved_(stderr), buffer_(open_memstream(&text_, &size_)) {
    if (buffer_) stderr = buffer_;
  }
  ~RefusalBuffer() {
    Restore();
    std::free(text_);
  }
  RefusalBuffer(const RefusalBuffer&) = delete;
  RefusalBuffer& operator=(const RefusalBuffer&) = delete;

  // What getopt wrote, less its "bramblejoy: " and its newline, printable,
  // with where to look next.
  std::string Message(std::string_view program) {
    Restore();
    std::string_view said = text_ ? std::string_view(text_, size_) : std::string_view();
    if (said.starts_with(program) && said.substr(program.size()).starts_with(": ")) {
      said.remove_prefix(program.size() + 2);
    }
    while (!said.empty() && said.back() == '\n') said.remove_suffix(1);
    if (said.empty()) said = "the options are not understood";
    return Printable(said, kMessageLimit) + " (try --help)";
  }

 private:
  void Restore() {
    if (!buffer_) return;
    stderr = saved_;
    std::fclose(buffer_);
    buffer_ = nullptr;
  }

  std::FILE* saved_;
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* buffer_;
};

}  // namespace

CommandLine ReadCommandLine(std::span<const KnownOption> table,
                            const std::vector<std::string>& args) {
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

  // glibc keeps its place in globals: 0 starts it afresh.
  optind = 0;
  opterr = 1;
  const int argc = static_cast<int>(owned.size());
  RefusalBuffer refusal;
  for (;;) {
    const int got = getopt_long(argc, argv.data(), shorts.c_str(), longs.data(), nullptr);
    if (got == -1) break;
    if (got == '?') {
      result.error = refusal.Message(owned[0]);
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

}  // namespace bj::platform
