// SPDX-License-Identifier: GPL-3.0-or-later
// A program of Windows' GUI subsystem starts with no standard output
// unless its starter gave it one (a file or a pipe it was redirected to):
// those are kept; the streams without one print into the console of the
// program that started this one (cmd, PowerShell), when there is one.
#include <windows.h>

#include <cstdio>

#include "support/parent_console.h"
#include "support/support_names.h"

namespace bj::support {
namespace {

bool Given(DWORD stream) {
  const HANDLE handle = ::GetStdHandle(stream);
  return handle && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void PrintIntoParentConsole() {
  const bool output = Given(STD_OUTPUT_HANDLE);
  const bool errors = Given(STD_ERROR_HANDLE);
  if ((output && errors) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!output && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, 4096);
  if (!errors && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
}

}  // namespace bj::support
