// SPDX-License-Identifier: GPL-3.0-or-later
// bramblejoy: the program in a window, headless with --headless, or the
// parents' report on a diary with --report.
#include <cstdio>
#include <cstring>
#include <exception>

#include "backends/headless/headless_main.h"
#include "backends/report/report_main.h"
#include "support/parent_console.h"
#include "support/translate.h"
#if BRAMBLEJOY_WINDOW
#include "backends/sdl/sdl_main.h"
#endif

namespace {

int Run(int argc, char** argv) {
  // Options end at "--"; what follows is never taken for one.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return bj::headless::RunHeadless(argc, argv);
    if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0) {
      return bj::report::RunReport(argc, argv);
    }
  }
#if BRAMBLEJOY_WINDOW
  return bj::sdl::RunWindowed(argc, argv);
#else
  std::fprintf(stderr, "bramblejoy: %s\n",
               _("this build has no window (it was built with BRAMBLEJOY_WINDOW=OFF); "
                 "bramblejoy --headless runs without one"));
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  bj::support::PrintIntoParentConsole();
  bj::support::StartTranslations(argc > 0 ? argv[0] : nullptr);
  // Whatever goes wrong ends in one line, never an abort with a core dump.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bramblejoy: %s\n",
                 bj::support::Formatted(_("stopped by an unexpected error: %s"), e.what()).c_str());
  } catch (...) {
    std::fprintf(stderr, "bramblejoy: %s\n", _("stopped by an unexpected error"));
  }
  return 1;
}
