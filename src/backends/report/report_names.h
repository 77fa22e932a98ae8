// SPDX-License-Identifier: GPL-3.0-or-later
// bj::report builds on the layers below it: their names are seen here
// without their namespaces (bj::platform, bj::support, bj::host, bj::headless).
#pragma once

#include "backends/headless/headless_names.h"

namespace bj::report {
using namespace bj::platform;
using namespace bj::support;
using namespace bj::host;
using namespace bj::headless;
}  // namespace bj::report
