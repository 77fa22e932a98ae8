// SPDX-License-Identifier: GPL-3.0-or-later
#include <pwd.h>
#include <unistd.h>

#include "support/account_name.h"

namespace bj::platform {

std::string ThisAccountName() {
  const passwd* account = ::getpwuid(::getuid());
  if (!account || !account->pw_name) return "";
  return account->pw_name;
}

}  // namespace bj::platform
