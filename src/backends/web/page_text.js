// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that an adult reads on the page (the bar, buttons, error
// sentences), looked up in the page's language.
"use strict";

// The text in the page's language, or the text itself.
function tr(text) {
  return text;
}
