// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that an adult reads on the page (the bar, buttons, key names,
// error sentences), looked up in the page's language. The translations
// are those of po/, which build_pages.mjs makes into one catalogue per
// language: the served page fetches its own language's, text/LL.js, and
// nothing for English; the one-file page has them all inside this file.
// The page takes the first language of ?lang=xx and the browser's own
// list (navigator.languages) that it has, else English, and its lang and
// dir attributes follow (dir="rtl" for Arabic and the other languages
// written right to left). The program's own screen is never translated.

var BramblejoyText = (function () {
  'use strict';

  // The languages of po/ by their codes (de, pt_BR), and for the one-file
  // page their catalogues (code -> English text -> its translation);
  // filled in by the build.
  const kLanguages = [/* languages */];
  const kCatalogues = {/* catalogues */};

  // The catalogue's code for a browser's tag (de-AT, pt-br): the exact
  // language and country, else the language alone, else a catalogue of
  // the same language for another country (pt for pt_BR).
  function codeFor(tag) {
    const parts = String(tag).replace('_', '-').split('-');
    const language = parts[0].toLowerCase();
    const country = parts.length > 1 ? parts[1].toUpperCase() : '';
    const codes = kLanguages;
    if (country && codes.includes(language + '_' + country)) return language + '_' + country;
    if (codes.includes(language)) return language;
    return codes.find((code) => code.startsWith(language + '_')) || null;
  }

  function chosenCode() {
    const asked = new URLSearchParams(location.search).get('lang');
    const wanted = asked ? [asked] : (navigator.languages || [navigator.language || '']);
    for (const tag of wanted) {
      if (String(tag).toLowerCase().startsWith('en')) return null;
      const code = codeFor(tag);
      if (code) return code;
    }
    return null;
  }

  const code = chosenCode();
  let catalogue = (code && kCatalogues[code]) || {};
  // The page's scripts look their texts up as they run, so the served
  // page's catalogue comes before the next of them: a script written in
  // here runs right after this one and hands it over (arrived below).
  // Where it cannot be had (offline before the site was ever kept) the
  // page stays English.
  if (code && !kCatalogues[code]) {
    document.write('<script src=' + JSON.stringify('text/' + code + '.js') + '><\/script>');
  }
  // The page's language as a tag for lang= and for numbers: pt-BR.
  const tag = code ? code.replace('_', '-') : 'en';
  // The languages written right to left (as the report's list has them).
  const kRightToLeft = ['ar', 'ckb', 'dv', 'fa', 'he', 'ps', 'sd', 'ug', 'ur', 'yi'];
  const dir = kRightToLeft.includes(tag.split('-')[0]) ? 'rtl' : 'ltr';

  // `text` in the page's language, with the values put in for %s and %d
  // (or %1$s, %2$d... where a translation changes their order).
  function tr(text, ...values) {
    const translated = BramblejoyCatalogue.lookUp(catalogue, text);
    return fill(translated === null ? text : translated, values);
  }

  // The form of a message for `count` in the page's language, by the
  // catalogue's plural rule; English has `singular` for 1 and `plural`
  // for every other count.
  function trn(singular, plural, count, ...values) {
    const translated = BramblejoyCatalogue.lookUp(catalogue, singular, plural, count);
    return fill(translated !== null ? translated : count === 1 ? singular : plural, values);
  }

  function fill(translated, values) {
    let next = 0;
    return translated.replace(/%(?:(\d)\$)?([sd%])/g, function (whole, position, kind) {
      if (kind === '%') return '%';
      const value = values[position ? Number(position) - 1 : next++];
      return kind === 'd' && typeof value === 'number' ? value.toLocaleString(tag) : String(value);
    });
  }

  // The bar's texts, in index.html's elements.
  function labelBar() {
    document.documentElement.lang = tag;
    document.documentElement.dir = dir;
    const message = document.getElementById('message');
    if (message) {
      message.textContent =
        tr('Sound starts with your first key or tap: browsers let a page play sound only after one.');
    }
    const keyboard = document.getElementById('show-keyboard');
    if (keyboard) {
      keyboard.textContent = tr('Keyboard');
      keyboard.title = tr('Keys on the screen, for touch');
    }
    const full = document.getElementById('full');
    if (full) {
      full.textContent = tr('Full screen');
      full.title = tr('Full screen (also Alt+Enter)');
    }
  }

  // The served page's catalogue, from text/LL.js.
  function arrived(found) {
    catalogue = found;
    labelBar();
  }

  return { code: code, tag: tag, dir: dir, tr: tr, trn: trn, labelBar: labelBar, arrived: arrived };
})();

// The page's other scripts look their texts up with tr(), and those with
// a count with trn().
function tr(text, ...values) {
  return BramblejoyText.tr(text, ...values);
}
function trn(singular, plural, count, ...values) {
  return BramblejoyText.trn(singular, plural, count, ...values);
}

BramblejoyText.labelBar();
