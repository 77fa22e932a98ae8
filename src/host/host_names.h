// SPDX-License-Identifier: GPL-3.0-or-later
// bj::host builds on the layers below it: their names are seen here
// without their namespaces (bj::platform, bj::support).
#pragma once

#include "support/support_names.h"

namespace bj::host {
using namespace bj::platform;
using namespace bj::support;
}  // namespace bj::host
