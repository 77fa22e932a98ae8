// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the browser's language, in headless Chromium: with the
// browser's languages set to German the one-file page shows its bar's
// buttons, its on-screen Space key and its lang attribute in German; the
// served site follows the first language of the list that it has (a
// country's variant of one it has too), ?lang=xx wins over the browser's
// list, and a language it does not have gives the English. In Arabic the
// page reads from the right (dir="rtl" on its root, the bar's buttons on
// the left), while the on-screen keys keep a keyboard's order.
//
// node lang_test.mjs --site DIR --offline PAGE
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import path from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  Browser, RequiredOptions, SkipWithoutChromium, check, failures, serveFolder,
} from './browser.mjs';

const options = RequiredOptions('lang_test.mjs', ['site', 'offline']);
SkipWithoutChromium();

// What the page shows an adult, once its scripts have run.
async function PageTexts(browser, url, languages) {
  await browser.page('Emulation.setUserAgentOverride', {
    userAgent: 'Mozilla/5.0 (X11; Linux x86_64) bramblejoy-lang-test', acceptLanguage: languages,
  });
  await browser.navigate(url);
  return browser.evaluate(`({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    keysDirection: getComputedStyle(document.getElementById('keyboard')).direction,
    // Two neighbours in the bar: Full screen comes after Keyboard, so to
    // its left in a page that reads from the right.
    fullLeftOfKeyboard: document.getElementById('full').getBoundingClientRect().left <
      document.getElementById('show-keyboard').getBoundingClientRect().left,
    languages: navigator.languages.join(','),
    keyboard: document.getElementById('show-keyboard').textContent,
    full: document.getElementById('full').textContent,
    fullTitle: document.getElementById('full').title,
    space: (document.querySelector('#keyboard [data-key="space"]') || {}).textContent,
  })`);
}

const server = await serveFolder(path.resolve(options.site));
const site = server.url;
const offline = pathToFileURL(path.resolve(options.offline)).href;

const cases = [
  // where, URL, the browser's languages, what the page must show
  ['the one-file page in German', offline, 'de-DE,de',
    { lang: 'de', dir: 'ltr', keyboard: 'Tastatur', full: 'Vollbild', space: 'Leertaste',
      fullLeftOfKeyboard: false }],
  ['the site in French', site, 'fr-FR,fr', { lang: 'fr', keyboard: 'Clavier', full: 'Plein écran' }],
  ['the site in Brazilian Portuguese', site, 'pt-BR', { lang: 'pt-BR', full: 'Tela cheia' }],
  ['the site for an Austrian, in German', site, 'de-AT', { lang: 'de', keyboard: 'Tastatur' }],
  ['the first language it has', site, 'tlh,nl,fr', { lang: 'nl', keyboard: 'Toetsenbord' }],
  ['?lang=es over the browser\'s German', `${site}?lang=es`, 'de',
    { lang: 'es', keyboard: 'Teclado', full: 'Pantalla completa' }],
  ['?lang=ar, from the right', `${site}?lang=ar`, 'de',
    { lang: 'ar', dir: 'rtl', keyboard: 'لوحة المفاتيح', space: 'المسافة', keysDirection: 'ltr',
      fullLeftOfKeyboard: true }],
  ['the one-file page in Arabic', offline, 'ar-EG,ar', { lang: 'ar', dir: 'rtl' }],
  ['?lang=ru over the browser\'s Arabic', `${site}?lang=ru`, 'ar', { lang: 'ru', dir: 'ltr' }],
  ['an unknown language, in English', site, 'tlh',
    { lang: 'en', keyboard: 'Keyboard', full: 'Full screen', fullTitle: 'Full screen (also Alt+Enter)',
      space: 'Space' }],
  ['English before German', site, 'en-GB,de', { lang: 'en', keyboard: 'Keyboard' }],
];

const browser = await Browser.launch();
try {
  for (const [where, url, languages, want] of cases) {
    const shown = await PageTexts(browser, url, languages);
    for (const [field, value] of Object.entries(want)) {
      check(shown[field] === value,
        `${where} (browser: ${shown.languages}): ${field} is ${JSON.stringify(shown[field])}` +
        (shown[field] === value ? '' : `, not ${JSON.stringify(value)}`));
    }
  }
} finally {
  await browser.close();
  await server.close();
}
process.exit(failures.length ? 1 : 0);
