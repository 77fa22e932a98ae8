// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/json_trace.h"

#include <cstdio>

namespace bj::platform {
namespace {

// Each event method builds its members as text and gives them to Line, which adds the time and the
// braces and passes the finished object to the line sink. Only a question's answer is free text,
// so it alone is quoted here: quotes, backslashes and control characters are escaped, and other
// bytes pass through unchanged.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// std::to_string would print a bool as 1 or 0, which JSON reads as numbers.
const char* Bool(bool b) {
  return b ? "true" : "false";
}

}  // namespace

// fields must be non-empty and start without a comma, since the time already ends in one. At cycle
// 1193182, Menu gives {"t":1.000000,"ev":"menu"}.
void JsonTrace::Line(const std::string& fields) {
  char time[48];
  std::snprintf(time, sizeof time, "{\"t\":%.6f,", SecondsFromCycles(pc_.Now()));
  out_(time + fields + "}");
}

// std::to_string promotes the bytes to int, so the letter A is written as 65.
void JsonTrace::Key(uint8_t ch, uint8_t scan, bool demo) {
  Line("\"ev\":\"key\",\"ch\":" + std::to_string(ch) + ",\"scan\":" + std::to_string(scan) +
       ",\"demo\":" + Bool(demo));
}
void JsonTrace::Show(int page) {
  Line("\"ev\":\"show\",\"page\":" + std::to_string(page));
}
void JsonTrace::Tone(unsigned hz, unsigned divisor, unsigned units) {
  Line("\"ev\":\"tone\",\"hz\":" + std::to_string(hz) + ",\"divisor\":" + std::to_string(divisor) +
       ",\"units\":" + std::to_string(units));
}
void JsonTrace::Tune(int number) {
  Line("\"ev\":\"tune\",\"n\":" + std::to_string(number));
}
void JsonTrace::Read(int track, int sector, int count, bool ok) {
  Line("\"ev\":\"read\",\"track\":" + std::to_string(track) + ",\"sector\":" +
       std::to_string(sector) + ",\"count\":" + std::to_string(count) + ",\"ok\":" + Bool(ok));
}
void JsonTrace::Prompt() {
  Line("\"ev\":\"prompt\"");
}
void JsonTrace::Activity(int id, bool enter) {
  Line("\"ev\":\"activity\",\"id\":" + std::to_string(id) + ",\"enter\":" + Bool(enter));
}
void JsonTrace::Menu() {
  Line("\"ev\":\"menu\"");
}
void JsonTrace::Demo(bool on) {
  // The std::string is needed because two character pointers cannot be joined with +.
  Line(std::string("\"ev\":\"demo\",\"on\":") + Bool(on));
}
void JsonTrace::Question(int id, std::string_view answer) {
  Line("\"ev\":\"question\",\"id\":" + std::to_string(id) + ",\"answer\":" + Quoted(answer));
}

}  // namespace bj::platform
