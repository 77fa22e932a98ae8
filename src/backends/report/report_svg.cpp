// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bj::report {
namespace {

// Colours that stay apart for most colour-blind readers.
constexpr const char* kPartColours[] = {"#1b9e77", "#e6ab02", "#999999", "#7570b3", "#d95f02"};

constexpr int kHeight = 220;  // at least; the legend goes under it
constexpr int kTop = 30;
constexpr int kBottom = 170;  // the axis; labels go under it
constexpr int kLeft = 50;     // the axis, at least
// A label's letters at the charts' size, and how far left of its bar a
// label turned by 40 degrees reaches per pixel of its run.
constexpr int kLabelLetter = 6;
constexpr double kTurnedReach = 0.77;
constexpr double kTurnedDrop = 0.64;  // and how far below its start
constexpr int kBarWidth = 28;
constexpr int kGap = 14;

std::string Number(double value, const std::string& decimal_sign) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string s = text;
  if (s.ends_with(".0")) s.resize(s.size() - 2);
  if (const std::size_t point = s.find('.'); point != std::string::npos) {
    s.replace(point, 1, decimal_sign);
  }
  return s;
}

// A legend entry's room: its swatch and its text at about 7 pixels a letter.
int LegendWidth(const std::string& name) {
  // The 24 is a swatch of 10, a space of 4 before the text and 10 before the next entry. size()
  // counts bytes, so a letter of several UTF-8 bytes gets more room than it needs.
  return 24 + 7 * static_cast<int>(name.size());
}

// Letters, not bytes, of UTF-8 text.
int Letters(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

// Goes over the text once, so the & of an entity just added is not escaped again. UTF-8 letters
// pass unchanged, as their bytes are all 0x80 or above; the cast below keeps them from comparing
// as negative where char is signed.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Control characters from a file name are shown as nothing.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}

std::string SvgBarChart(const BarChart& chart) {
  double top_value = 0;
  for (const Bar& bar : chart.bars) {
    double total = 0;
    for (const double part : bar.parts) total += part;
    top_value = std::max(top_value, total);
  }
  if (top_value <= 0) top_value = 1;
  const int bars = static_cast<int>(chart.bars.size());
  // Room on the left for the first bar's turned label, and below for
  // the longest.
  int longest = 0;
  for (const Bar& bar : chart.bars) longest = std::max(longest, Letters(bar.label));
  const int first = chart.bars.empty() ? 0 : Letters(chart.bars.front().label);
  const int left = std::max(
      kLeft, static_cast<int>(first * kLabelLetter * kTurnedReach) - kGap - kBarWidth / 2 + 4);
  const int height =
      std::max(kHeight, kBottom + 18 + static_cast<int>(longest * kLabelLetter * kTurnedDrop));
  int legend = left;
  for (const std::string& name : chart.part_names) legend += LegendWidth(name);
  const int width = std::max({320, left + bars * (kBarWidth + kGap) + kGap, legend});
  const double scale = (kBottom - kTop) / top_value;
  std::string svg = "<svg class=\"chart\" role=\"img\" width=\"" + std::to_string(width) +
                    "\" height=\"" + std::to_string(height + 20) + "\" viewBox=\"0 0 " +
                    std::to_string(width) + " " + std::to_string(height + 20) + "\">\n<title>" +
                    Escaped(chart.title) + "</title>\n";
  svg += "<text x=\"4\" y=\"16\" class=\"unit\">" + Escaped(chart.unit) + "</text>\n";
  // The axis and the top value.
  svg += "<line x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(kBottom) + "\" x2=\"" +
         std::to_string(width - 4) + "\" y2=\"" + std::to_string(kBottom) +
         "\" stroke=\"#444\"/>\n";
  svg += "<line x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" +
         std::to_string(width - 4) + "\" y2=\"" + std::to_string(kTop) +
         "\" stroke=\"#ccc\" stroke-dasharray=\"3 3\"/>\n";
  svg += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + std::to_string(kTop + 4) +
         "\" text-anchor=\"end\">" + Number(top_value, chart.decimal_sign) + "</text>\n";
  svg += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + std::to_string(kBottom + 4) +
         "\" text-anchor=\"end\">0</text>\n";
  for (int i = 0; i < bars; ++i) {
    const Bar& bar = chart.bars[static_cast<std::size_t>(i)];
    const int x = left + kGap + i * (kBarWidth + kGap);
    double base = kBottom;
    double total = 0;
    for (std::size_t part = 0; part < bar.parts.size(); ++part) {
      const double h = bar.parts[part] * scale;
      total += bar.parts[part];
      if (h <= 0) continue;
      base -= h;
      char rect[200];
      std::snprintf(rect, sizeof rect,
                    "<rect x=\"%d\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"%s\"/>\n", x,
                    base, kBarWidth, h, kPartColours[part % std::size(kPartColours)]);
      svg += rect;
    }
    svg += "<text x=\"" + std::to_string(x + kBarWidth / 2) + "\" y=\"" +
           std::to_string(static_cast<int>(base) - 4) + "\" text-anchor=\"middle\">" +
           Number(total, chart.decimal_sign) + "</text>\n";
    svg += "<text x=\"" + std::to_string(x + kBarWidth / 2) + "\" y=\"" +
           std::to_string(kBottom + 14) + "\" text-anchor=\"end\" transform=\"rotate(-40 " +
           std::to_string(x + kBarWidth / 2) + " " + std::to_string(kBottom + 14) + ")\">" +
           Escaped(bar.label) + "</text>\n";
  }
  // The legend, when there is more than one part.
  if (chart.part_names.size() > 1) {
    int x = left;
    for (std::size_t part = 0; part < chart.part_names.size(); ++part) {
      svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(height + 6) +
             "\" width=\"10\" height=\"10\" fill=\"" +
             kPartColours[part % std::size(kPartColours)] + "\"/>";
      svg += "<text x=\"" + std::to_string(x + 14) + "\" y=\"" + std::to_string(height + 15) +
             "\">" + Escaped(chart.part_names[part]) + "</text>\n";
      x += LegendWidth(chart.part_names[part]);
    }
  }
  return svg + "</svg>\n";
}

}  // namespace bj::report
