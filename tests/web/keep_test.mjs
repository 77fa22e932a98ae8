// SPDX-License-Identifier: GPL-3.0-or-later
// The page's small faults and the picture it keeps: parameters that name
// an object's own properties (?keyboard=__proto__) are no layouts and the
// page still shows its keys; with the browser's storage full the diary
// says so and "Save recordings" still saves the session from memory; a
// long session's diary writes a bounded part per key, not the whole
// session again; "Save picture" downloads the canvas four times over, and
// "Print" prints that picture and nothing else (Page.printToPDF, read back
// with Ghostscript).
//
// node keep_test.mjs --site DIR [--case NAME]
// Its cases run in turn, or only the one --case names.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, DecodePng, EndKeeping, RequiredOptions, RunCases, SkipWithoutChromium, check, serveFolder,
  waitFor,
} from './browser.mjs';

const options = RequiredOptions('keep_test.mjs', ['site']);
SkipWithoutChromium();

const kDigit3 = { code: 'Digit3', key: '3', keyCode: 51, text: '3' };
const kReturn = { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' };
const kMenu = 'window.bramblejoyTrace.some((e) => e.ev === "menu")';
// Nothing here depends on the machine's pace: the title passes in a few
// seconds.
const kSpeed = 4;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-keep-test-'));
const downloads = path.join(scratch, 'downloads');
fs.mkdirSync(downloads);
const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });

async function KeyboardNames() {
  // Object's own names are no layouts: the keys of the usual one show.
  for (const name of ['__proto__', 'constructor', 'toString']) {
    browser.console.length = 0;
    await browser.navigate(`${server.url}?keyboard=${name}&trace&speed=${kSpeed}`);
    await waitFor(() => browser.evaluate(kMenu), 30000);
    await browser.evaluate('document.getElementById("show-keyboard").click()');
    const keys = await browser.evaluate(
      'document.querySelectorAll("#keyboard button[data-key]").length');
    const errors = browser.console.filter((c) => c.level === 'error');
    check(keys > 0 && errors.length === 0,
      `?keyboard=${name}: ${keys} keys shown, ${errors.map((e) => e.text).join('; ') || 'no error'}`);
  }
}

async function LongDiary() {
  // A long session's diary: every write to storage stays small however
  // many lines came before it, and the session reads back whole.
  await browser.navigate(`${server.url}?diary&trace&speed=${kSpeed}`);
  await waitFor(() => browser.evaluate(kMenu), 30000);
  const long = await browser.evaluate(`(() => {
    const largest = { size: 0 };
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      largest.size = Math.max(largest.size, value.length);
      return setItem.call(this, key, value);
    };
    const sent = [];
    for (let i = 0; i < 3000; ++i) {
      const line = (100 + i * 0.01).toFixed(7) + ' a';
      sent.push(line);
      BramblejoyDiary.line(line);
    }
    Storage.prototype.setItem = setItem;
    const mine = BramblejoyDiary.recordings().at(-1).text;
    // Stored as written: the parts, and what follows them, in order.
    const kept = BramblejoyDiary.recordings().at(-1).file;
    return { largest: largest.size, whole: mine.includes(sent.join('\\n') + '\\n'),
             file: kept, bytes: mine.length };
  })()`);
  check(long.largest < 20000 && long.whole,
    `a 3000-line diary writes at most ${long.largest} characters at a time and reads back whole`);
  // What was stored (not only what is in memory) reads back whole after a reload.
  await browser.navigate(`${server.url}?trace`);
  const stored = await browser.evaluate(`(() => {
    const keys = Object.keys(localStorage).filter((k) => k.includes(${JSON.stringify(long.file)}));
    return keys.length;
  })()`);
  check(stored > 2, `the long session is kept in parts (${stored} entries)`);
}

async function FullStorage() {
  // Storage full: the page says so, and the session is saved from memory.
  // The site's storage is filled from one of its pages.
  await browser.navigate(`${server.url}?speed=${kSpeed}`);
  await browser.evaluate(`(() => {
    localStorage.clear();
    let n = 0;
    for (const size of [1 << 20, 1 << 14, 1 << 10, 64, 1]) {
      const block = 'x'.repeat(size);
      for (;;) {
        try { localStorage.setItem('f' + (n++).toString(36), block); } catch (e) { break; }
      }
    }
  })()`);
  await browser.navigate(`${server.url}?diary&trace&speed=${kSpeed}`);
  await waitFor(() => browser.evaluate(kMenu), 30000);
  await browser.press(kDigit3);
  await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "question")'), 10000);
  await browser.press(kReturn);
  const said = await waitFor(async () => {
    const text = await browser.evaluate('document.getElementById("message").textContent');
    return /storage is full/.test(text) ? text : null;
  }, 10000);
  check(said !== null, `the page says the storage is full (${said})`);
  const before = new Set(fs.readdirSync(downloads));
  await browser.evaluate('document.getElementById("save-recordings").click()');
  const saved = await waitFor(() => fs.readdirSync(downloads)
    .find((f) => !before.has(f) && f.endsWith('.keys') && !f.endsWith('.crdownload')), 10000);
  const savedText = saved ? fs.readFileSync(path.join(downloads, saved), 'utf8') : '';
  check(/^# recorded by bramblejoy /.test(savedText) && / 3\n/.test(savedText) &&
    / return\n/i.test(savedText), `"Save recordings" saves the session kept in memory (${saved})`);
  await browser.evaluate('localStorage.clear()');
}

