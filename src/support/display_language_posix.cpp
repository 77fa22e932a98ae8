// SPDX-License-Identifier: GPL-3.0-or-later
// Linux keeps the user's language in the environment only, where gettext
// reads it itself.
#include "support/display_language.h"
#include "support/support_names.h"

namespace bj::support {

bool FollowDisplayLanguage() {
  return false;
}

}  // namespace bj::support
