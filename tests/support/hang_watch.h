// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a test that hangs: if machine time stops moving for a minute of
// wall time, says where it stood and aborts, so that a long unattended run
// fails with a message instead of sitting there. The run calls Moved() at
// every OnTime.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/machine_clock.h"
#include "support/every_layer.h"

namespace bj::testing {

class HangWatch {
 public:
  explicit HangWatch(std::string what, std::chrono::seconds limit = std::chrono::seconds(60))
      : what_(std::move(what)), thread_([this, limit] { Guard(limit); }) {}
  ~HangWatch() {
    stop_ = true;
    thread_.join();
  }
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

  void Moved(platform::Cycles now) { now_.store(now, std::memory_order_relaxed); }

 private:
  void Guard(std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    platform::Cycles seen = now_.load();
    Clock::time_point since = Clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const platform::Cycles now = now_.load(std::memory_order_relaxed);
      if (now != seen) {
        seen = now;
        since = Clock::now();
      } else if (Clock::now() - since > limit) {
        std::fprintf(stderr, "%s: machine time stood still at %.3f s\n", what_.c_str(),
                     platform::SecondsFromCycles(now));
        std::abort();
      }
    }
  }

  std::string what_;
  std::atomic<platform::Cycles> now_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace bj::testing
