// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry, built once per target: BRAMBLEJOY_FUZZ_TARGET names
// the target.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

namespace {

const bj::fuzz::Target& ThisTarget() {
  static const bj::fuzz::Target* target = bj::fuzz::FindTarget(BRAMBLEJOY_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target named %s\n", BRAMBLEJOY_FUZZ_TARGET);
    std::abort();
  }
  return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bj::fuzz::Target& target = ThisTarget();
  if (size > target.maxLength) return -1;  // keep longer inputs out of the corpus
  target.run({data, size});
  return 0;
}
