// SPDX-License-Identifier: GPL-3.0-or-later
// Tests may look at every layer: in bj, and so in every namespace inside
// it (bj::platform included), the names of all of them without their
// namespaces.
#pragma once

namespace bj::support {}
namespace bj::host {}
namespace bj::headless {}
namespace bj::sdl {}
namespace bj::web {}
namespace bj::report {}

namespace bj {
using namespace bj::support;
using namespace bj::host;
using namespace bj::headless;
using namespace bj::sdl;
using namespace bj::web;
using namespace bj::report;
}  // namespace bj
