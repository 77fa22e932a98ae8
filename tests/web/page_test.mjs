// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in a real browser, against the headless runner as the
// reference: the title and then the menu appear on the canvas, a digit
// key opens its activity and Return brings the menu back, the first key
// starts the sound (through an audio worklet, or a script processor where
// there are none), the page's console stays free of errors, and the first
// demonstration (run fast with ?speed=) asks the same questions with the
// same answers at the same machine times as a headless run.
//
// node page_test.mjs --site DIR --bramblejoy BINARY --disk IMAGE
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, Differences, Distinct, HeadlessRun, Shots, SkipWithoutChromium, SoundPlays,
  RequiredOptions, WaitForScreen, check, failures, serveFolder, waitFor,
} from './browser.mjs';

// The canvas comes out at 960 x 720 in this window: whole pixels, no
// blending at the edges of the program's pixels.
const kWindow = { width: 960, height: 760 };
const kDemoSpeed = 100;
const kFirstDemoUntil = 400;  // machine seconds: the first demonstration is over by then

const options = RequiredOptions('page_test.mjs', ['site', 'bramblejoy', 'disk']);
SkipWithoutChromium();

// --- References from the headless runner ------------------------------------

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-web-test-'));

// The first sound from `from` on: how long it is above a whisper, in
// seconds, and its loudest sample.
function FirstSound(samples, rate, from = 0) {
  const kWhisper = 0.01;
  let start = -1, end = -1, peak = 0;
  for (let i = Math.floor(from * rate); i < samples.length; ++i) {
    const level = Math.abs(samples[i]);
    if (level <= kWhisper) {
      if (start >= 0 && i - end > rate * 0.05) break;  // 50 ms of quiet ends it
      continue;
    }
    if (start < 0) start = i;
    end = i;
    peak = Math.max(peak, level);
  }
  return start < 0 ? null : { seconds: (end - start) / rate, peak };
}

// The activities and questions from the first demonstration's start to
// its end.
function FirstDemoQuestions(trace) {
  const on = trace.findIndex((e) => e.ev === 'demo' && e.on);
  const off = trace.findIndex((e, i) => i > on && e.ev === 'demo' && !e.on);
  if (on < 0 || off < 0) return null;
  return trace.slice(on, off + 1).filter((e) => e.ev === 'question' || e.ev === 'activity');
}

const untouched = HeadlessRun(options.bramblejoy, options.disk, { until: kFirstDemoUntil }, scratch);
const menuAt = untouched.trace.find((e) => e.ev === 'menu').t;
// The digit key comes a second into the menu, Return two seconds later.
const keyAt = menuAt + 1;
const returnAt = keyAt + 2;
const touched = HeadlessRun(options.bramblejoy, options.disk, {
  until: returnAt + 2,
  keys: `${keyAt.toFixed(3)} 1\n${returnAt.toFixed(3)} return\n`,
  sound: true,
  shots: {
    ...Shots('title', 0.2, menuAt - 0.1),
    ...Shots('menu', menuAt + 0.1, keyAt - 0.1),
    ...Shots('draw', keyAt + 0.5, returnAt - 0.1),
  },
}, scratch);
const reference = {
  title: Distinct(touched.screens, 'title'),
  menu: Distinct(touched.screens, 'menu'),
  draw: Distinct(touched.screens, 'draw'),
};

// The note that "1" plays as it moves the marker, in the headless run.
const noteReference = FirstSound(touched.sound.samples, touched.sound.rate, keyAt);

const demoReference = FirstDemoQuestions(untouched.trace);
if (!demoReference) {
  console.error(`the headless run shows no whole demonstration before ${kFirstDemoUntil} s`);
  process.exit(1);
}

// --- The page ----------------------------------------------------------------

function ConsoleErrors(browser) {
  return browser.console.filter((m) => m.level === 'error' || m.level === 'assert');
}

