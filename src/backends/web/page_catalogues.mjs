// SPDX-License-Identifier: GPL-3.0-or-later
// The page's translations, read from the same po/ files as the program's
// messages: for every language of po/LINGUAS, the translated messages that
// the page's scripts use (those whose references name a .js file), as
// { "Keyboard": "Tastatur", ... }, and those of the report that the
// page's worker makes (whose references are in src/backends/report/). A
// message with plural forms maps to the list of its forms, and "" to the
// language's plural rule worked out for the counts 0 to 199 (every rule
// gettext knows repeats from 100 on). Fuzzy, untranslated and obsolete
// messages are left out, so the page shows their English. The served
// site has one catalogue file per language, fetched by the page in its
// language only; the one-file page has them all inside.

import fs from 'node:fs';
import path from 'node:path';

// The text of a PO string's quoted pieces, unescaped (PO strings use the
// escapes of C, of which msgfmt lets through those JSON reads too).
function unquote(pieces) {
  return pieces.map((piece) => JSON.parse(piece)).join('');
}

// The entries of one PO file: { id, str, fuzzy, references }.
function readEntries(file) {
  const entries = [];
  for (const block of fs.readFileSync(file, 'utf8').split(/\n\s*\n/)) {
    const entry = { id: null, str: null, fuzzy: false, references: [], context: null, forms: null };
    let field = null;
    const pieces = { msgctxt: [], msgid: [], msgid_plural: [], msgstr: [] };
    const forms = [];
    for (const line of block.split('\n')) {
      // An obsolete message (#~ on every line) has no msgid here.
      if (line.startsWith('#:')) entry.references.push(...line.slice(2).trim().split(/\s+/));
      else if (line.startsWith('#,')) entry.fuzzy ||= /\bfuzzy\b/.test(line);
      else if (/^msgstr\[\d+\] "/.test(line)) {
        const form = Number(line.slice(7, line.indexOf(']')));
        forms[form] = [line.slice(line.indexOf(' ') + 1)];
        field = form;
      } else if (/^(msgctxt|msgid|msgid_plural|msgstr) "/.test(line)) {
        field = line.slice(0, line.indexOf(' '));
        pieces[field].push(line.slice(field.length + 1));
      } else if (line.startsWith('"') && typeof field === 'number') forms[field].push(line);
      else if (line.startsWith('"') && field) pieces[field].push(line);
    }
    if (!pieces.msgid.length) continue;
    entry.context = pieces.msgctxt.length ? unquote(pieces.msgctxt) : null;
    entry.id = unquote(pieces.msgid);
    entry.str = unquote(pieces.msgstr);
    if (pieces.msgid_plural.length) entry.forms = forms.map((form) => unquote(form || []));
    entries.push(entry);
  }
  return entries;
}

// Which messages go into a catalogue, by where the sources use them.
const kUsers = {
  page: (ref) => /\.js(:\d+)?$/.test(ref),
  report: (ref) => ref.startsWith('src/backends/report/'),
};

// The form each count 0 to 199 takes under a PO header's Plural-Forms
// (English's rule where it has none).
function pluralTable(header) {
  const found = /plural\s*=\s*([^;\n]+)/.exec(header);
  const rule = new Function('n', `return Number(${found ? found[1] : 'n != 1'});`);
  return Array.from({ length: 200 }, (_, n) => rule(n));
}

export function languages(poDir) {
  return fs.readFileSync(path.join(poDir, 'LINGUAS'), 'utf8').split('\n')
    .map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
}

// One language's catalogue of the messages that `user` (a key of kUsers)
// takes.
export function catalogue(poDir, language, user) {
  const used = (entry) => entry.references.some(kUsers[user]);
  const found = {};
  for (const entry of readEntries(path.join(poDir, `${language}.po`))) {
    if (entry.id === '') found[''] = pluralTable(entry.str);
    if (entry.forms && !entry.fuzzy && used(entry) && entry.forms.every((f) => f !== '')) {
      found[entry.id] = entry.forms;
    }
    if (entry.id === '' || entry.context !== null || entry.fuzzy || entry.str === '') continue;
    if (used(entry)) found[entry.id] = entry.str;
  }
  return found;
}

// page_text.js with the languages of po/ put in where it leaves their
// place, and with `inline` their page catalogues too (the one-file page);
// else the page fetches its own from text/ (pageCatalogueFile).
export function withCatalogues(pageText, poDir, { inline }) {
  const places = { '[/* languages */]': languages(poDir), '{/* catalogues */}': {} };
  if (inline) {
    for (const language of languages(poDir)) {
      places['{/* catalogues */}'][language] = catalogue(poDir, language, 'page');
    }
  }
  let out = pageText;
  for (const [place, value] of Object.entries(places)) {
    if (!out.includes(place)) throw new Error(`page_text.js has no ${place}`);
    out = out.replace(place, () => JSON.stringify(value));
  }
  return out;
}

// The served site's catalogue files of one language: the page's, as a
// script that hands it to page_text.js, and the report's, as JSON for the
// report's worker.
export function catalogueFiles(poDir, language) {
  return {
    [`text/${language}.js`]:
      `BramblejoyText.arrived(${JSON.stringify(catalogue(poDir, language, 'page'))});\n`,
    [`text/${language}.report.json`]: `${JSON.stringify(catalogue(poDir, language, 'report'))}\n`,
  };
}
