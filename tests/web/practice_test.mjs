// SPDX-License-Identifier: GPL-3.0-or-later
// What is practised, chosen in the page's address as the window's settings
// name it: with ?letters=ab&hold-level, Letters asks only A and B, the
// recording's first line names both settings, and the headless runner's
// replay of that recording asks the same questions at the same moments.
//
// node practice_test.mjs --site DIR --bramblejoy BINARY --disk IMAGE
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, HeadlessRun, RequiredOptions, SkipWithoutChromium, check, EndKeeping, failures, serveFolder, sleep,
  waitFor,
} from './browser.mjs';

const options = RequiredOptions('practice_test.mjs', ['site', 'bramblejoy', 'disk']);
SkipWithoutChromium();

const kKeys = {
  4: { code: 'Digit4', key: '4', keyCode: 52, text: '4' },
  a: { code: 'KeyA', key: 'a', keyCode: 65, text: 'a' },
  b: { code: 'KeyB', key: 'b', keyCode: 66, text: 'b' },
};
// Letters, then A and B in turn: whichever is asked is answered.
const kSession = [['4', 4], ['a', 1.5], ['b', 1.5], ['a', 1.5], ['b', 1.5], ['a', 1.5],
  ['b', 1.5], ['a', 1.5], ['b', 3]];

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-practice-test-'));
const downloads = path.join(scratch, 'downloads');
fs.mkdirSync(downloads);
const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });
try {
  await browser.navigate(`${server.url}?record&trace&letters=ab&hold-level`);
  check(await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'),
    30000) !== null, 'the menu comes up');
  for (const [name, pause] of kSession) {
    await browser.press(kKeys[name]);
    await sleep(pause * 1000);
  }
  const questions = (await browser.evaluate('window.bramblejoyTrace'))
    .filter((e) => e.ev === 'question');
  const asked = questions.map((e) => e.answer);
  check(asked.length >= 3 && asked.every((a) => a === 'A' || a === 'B'),
    `Letters asks only A and B (${asked.join(' ')})`);

  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await browser.evaluate('document.getElementById("save-recording").click()');
  const file = path.join(downloads, 'bramblejoy-session.keys');
  check(await waitFor(() => fs.existsSync(file), 10000) !== null, 'the recording downloads');
  const keys = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
  check(keys.split('\n')[0].endsWith('settings: letters=AB hold-level=true'),
    `the recording names what is practised (${keys.split('\n')[0]})`);

  const keyLines = keys.split('\n').filter((l) => l && !l.startsWith('#'));
  const end = Number(keyLines[keyLines.length - 1]?.split(' ')[0] ?? 0) + 1;
  const replay = HeadlessRun(options.bramblejoy, options.disk, { until: end, keys }, scratch);
  const Asked = (trace) => JSON.stringify(trace.filter((e) => e.ev === 'question' && e.t < end));
  check(Asked(replay.trace) === Asked(questions),
    'the headless replay asks the same questions at the same moments');
} finally {
  await browser.close();
  await server.close();
}

EndKeeping(scratch, 'the recording is in');
