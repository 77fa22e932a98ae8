// SPDX-License-Identifier: GPL-3.0-or-later
// Observation points of the program: what a headless run writes as JSON
// Lines. The default does nothing; the program never reads anything back.
#pragma once

#include <cstdint>
#include <string_view>

namespace bj::platform {

class Trace {
 public:
  virtual ~Trace() = default;
  virtual void Key(uint8_t /*ch*/, uint8_t /*scan*/, bool /*demo*/) {}
  virtual void Show(int /*page*/) {}
  virtual void Tone(unsigned /*hz*/, unsigned /*divisor*/, unsigned /*units*/) {}
  virtual void Tune(int /*number*/) {}
  virtual void Read(int /*track*/, int /*sector*/, int /*count*/, bool /*ok*/) {}
  virtual void Prompt() {}
  virtual void Activity(int /*id*/, bool /*enter*/) {}
  virtual void Menu() {}
  virtual void Demo(bool /*on*/) {}
  virtual void Question(int /*id*/, std::string_view /*answer*/) {}
};

}  // namespace bj::platform
