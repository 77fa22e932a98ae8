// SPDX-License-Identifier: GPL-3.0-or-later
// A session played in the page with ?record, keys sent as the browser's
// own input: the "Save recording" link downloads a key script naming the
// disk image, and the headless runner replaying that file gives the same
// trace at the same machine times and the same last screen as the page.
// Without ?record there is no link.
//
// node record_test.mjs --site DIR --bramblejoy BINARY --disk IMAGE [--case NAME]
// Its cases run in turn, or only the one --case names.
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, Differences, EndKeeping, HeadlessRun, RequiredOptions, RunCases, SkipWithoutChromium,
  check, serveFolder, sleep, waitFor,
} from './browser.mjs';

const kWindow = { width: 960, height: 760 };
// The replay is compared up to this long after the last key.
const kSettleSeconds = 3;

const options = RequiredOptions('record_test.mjs', ['site', 'bramblejoy', 'disk']);
SkipWithoutChromium();

// Keys as the browser's input makes them, with the machine time to leave
// after each: the menu highlight, Draw with arrows, the pen and a fill, right and
// wrong answers in Match and Count, Return out of each, and Match left
// waiting for an answer.
const kKeys = {
  Down: { code: 'ArrowDown', key: 'ArrowDown', keyCode: 40 },
  Up: { code: 'ArrowUp', key: 'ArrowUp', keyCode: 38 },
  Left: { code: 'ArrowLeft', key: 'ArrowLeft', keyCode: 37 },
  Right: { code: 'ArrowRight', key: 'ArrowRight', keyCode: 39 },
  Return: { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' },
  space: { code: 'Space', key: ' ', keyCode: 32, text: ' ' },
  f: { code: 'KeyF', key: 'f', keyCode: 70, text: 'f' },
};
for (let d = 0; d <= 9; ++d) kKeys[d] = { code: `Digit${d}`, key: `${d}`, keyCode: 48 + d, text: `${d}` };
// The session runs at twice the real pace, each pause half as long in
// wall time: the program sees the same session at the same machine times,
// and the recording and its replay are compared in machine time.
const kSpeed = 2;
const kSession = [
  ['Down', 0.3], ['Up', 0.5], ['1', 1.5], ['Right', 0.1], ['Right', 0.1], ['Down', 0.1],
  ['space', 0.1], ['Left', 0.1], ['Left', 0.1], ['space', 0.3], ['f', 2], ['Return', 2],
  ['3', 3], ['1', 2], ['2', 2], ['3', 3], ['Return', 2],
  ['6', 5], ['1', 1.5], ['2', 1.5], ['3', 1.5], ['4', 1.5], ['Return', 2],
  ['3', 5],
];

// Trace events before machine time `end`.
function Before(trace, end) {
  return trace.filter((e) => e.t < end).map((e) => JSON.stringify(e));
}
function Compared(events) {
  const kinds = ['"ev":"key"', '"ev":"question"', '"ev":"tune"', '"ev":"activity"', '"ev":"menu"'];
  return events.filter((e) => kinds.some((k) => e.includes(k)));
}

// The headless replay of `keys`, to a few seconds after its last key,
// against the page's trace and last screen.
function ReplayMatches(keys, pageTrace, pageScreen, which) {
  const keyLines = keys.split('\n').filter((l) => l && !l.startsWith('#'));
  const lastKey = Number(keyLines[keyLines.length - 1]?.split(' ')[0] ?? 0);
  const end = lastKey + kSettleSeconds;
  const replay = HeadlessRun(options.bramblejoy, options.disk,
    { until: end, keys, shots: { end: end.toFixed(7) } }, scratch);
  const page = Before(pageTrace, end);
  const headless = Before(replay.trace, end);
  const same = check(JSON.stringify(Compared(page)) === JSON.stringify(Compared(headless)),
    `the replay's ${Compared(headless).length} key, question, tune, activity and menu events ` +
    `match the page's, times included${which}`);
  if (!check(page.length === headless.length && page.every((e, i) => e === headless[i]),
    `and so do all ${headless.length} of its events${which}`) || !same) {
    fs.writeFileSync(path.join(scratch, `page${which ? '-late' : ''}.jsonl`), page.join('\n') + '\n');
    fs.writeFileSync(path.join(scratch, `replay${which ? '-late' : ''}.jsonl`),
      headless.join('\n') + '\n');
  }
  check(Differences(pageScreen, replay.screens.end) === 0,
    `the page's last screen is the replay's${which}`);
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-record-test-'));
const downloads = path.join(scratch, 'downloads');
fs.mkdirSync(downloads);
const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch(kWindow);
// Where "Save recording" puts its file, and the disk image a recording names.
const file = path.join(downloads, 'bramblejoy-session.keys');
const digest = crypto.createHash('sha256').update(fs.readFileSync(options.disk)).digest('hex');

// A session played from the menu.
async function Session() {
  await browser.navigate(server.url);
  check(await browser.evaluate('document.getElementById("save-recording") === null'),
    'without ?record the page has no "Save recording" link');

  await browser.navigate(`${server.url}?record&trace&speed=${kSpeed}`);
  check(await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'),
    30000) !== null, 'the menu comes up');
  for (const [name, pause] of kSession) {
    await browser.press(kKeys[name]);
    await sleep((pause * 1000) / kSpeed);
  }

  await browser.evaluate('document.getElementById("save-recording").click()');
  check(await waitFor(() => fs.existsSync(file), 10000) !== null,
    '"Save recording" downloads bramblejoy-session.keys');
  const pageTrace = await browser.evaluate('window.bramblejoyTrace');
  const { indices: pageScreen } = await browser.screen();
  const keys = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';

  check(keys.split('\n')[0].endsWith(`disk image sha256 ${digest}`),
    `the recording names the disk image (${keys.split('\n')[0]})`);
  const keyLines = keys.split('\n').filter((l) => l && !l.startsWith('#'));
  check(keyLines.length === kSession.length, `it holds the ${kSession.length} keys typed`);

  ReplayMatches(keys, pageTrace, pageScreen, '');
}

async function DiskComeLate() {
  // The page opened while the server has no disk image: the prompt, then
  // the image put in place and Space, the title, Draw, and Match left
  // waiting (a still screen). The recording notes when the disk came, and
  // the replay keeps it out until then.
  const late = await serveFolder(path.resolve(options.site),
    { '/bramblejoy.img': (q, r) => r.writeHead(404).end() });
  await browser.navigate(`${late.url}?record&trace`);
  check(await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "prompt")'),
    30000) !== null, 'with no disk image on the server the insert-disk prompt comes up');
  delete late.answers['/bramblejoy.img'];
  await sleep(500);
  for (const [name, pause] of [['space', 3], ['space', 0.3], ['space', 3], ['1', 1.5], ['Return', 2],
    ['3', 5]]) {
    await browser.press(kKeys[name]);
    await sleep(pause * 1000);
  }
  fs.rmSync(file, { force: true });
  await browser.evaluate('document.getElementById("save-recording").click()');
  check(await waitFor(() => fs.existsSync(file), 10000) !== null, 'its recording downloads');
  const lateKeys = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
  check(lateKeys.split('\n')[0].endsWith('disk image sha256 none') &&
        lateKeys.includes(` disk sha256 ${digest}\n`),
    'it names no disk at the start and the disk image where it came');
  ReplayMatches(lateKeys, await browser.evaluate('window.bramblejoyTrace'),
    (await browser.screen()).indices, ' (disk come late)');
  await late.close();
}

try {
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await RunCases(options.case, { session: Session, 'disk-late': DiskComeLate });
} finally {
  await browser.close();
  await server.close();
}

EndKeeping(scratch, 'the recording and the traces are in');
