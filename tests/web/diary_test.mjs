// SPDX-License-Identifier: GPL-3.0-or-later
// The page's diary (?diary): a session typed over the DevTools protocol is
// kept in the browser's storage; "Save recordings" downloads it; "Report"
// computes the report in a worker, and the figures "Save figures"
// downloads are those of bramblejoy --report --json on the recordings
// downloaded. "Forget" deletes them; without ?diary nothing is kept.
//
// node diary_test.mjs --site DIR --bramblejoy BINARY --disk IMAGE [--case NAME]
// Its cases run in turn, or only the one --case names.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, EndKeeping, RequiredOptions, RunCases, SkipWithoutChromium, check, serveFolder, sleep,
  waitFor,
} from './browser.mjs';

const options = RequiredOptions('diary_test.mjs', ['site', 'bramblejoy', 'disk']);
SkipWithoutChromium();

const kKeys = {
  Return: { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' },
};
for (let d = 0; d <= 9; ++d) kKeys[d] = { code: `Digit${d}`, key: `${d}`, keyCode: 48 + d, text: `${d}` };
for (const c of 'aeiou') kKeys[c] = { code: `Key${c.toUpperCase()}`, key: c, keyCode: c.toUpperCase().charCodeAt(0), text: c };
// Match, Letters and Count, answers right and wrong, Return out of each,
// with the machine time to leave after each key. The session runs at
// twice the real pace, each pause half as long in wall time: the program
// sees the same session, and the diary keeps machine time.
const kSpeed = 2;
const kSession = [
  ['3', 3], ['1', 2], ['2', 2], ['3', 3], ['Return', 2],
  ['4', 3], ['a', 2], ['e', 2], ['Return', 2],
  ['6', 5], ['1', 1.5], ['2', 1.5], ['3', 1.5], ['Return', 2],
];
const kStored = 'Object.keys(localStorage).filter((k) => k.startsWith("bramblejoy-diary/"))';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-diary-test-'));
const downloads = path.join(scratch, 'downloads');
const diary = path.join(scratch, 'diary');
fs.mkdirSync(downloads);
fs.mkdirSync(diary);
const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });

// Without ?diary (the title passing four times faster).
async function NoDiary() {
  await browser.navigate(`${server.url}?trace&speed=4`);
  check(await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'),
    30000) !== null, 'the menu comes up without ?diary');
  check(await browser.evaluate(`${kStored}.length === 0 && !document.getElementById("save-recordings")`),
    'without ?diary nothing is kept and there are no diary buttons');
}

async function Diary() {
  await browser.navigate(`${server.url}?diary&trace&speed=${kSpeed}`);
  check(await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'),
    30000) !== null, 'the menu comes up');
  for (const [name, pause] of kSession) {
    await browser.press(kKeys[name]);
    await sleep((pause * 1000) / kSpeed);
  }
  // Back on the menu before the saves, so that the session going on
  // between them counts for nothing. A Return read during a reward tune is
  // the tune's (the machine's moments follow the browser's, which a loaded
  // machine delays): then, once the next question is asked, another is
  // typed. Each step waits for the trace to show the program got there.
  const last = (ev) => `window.bramblejoyTrace.findLastIndex((e) => e.ev === "${ev}")`;
  const keysRead = 'window.bramblejoyTrace.filter((e) => e.ev === "key").length';
  const atMenu = `${last('menu')} > ${last('key')}`;
  const asked = `${last('question')} > ${last('key')}`;
  let typed = kSession.length;
  await waitFor(async () => (await browser.evaluate(keysRead)) >= typed, 10000);
  for (let tries = 0; tries < 3 && !(await browser.evaluate(atMenu)); ++tries) {
    await waitFor(() => browser.evaluate(`${atMenu} || ${asked}`), 10000);
    if (await browser.evaluate(atMenu)) break;
    await browser.press(kKeys.Return);
    ++typed;
    await waitFor(async () => (await browser.evaluate(keysRead)) >= typed, 10000);
  }
  check(await waitFor(() => browser.evaluate(atMenu), 10000) !== null,
    'the session ends on the menu');
  const stored = await waitFor(async () => {
    const kept = await browser.evaluate(kStored);
    return kept.length > 0 ? kept : null;
  }, 10000) ?? [];
  check(stored.length === 1 && /^bramblejoy-diary\/\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.keys$/.test(stored[0]),
    `the session is kept under its start time (${stored.join(' ')})`);

  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await browser.evaluate('document.getElementById("save-recordings").click()');
  const name = stored[0]?.slice('bramblejoy-diary/'.length) ?? 'none';
  check(await waitFor(() => fs.existsSync(path.join(downloads, name)), 10000) !== null,
    `"Save recordings" downloads ${name}`);

  await browser.evaluate('document.getElementById("diary-report-button").click()');
  check(await waitFor(() => browser.evaluate('document.getElementById("save-figures") !== null'),
    60000) !== null, '"Report" shows the report with a "Save figures" link');
  const charts = await browser.evaluate(
    'document.getElementById("diary-report-page").srcdoc.split("<svg class=\\"chart\\"").length - 1');
  check(charts >= 3, `the report shows its charts (${charts})`);
  await browser.evaluate('document.getElementById("save-figures").click()');
  const figuresFile = path.join(downloads, 'bramblejoy-figures.json');
  check(await waitFor(() => fs.existsSync(figuresFile), 10000) !== null,
    '"Save figures" downloads bramblejoy-figures.json');

  if (fs.existsSync(path.join(downloads, name))) fs.copyFileSync(path.join(downloads, name), path.join(diary, name));
  const desktop = execFileSync(options.bramblejoy, ['--report', diary, '--json', '--disk', options.disk]).toString();
  const page = fs.existsSync(figuresFile) ? fs.readFileSync(figuresFile, 'utf8') : '';
  // The session went on at the menu between the saves, which counts for
  // nothing: the figures are the same to the byte.
  check(page === desktop, 'the page\'s figures are those of bramblejoy --report --json on the ' +
    'saved recording, to the byte');
  const desktopJson = JSON.parse(desktop);
  for (const lesson of ['Match', 'Letters', 'Count']) {
    const a = desktopJson.sessions[0]?.activities[lesson];
    check(a && a.questions > 0, `the figures count ${lesson}'s questions (${JSON.stringify(a)})`);
  }

  await browser.evaluate('document.getElementById("close-report").click()');
  await browser.page('Page.enable');
  browser.on('Page.javascriptDialogOpening', () => {
    browser.page('Page.handleJavaScriptDialog', { accept: true });
  });
  await browser.evaluate('setTimeout(() => document.getElementById("forget-recordings").click(), 0)');
  const forgotten = await waitFor(async () => (await browser.evaluate(kStored)).length === 0, 10000);
  // A key once the program has read it would be kept again if anything were.
  const before = await browser.evaluate(keysRead);
  await browser.press(kKeys['3']);
  await waitFor(async () => (await browser.evaluate(keysRead)) > before, 10000);
  check(forgotten !== null && (await browser.evaluate(kStored)).length === 0,
    '"Forget" deletes what was kept, this session\'s too');
  const errors = browser.console.filter((c) => c.level === 'error');
  check(errors.length === 0, `no console error (${errors.map((e) => e.text).join('; ') || 'none'})`);
}

try {
  await RunCases(options.case, { 'no-diary': NoDiary, diary: Diary });
} finally {
  await browser.close();
  await server.close();
}
EndKeeping(scratch, 'the downloads are in');
