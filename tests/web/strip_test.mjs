// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' strip in the page's bar: the Level, and "Sound off" while
// the program's own switch is off, learnt from the program's events;
// ?status=off hides it. Under ?session-minutes the strip counts down and,
// back on the menu once the time is up, the break card covers the picture
// and keys reach the program no more.
//
// node strip_test.mjs --site DIR
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import path from 'node:path';

import {
  Browser, RequiredOptions, SkipWithoutChromium, check, failures, serveFolder, sleep, waitFor,
} from './browser.mjs';

const options = RequiredOptions('strip_test.mjs', ['site']);
SkipWithoutChromium();

const kS = { code: 'KeyS', key: 's', keyCode: 83, text: 's' };
const kThree = { code: 'Digit3', key: '3', keyCode: 51, text: '3' };
const kOne = { code: 'Digit1', key: '1', keyCode: 49, text: '1' };
const kReturn = { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' };

const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });
const strip = () => browser.evaluate('document.getElementById("strip")?.textContent ?? ""');
const shown = (id) => browser.evaluate(
  `(() => { const e = document.getElementById("${id}"); ` +
  'return e !== null && getComputedStyle(e).display !== "none"; })()');
const menuUp = () => waitFor(
  () => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'), 30000);
try {
  await browser.navigate(`${server.url}?trace`);
  check(await menuUp() !== null, 'the menu comes up');
  check(!(await shown('break-card')), 'no break card without a session limit');
  check((await strip()) === 'Level 1', `the strip tells the Level (${await strip()})`);
  await browser.press(kS);
  check(await waitFor(async () => (await strip()).includes('Sound off'), 3000) !== null,
    '"S" on the menu shows "Sound off"');
  await browser.press(kS);
  check(await waitFor(async () => !(await strip()).includes('Sound off'), 3000) !== null,
    'and "S" again takes it away');

  await browser.navigate(`${server.url}?status=off`);
  check(await waitFor(() => browser.evaluate('document.getElementById("strip") !== null'), 30000)
    !== null && !(await shown('strip')), '?status=off hides the strip');

  // Three seconds of play.
  await browser.navigate(`${server.url}?trace&session-minutes=0.05`);
  check(await menuUp() !== null, 'the menu comes up under a session limit');
  check((await strip()).includes('1 min left'), `the strip tells the time left (${await strip()})`);
  const card = () => shown('break-card');
  await browser.press(kThree);
  await sleep(4000);
  check(!(await card()), 'no card in the middle of an activity');
  await browser.press(kReturn);
  check(await waitFor(card, 10000) !== null, 'back on the menu, the break card covers the picture');
  const keysBefore = await browser.evaluate(
    'window.bramblejoyTrace.filter((e) => e.ev === "key").length');
  await browser.press(kOne);
  await sleep(1000);
  check(await browser.evaluate(
    'window.bramblejoyTrace.filter((e) => e.ev === "key").length') === keysBefore,
    'a key typed on the card reaches no trace');
} finally {
  await browser.close();
  await server.close();
}

process.exit(failures.length > 0 ? 1 : 0);
