// SPDX-License-Identifier: GPL-3.0-or-later
// The logon name (not the display name).
#include <windows.h>

#include "support/account_name.h"
#include "support/support_names.h"
#include "support/wide_text_windows.h"

namespace bj::support {

std::string ThisAccountName() {
  // A logon name is at most 256 characters (UNLEN), and the closing null.
  wchar_t name[257];
  DWORD length = sizeof name / sizeof name[0];
  if (!::GetUserNameW(name, &length) || length <= 1) return "";
  return Utf8FromWide(std::wstring_view(name, length - 1));
}

}  // namespace bj::support
