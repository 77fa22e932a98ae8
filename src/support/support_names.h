// SPDX-License-Identifier: GPL-3.0-or-later
// bj::support builds on the layers below it: their names are seen here
// without their namespaces (bj::platform).
#pragma once

#include "platform/machine_clock.h"

namespace bj::support {
using namespace bj::platform;
}  // namespace bj::support
