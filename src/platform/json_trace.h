// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a run as JSON Lines, each object stamped with the machine
// time in seconds: the same lines from every backend.
#pragma once

#include <string>

#include "platform/line_file.h"
#include "platform/pc.h"
#include "platform/trace.h"

namespace bj::platform {

class JsonTrace final : public Trace {
 public:
  // Hands each line to `out`; times are read from pc.
  JsonTrace(LineOut out, const Pc& pc) : out_(std::move(out)), pc_(pc) {}

  void Key(uint8_t ch, uint8_t scan, bool demo) override;
  void Show(int page) override;
  void Tone(unsigned hz, unsigned divisor, unsigned units) override;
  void Tune(int number) override;
  void Read(int track, int sector, int count, bool ok) override;
  void Prompt() override;
  void Activity(int id, bool enter) override;
  void Menu() override;
  void Demo(bool on) override;
  void Question(int id, std::string_view answer) override;

 private:
  void Line(const std::string& fields);
  LineOut out_;
  const Pc& pc_;
};

}  // namespace bj::platform
