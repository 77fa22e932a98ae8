// SPDX-License-Identifier: GPL-3.0-or-later
// bj::headless builds on the layers below it: their names are seen here
// without their namespaces (bj::platform, bj::support, bj::host).
#pragma once

#include "host/host_names.h"

namespace bj::headless {
using namespace bj::platform;
using namespace bj::support;
using namespace bj::host;
}  // namespace bj::headless
