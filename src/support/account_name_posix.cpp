// SPDX-License-Identifier: GPL-3.0-or-later
#include <pwd.h>
#include <unistd.h>

#include "support/account_name.h"
#include "support/support_names.h"

namespace bj::support {

std::string ThisAccountName() {
  const passwd* account = ::getpwuid(::getuid());
  // The account is null when the user id has no passwd entry.
  if (!account || !account->pw_name) return "";
  // Returns a copy, as later calls may overwrite getpwuid's record.
  return account->pw_name;
}

}  // namespace bj::support
