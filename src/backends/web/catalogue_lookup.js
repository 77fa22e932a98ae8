// SPDX-License-Identifier: GPL-3.0-or-later
// A message looked up in a catalogue of page_catalogues.mjs (English text
// -> its translation, or the list of its plural forms, and "" -> the
// language's plural form for each count 0 to 199, which repeat from 100
// on). The page's texts (page_text.js) and the report its worker makes
// (report_worker.js) look theirs up here.

var BramblejoyCatalogue = {
  // The translation of `singular`, or with `plural` its form for `count`;
  // null where the catalogue has none.
  lookUp: function (catalogue, singular, plural, count) {
    if (!Object.prototype.hasOwnProperty.call(catalogue, singular)) return null;
    const found = catalogue[singular];
    if (plural === undefined || plural === null) return typeof found === 'string' ? found : null;
    const rule = catalogue[''];
    if (!Array.isArray(found) || !Array.isArray(rule)) return null;
    const n = Math.abs(Math.trunc(count));
    const form = found[rule[n < 200 ? n : 100 + n % 100]];
    return typeof form === 'string' && form !== '' ? form : null;
  },
};