async function Picture() {
  // "Save picture": the canvas at the click, four times over.
  await browser.navigate(`${server.url}?trace&speed=${kSpeed}`);
  await waitFor(() => browser.evaluate(kMenu), 30000);
  // The menu drawn on the canvas, which is what is saved.
  await waitFor(() => browser.evaluate(`(() => {
    const c = document.getElementById('canvas');
    return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v, i) => i % 4 !== 3 && v);
  })()`), 10000);
  const canvas = await browser.evaluate(`(() => {
    const c = document.getElementById('canvas');
    const pixels = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    document.getElementById('save-picture').click();
    return Array.from(pixels);
  })()`);
  const png = await waitFor(() => fs.readdirSync(downloads)
    .find((f) => /^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$/.test(f)), 10000);
  if (check(png, `"Save picture" downloads a picture named by its time (${png})`)) {
    const image = DecodePng(fs.readFileSync(path.join(downloads, png)));
    let wrong = 0;
    for (let y = 0; y < image.height && image.width === 1280 && image.height === 800; ++y) {
      for (let x = 0; x < image.width; ++x) {
        const a = (y * image.width + x) * 4;
        const b = (Math.floor(y / 4) * 320 + Math.floor(x / 4)) * 4;
        for (let k = 0; k < 3; ++k) wrong += image.rgba[a + k] !== canvas[b + k];
      }
    }
    check(image.width === 1280 && image.height === 800 && wrong === 0,
      `the saved picture is the canvas, 4 x 4 pixels for each (${image.width} x ${image.height}, ` +
      `${wrong} values off)`);
  }

  // "Print": the picture alone on the paper.
  await browser.evaluate(`new Promise((resolve) => {
    window.print = resolve;
    document.getElementById('print-picture-button').click();
  })`);
  const pdf = Buffer.from((await browser.page('Page.printToPDF', {})).data, 'base64');
  const pdfFile = path.join(scratch, 'printed.pdf');
  fs.writeFileSync(pdfFile, pdf);
  const gs = ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER'];
  const text = execFileSync('gs', [...gs, '-sDEVICE=txtwrite', '-sOutputFile=-', pdfFile]).toString();
  check(text.trim() === '', `the print has no button and no words (${JSON.stringify(text.trim())})`);
  const pagePng = path.join(scratch, 'printed.png');
  execFileSync('gs', [...gs, '-sDEVICE=png16m', '-r60', `-sOutputFile=${pagePng}`, '-dLastPage=1', pdfFile]);
  const page = DecodePng(fs.readFileSync(pagePng));
  // The picture's colours, in the canvas's shares, over most of the page's width.
  const kColours = ['0,0,0', '85,255,255', '255,85,255'];
  const share = (rgba, step) => {
    const n = [0, 0, 0];
    let columns = new Set();
    for (let i = 0; i < rgba.length; i += 4 * step) {
      const c = kColours.indexOf(`${rgba[i]},${rgba[i + 1]},${rgba[i + 2]}`);
      if (c >= 0) {
        ++n[c];
        if (step === 1) columns.add((i / 4) % page.width);
      }
    }
    const all = n[0] + n[1] + n[2];
    return { shares: n.map((v) => v / Math.max(1, all)), columns: columns.size };
  };
  const printed = share(page.rgba, 1);
  const shown = share(canvas, 1);
  const close = printed.shares.every((s, i) => Math.abs(s - shown.shares[i]) < 0.03);
  check(close && printed.columns > page.width * 0.7,
    `the print shows the picture across the paper (${printed.shares.map((s) => s.toFixed(3))} ` +
    `against ${shown.shares.map((s) => s.toFixed(3))}, ${printed.columns} of ${page.width} columns)`);
}

try {
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await RunCases(options.case, {
    'keyboard-names': KeyboardNames, 'long-diary': LongDiary, 'full-storage': FullStorage,
    picture: Picture,
  });
} finally {
  await browser.close();
  await server.close();
}
EndKeeping(scratch, 'the downloads are in');
