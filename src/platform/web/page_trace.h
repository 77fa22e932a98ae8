// SPDX-License-Identifier: GPL-3.0-or-later
// The trace hook of the page (window.bramblejoyTrace, with ?trace in the
// address): activities entered and left, menu rebuilds, the demonstration
// starting and stopping, and every question with its answer, stamped with
// machine time in seconds, in the same fields as a headless run's trace.
#pragma once

#include "platform/pc.h"
#include "platform/trace.h"

namespace bj::platform {

class PageTrace final : public Trace {
 public:
  explicit PageTrace(const Pc& pc) : pc_(pc) {}

  void Activity(int id, bool enter) override;
  void Menu() override;
  void Demo(bool on) override;
  void Question(int id, std::string_view answer) override;

 private:
  double Seconds() const { return SecondsFromCycles(pc_.Now()); }
  const Pc& pc_;
};

}  // namespace bj::platform
