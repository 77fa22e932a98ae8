// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' strip in the page's bar: the Level, and "Sound off" while
// the program's own switch is off, learnt from the program's events, and
// what a demonstration is while one plays; ?status=off hides it. Under
// ?session-minutes the strip counts down and, back on the menu once the
// time is up, the break card covers the picture and keys reach the
// program no more; under ?lang=de the card's line is German and fits; in
// Draw, which never stops by itself, the card comes a minute later.
//
// node strip_test.mjs --site DIR [--case NAME]
// Its cases run in turn, or only the one --case names.
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import path from 'node:path';

import {
  Browser, RequiredOptions, RunCases, SkipWithoutChromium, check, failures, serveFolder, sleep, waitFor,
} from './browser.mjs';

const options = RequiredOptions('strip_test.mjs', ['site']);
SkipWithoutChromium();

const kS = { code: 'KeyS', key: 's', keyCode: 83, text: 's' };
const kThree = { code: 'Digit3', key: '3', keyCode: 51, text: '3' };
const kOne = { code: 'Digit1', key: '1', keyCode: 49, text: '1' };
const kReturn = { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' };

// Where only the strip and the card are looked at, the title passes in a
// few seconds; the minutes are the machine's, so a limit runs out as many
// times faster.
const kSpeed = 4;

const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });
const strip = () => browser.evaluate('document.getElementById("strip")?.textContent ?? ""');
const shown = (id) => browser.evaluate(
  `(() => { const e = document.getElementById("${id}"); ` +
  'return e !== null && getComputedStyle(e).display !== "none"; })()');
const menuUp = () => waitFor(
  () => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'), 30000);
const card = () => shown('break-card');

// The Level and the sound in the strip, a demonstration, ?status=off.
async function Strip() {
  await browser.navigate(`${server.url}?trace&speed=${kSpeed}`);
  check(await menuUp() !== null, 'the menu comes up');
  check(!(await shown('break-card')), 'no break card without a session limit');
  check((await strip()) === 'Level 1', `the strip tells the Level (${await strip()})`);
  await browser.press(kS);
  check(await waitFor(async () => (await strip()).includes('Sound off'), 3000) !== null,
    '"S" on the menu shows "Sound off"');
  await browser.press(kS);
  check(await waitFor(async () => !(await strip()).includes('Sound off'), 3000) !== null,
    'and "S" again takes it away');

  // The idle menu starts its demonstration after a while: sooner at a
  // higher speed.
  await browser.navigate(`${server.url}?speed=20`);
  check(await waitFor(async () => (await strip()).startsWith('Demonstration:'), 30000) !== null,
    `a demonstration says so in the strip (${await strip()})`);

  await browser.navigate(`${server.url}?status=off`);
  check(await waitFor(() => browser.evaluate('document.getElementById("strip") !== null'), 30000)
    !== null && !(await shown('strip')), '?status=off hides the strip');
}

// Three seconds of play, which run out in a lesson: the card waits for the
// menu; in German too.
async function BreakCard() {
  await browser.navigate(`${server.url}?trace&speed=${kSpeed}&session-minutes=0.05`);
  check(await menuUp() !== null, 'the menu comes up under a session limit');
  check((await strip()).includes('1 min left'), `the strip tells the time left (${await strip()})`);
  await browser.press(kThree);
  check(await waitFor(async () => (await strip()).includes('0 min left'), 10000) !== null,
    `the minutes run out in Match (${await strip()})`);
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

  await browser.navigate(`${server.url}?trace&speed=${kSpeed}&lang=de&session-minutes=0.05`);
  check(await menuUp() !== null, 'the German page comes up under a session limit');
  check((await strip()).includes('noch 1 Min.'), `one minute in its own words (${await strip()})`);
  await browser.press(kThree);
  check(await waitFor(async () => (await strip()).includes('noch 0 Min.'), 10000) !== null,
    `the minutes run out (${await strip()})`);
  await browser.press(kReturn);
  check(await waitFor(card, 3000) !== null, 'the German break card comes');
  const line = await browser.evaluate('(() => { const e = document.getElementById("break-line"); ' +
    'return { text: e.textContent, fits: e.scrollWidth <= e.clientWidth + 1 && ' +
    'e.scrollHeight <= e.clientHeight + 1, size: parseFloat(getComputedStyle(e).fontSize) }; })()');
  check(line.text.startsWith('Zeit f\u00fcr eine Pause') && !line.text.includes('Time for a break'),
    `the card's line is German (${line.text})`);
  check(line.fits && line.size >= 8, `the line fits the card at ${line.size} px`);
  // The card's picture: light above, and the foot left dark for the line.
  const picture = await browser.evaluate('(() => { const c = document.getElementById("canvas"); ' +
    'const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data; ' +
    'let light = 0, foot = 0; const top = c.height * 164 / 200; ' +
    'for (let i = 0; i < d.length; i += 4) { const lit = d[i] + d[i + 1] + d[i + 2] > 0; ' +
    'if (i / 4 / c.width < top) light += lit; else foot += lit; } ' +
    'return { light: light / (c.width * top), foot: foot }; })()');
  check(picture.light >= 0.1 && picture.foot === 0,
    `the canvas shows the card's picture (${picture.light} light, ${picture.foot} lit at its foot)`);
  check(!(await strip()).includes('Min.'), `no minutes on the break (${await strip()})`);
}

// Draw never goes back to the menu by itself: a minute after the limit
// the card comes anyway (twenty times faster here).
async function BreakInDraw() {
  await browser.navigate(`${server.url}?trace&speed=20&session-minutes=0.05`);
  check(await menuUp() !== null, 'the menu comes up at speed 20');
  await browser.press(kOne);
  check(await waitFor(
    () => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "activity" && e.enter)'),
    5000) !== null, 'Draw starts');
  check(await waitFor(card, 20000) !== null, 'in Draw the break card comes after its minute');
}

try {
  await RunCases(options.case,
    { strip: Strip, 'break-card': BreakCard, 'break-in-draw': BreakInDraw });
} finally {
  await browser.close();
  await server.close();
}

process.exit(failures.length > 0 ? 1 : 0);
