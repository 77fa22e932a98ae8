// SPDX-License-Identifier: GPL-3.0-or-later
// The report's charts: bars, each stacked from parts, drawn as inline SVG
// by our own code so that the page needs nothing from outside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bj::report {

struct Bar {
  std::string label;
  std::vector<double> parts;  // stacked from the bottom, one per part name
};

struct BarChart {
  std::string title;
  std::string unit;  // what the values count ("minutes")
  std::vector<std::string> part_names;
  std::vector<Bar> bars;
  std::string decimal_sign = ".";  // in the values written on the bars
};

std::string SvgBarChart(const BarChart& chart);

// Text made safe for HTML and SVG, outside and inside attributes.
std::string Escaped(std::string_view text);

}  // namespace bj::report