const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch(kWindow);
try {
  // At real time: what a child sees.
  await browser.navigate(server.url);
  // Every sample the program hands the page, as the page gets it.
  await browser.evaluate(`(() => {
    window.testSamples = [];
    const play = BramblejoyWeb.sound.play;
    BramblejoyWeb.sound.play = (at, count) => {
      window.testSamples.push(...HEAPF32.subarray(at >> 2, (at >> 2) + count));
      play(at, count);
    };
  })()`);
  // The page sizes its canvas once its box is laid out (and again when the
  // bar under it fills): wait for that, with a guard.
  const canvasRect = () => browser.evaluate(`(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { width: r.width, height: r.height };
  })()`);
  let shape = await canvasRect();
  await waitFor(async () => {
    shape = await canvasRect();
    return Math.abs(shape.width / shape.height - 4 / 3) < 0.01 ? shape : null;
  }, 10000);
  check(Math.abs(shape.width / shape.height - 4 / 3) < 0.01,
    `the canvas has the 4:3 shape (${shape.width} x ${shape.height})`);
  const titleMs = await WaitForScreen(browser, reference.title, 20000);
  if (check(titleMs !== null, 'the title appears') ) console.log(`     after ${titleMs} ms`);
  check(await WaitForScreen(browser, reference.menu, 20000) !== null, 'then the menu appears');
  await browser.press({ code: 'Digit1', key: '1', keyCode: 49, text: '1' });
  check(await WaitForScreen(browser, reference.draw, 5000) !== null, '"1" opens Draw');
  await browser.press({ code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' });
  check(await WaitForScreen(browser, reference.menu, 5000) !== null, 'Return gives the menu back');
  check(await SoundPlays(browser, 'audio worklet'), 'the first key started the sound (audio worklet)');
  const note = FirstSound(await browser.evaluate('window.testSamples'),
    (await browser.evaluate('bramblejoySound()')).rate);
  if (!check(note && Math.abs(note.seconds - noteReference.seconds) < 0.003 &&
             Math.abs(note.peak - noteReference.peak) < 0.1 * noteReference.peak,
             'that key\'s own note sounds whole, as in the headless run\'s sound')) {
    console.log(`     page: ${JSON.stringify(note)}, headless: ${JSON.stringify(noteReference)}`);
  }
  fs.writeFileSync(path.join(scratch, 'page.png'), await browser.pagePng());

  // Fast, with the trace hook: the first demonstration.
  await browser.navigate(`${server.url}?speed=${kDemoSpeed}&trace`);
  const ended = await waitFor(() => browser.evaluate(
    'window.bramblejoyTrace.some((e) => e.ev === "demo" && !e.on)'), 60000, 200);
  check(ended !== null, `the first demonstration runs to its end at ?speed=${kDemoSpeed}`);
  const pageDemo = ended ? FirstDemoQuestions(await browser.evaluate('window.bramblejoyTrace')) : [];
  const same = pageDemo.length === demoReference.length && pageDemo.every((e, i) => {
    const r = demoReference[i];
    return e.ev === r.ev && e.id === r.id && e.answer === r.answer && e.enter === r.enter &&
      Math.abs(e.t - r.t) < 1e-5;
  });
  const questions = demoReference.filter((e) => e.ev === 'question').length;
  if (!check(same, `its ${questions} questions, answers and activities match the headless run's`)) {
    console.log(`     page:     ${JSON.stringify(pageDemo)}\n     headless: ${JSON.stringify(demoReference)}`);
  }

  // Served from a plain http address a page has no audio worklets: the
  // sound then goes through a script processor.
  await browser.page('Page.addScriptToEvaluateOnNewDocument', { source: 'delete window.AudioWorkletNode;' });
  await browser.navigate(server.url);
  await browser.press({ code: 'KeyX', key: 'x', keyCode: 88, text: 'x' });
  check(await SoundPlays(browser, 'script processor'),
    'without audio worklets the title\'s tune plays through a script processor');

  const errors = ConsoleErrors(browser);
  check(errors.length === 0, 'the console shows no errors');
  for (const m of browser.console) console.log(`     console ${m.level}: ${m.text}`);
} finally {
  await browser.close();
  await server.close();
}

if (failures.length > 0) {
  console.log(`the page's screenshot and the references are in ${scratch}`);
  process.exit(1);
}
fs.rmSync(scratch, { recursive: true, force: true });
