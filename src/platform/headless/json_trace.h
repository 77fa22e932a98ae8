// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a headless run as JSON Lines, each object stamped with the
// machine time in seconds.
#pragma once

#include <cstdio>
#include <string>

#include "platform/output_file.h"
#include "platform/pc.h"
#include "platform/trace.h"

namespace bj::platform {

class JsonTrace final : public Trace {
 public:
  // Writes to `out` (not owned), which keeps the mark of a failed write;
  // times are read from pc.
  JsonTrace(OutputFile& out, const Pc& pc) : out_(out), pc_(pc) {}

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
  OutputFile& out_;
  const Pc& pc_;
};

}  // namespace bj::platform
