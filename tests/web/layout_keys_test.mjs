// SPDX-License-Identifier: GPL-3.0-or-later
// The page's letter keys on the keyboards of several countries, in
// headless Chromium with the browser's keyboard layout map
// (navigator.keyboard.getLayoutMap) stood in for by the layout's own: on
// US and French (AZERTY) keyboards a key gives the letter it types (the
// key at KeyQ types A there), on Greek and Arabic ones the US letter of
// its place, though the Greek Q types ";" and some Arabic keys type
// punctuation with Shift. Without a map the page keeps judging each key
// by what it typed. What the program got is read from its trace.
//
// node layout_keys_test.mjs --site DIR
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import path from 'node:path';

import {
  Browser, RequiredOptions, SkipWithoutChromium, check, failures, serveFolder, waitFor,
} from './browser.mjs';

const options = RequiredOptions('layout_keys_test.mjs', ['site']);
SkipWithoutChromium();

// What each layout puts on the letter keys without Shift, KeyA to KeyZ,
// and on the keys the cases below press besides.
const kUs = 'abcdefghijklmnopqrstuvwxyz';
const kLayouts = {
  us: { letters: [...kUs], others: { Semicolon: ';', Digit1: '1' } },
  azerty: { letters: [...'qbcdefghijk,?noparstuvzxyw'], others: { Semicolon: 'm', Digit1: '&' } },
  greek: { letters: [...'αβψδεφγηιξκλμνοπ;ρστθωςχυζ'], others: { Semicolon: '΄' } },
  arabic: {
    letters: ['ش', 'لا', 'ؤ', 'ي', 'ث', 'ب', 'ل', 'ا', 'ه', 'ت', 'ن', 'م', 'ة', 'ى', 'خ', 'ح', 'ض',
      'ق', 'س', 'ف', 'ع', 'ر', 'ص', 'ء', 'غ', 'ئ'],
    others: { Semicolon: 'ك' },
  },
};

// A press: the key's code, what the layout typed, Shift, and what the
// program must get (its character, either case for a letter, and the
// key's scan code).
const kCases = {
  us: [['KeyA', 'a', false, 'a', 0x1E], ['Semicolon', ';', false, ';', 0x27]],
  azerty: [['KeyQ', 'a', false, 'a', 0x10], ['KeyQ', 'A', true, 'a', 0x10],
    ['Semicolon', 'm', false, 'm', 0x27], ['Digit1', '&', false, '1', 0x02]],
  greek: [['KeyQ', ';', false, 'q', 0x10], ['KeyQ', ':', true, 'q', 0x10],
    ['KeyW', 'ς', false, 'w', 0x11], ['KeyM', 'Μ', true, 'm', 0x32]],
  arabic: [['KeyF', '[', true, 'f', 0x21], ['KeyL', '/', true, 'l', 0x26],
    ['KeyB', 'لا', false, 'b', 0x30], ['KeyH', 'ا', false, 'h', 0x23]],
  // No map: each key by what it typed, the Greek Q's ";" as it is.
  none: [['KeyQ', ';', false, ';', 0x10], ['KeyW', 'ς', false, 'w', 0x11]],
};

// A script run before the page's own: the browser's layout map is that of
// `layout`, or there is none.
function LayoutMapScript(layout) {
  if (!layout) return 'Object.defineProperty(navigator, "keyboard", { value: undefined });';
  const entries = layout.letters.map((c, i) => [`Key${kUs[i].toUpperCase()}`, c])
    .concat(Object.entries(layout.others));
  return `Object.defineProperty(navigator, 'keyboard', { value: {
    getLayoutMap: () => Promise.resolve(new Map(${JSON.stringify(entries)})) } });`;
}

const kShift = 8;  // Input.dispatchKeyEvent's modifier bit

async function Press(browser, code, key, shift) {
  const base = { code, key, modifiers: shift ? kShift : 0 };
  await browser.page('Input.dispatchKeyEvent', { type: 'keyDown', text: key, ...base });
  await browser.page('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
}

const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch();
try {
  for (const [name, cases] of Object.entries(kCases)) {
    const { identifier } = await browser.page('Page.addScriptToEvaluateOnNewDocument',
      { source: LayoutMapScript(kLayouts[name]) });
    await browser.navigate(`${server.url}?speed=20&trace`);
    await browser.page('Page.removeScriptToEvaluateOnNewDocument', { identifier });
    await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'),
      30000, 20);
    for (const [code, key, shift, want, scan] of cases) {
      const keysBefore = await browser.evaluate('window.bramblejoyTrace.filter((e) => e.ev === "key").length');
      await Press(browser, code, key, shift);
      const got = await waitFor(() => browser.evaluate(`(() => {
        const keys = window.bramblejoyTrace.filter((e) => e.ev === 'key');
        return keys.length > ${keysBefore} ? keys[${keysBefore}] : null;
      })()`), 10000, 20);
      const typed = got ? String.fromCharCode(got.ch) : 'nothing';
      check(got && typed.toLowerCase() === want && got.scan === scan,
        `${name}: ${shift ? 'Shift+' : ''}${code} typing ${JSON.stringify(key)} gives the program ` +
        `${JSON.stringify(typed)} at scan code ${got ? got.scan : '-'} (${JSON.stringify(want)} at ${scan})`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
process.exit(failures.length ? 1 : 0);
