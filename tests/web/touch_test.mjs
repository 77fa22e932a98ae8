// SPDX-License-Identifier: GPL-3.0-or-later
// The page on phones and tablets, in headless Chromium with touch
// emulation: at each viewport of a table the picture keeps its share of
// the screen, every key shown is at least 44 x 44 CSS pixels inside the
// viewport and nothing scrolls; each activity shows only its own keys; a
// tap on the canvas's "3 Match" line gives the headless runner's Match
// screen pixel for pixel; the insert-disk prompt shows Space alone;
// ?keyboard=azerty, ?lang=fr and a French browser give AZERTY rows; the
// keys keep a keyboard's shape at every viewport (the letter rows whole
// where ten keys fit across, else split at the middle; the arrows as an
// inverted T; Return a key's width from every letter key, in a colour no
// other key has); the mute button shows its state and the sound line
// leaves once sound starts.
//
// node touch_test.mjs --site DIR --bramblejoy BINARY --disk IMAGE [--case NAME]
// Its cases run in turn, or only the one --case names.
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, EndKeeping, HeadlessRun, RequiredOptions, RunCases, SkipWithoutChromium, WaitForScreen,
  check, serveFolder, waitFor,
} from './browser.mjs';

const options = RequiredOptions('touch_test.mjs', ['site', 'bramblejoy', 'disk']);
SkipWithoutChromium();

const kSpeed = 4;  // the title passes in a few seconds
// Where only a lesson's keys are looked at: the title passes in half a
// second; the idle menu's demonstration would come five seconds after the
// menu, and the lesson's key is typed as soon as the menu is there.
const kQuickSpeed = 20;
const kMinKey = 44;

// Picture: what share of the viewport the canvas must have, and whether it
// must be a whole multiple of the picture's 320 device pixels.
// wholeRows: ten keys of the least size fit across, so each letter row
// must be on one line (a phone held upright has its rows split).
const kViewports = [
  { name: 'phone upright', width: 390, height: 844, scale: 2, touch: true, widthShare: 0.8, whole: true },
  { name: 'phone on its side', width: 844, height: 390, scale: 2, touch: true, heightShare: 0.75, wholeRows: true },
  { name: 'small phone upright', width: 360, height: 640, scale: 2, touch: true, widthShare: 0.8, whole: true },
  { name: 'tablet upright', width: 820, height: 1180, scale: 2, touch: true, widthShare: 0.8, whole: true, wholeRows: true },
  { name: 'tablet on its side', width: 1180, height: 820, scale: 2, touch: true, heightShare: 0.75, wholeRows: true },
  { name: 'desktop window', width: 1280, height: 800, scale: 1, touch: false, heightShare: 0.85, whole: true, wholeRows: true },
];
const kQwertyRows = ['qwertyuiop', 'asdfghjkl', 'zxcvbnm'];

const kDigits = '1234567890'.split('');
const kLetters = 'abcdefghijklmnopqrstuvwxyz'.split('');
const kArrows = ['left', 'up', 'down', 'right'];
const kAllKeys = [...kDigits, ...kLetters, ...kArrows, 'space', 'return', 'backspace'];
const kMenuKeys = [...kDigits.slice(0, 9), 's', 'space', 'return', ...kArrows];
// Each activity's digit on the menu and the keys it shows.
const kActivityKeys = [
  { digit: '1', name: 'Draw', keys: [...kArrows, 'space', 'c', 'f', 'e', 'z', ...kDigits, 'return'] },
  { digit: '2', name: 'Names', keys: [...kLetters, 'backspace', 'space', 'return'] },
  { digit: '3', name: 'Match', keys: ['1', '2', '3', 'return'] },
  { digit: '4', name: 'Letters', keys: [...kLetters, 'return'] },
  { digit: '5', name: 'Alphabet', keys: [...kLetters, 'return'] },
  { digit: '6', name: 'Count', keys: [...kDigits, 'return'] },
  { digit: '7', name: 'Sequence', keys: [...kDigits, 'return'] },
  { digit: '8', name: 'Add', keys: [...kDigits, 'return'] },
];

const sameSet = (a, b) => a.length === b.length && [...a].sort().join() === [...b].sort().join();

async function openPage(server, view, query = '', language = '', speed = kSpeed) {
  const browser = await Browser.launch({ width: view.width, height: view.height });
  if (language) {
    await browser.page('Page.addScriptToEvaluateOnNewDocument', { source:
      `Object.defineProperty(navigator, 'languages', { get: () => ['${language}'] });` });
  }
  await browser.page('Emulation.setDeviceMetricsOverride', {
    width: view.width, height: view.height, deviceScaleFactor: view.scale, mobile: view.touch,
  });
  if (view.touch) await browser.page('Emulation.setTouchEmulationEnabled', { enabled: true });
  await browser.navigate(`${server.url}?speed=${speed}&trace${query}`);
  return browser;
}

// Waits for the program's menu (from the page's trace hook).
async function waitForMenu(browser) {
  return waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'), 20000);
}

// The page's geometry: the canvas, the keys shown, how far it scrolls;
// after two frames, by which the canvas has followed a new layout of the
// keys.
function measure(browser) {
  return browser.evaluate(`(async () => {
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const box = (e) => { const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, right: r.right, bottom: r.bottom }; };
    const panel = document.getElementById('keyboard');
    const keys = panel.hidden ? [] : [...panel.querySelectorAll('button[data-key]')]
      .map((b) => ({ name: b.dataset.key, colour: getComputedStyle(b).backgroundColor, ...box(b) }));
    const page = document.scrollingElement;
    return {
      canvas: box(document.getElementById('canvas')), keys, shown: panel.dataset.keys,
      bar: box(document.getElementById('bar')),
      scrolls: page.scrollHeight > innerHeight || page.scrollWidth > innerWidth ||
               document.body.scrollHeight > innerHeight || document.body.scrollWidth > innerWidth,
      viewport: { width: innerWidth, height: innerHeight },
    };
  })()`);
}

// The geometry once the layout has settled: two measures in a row alike.
async function settled(browser) {
  let last = null;
  return waitFor(async () => {
    const m = await measure(browser);
    const same = last !== null && JSON.stringify(m) === JSON.stringify(last);
    last = m;
    return same ? m : null;
  }, 10000);
}

function checkGeometry(view, m, what) {
  const keysOk = m.keys.every((k) => k.width >= kMinKey - 0.01 && k.height >= kMinKey - 0.01);
  if (!check(keysOk, `${view.name}, ${what}: every key shown is at least ${kMinKey} x ${kMinKey}`)) {
    console.log(`     ${JSON.stringify(m.keys.filter((k) => k.width < kMinKey || k.height < kMinKey))}`);
  }
  const inside = (r) => r.x >= -0.01 && r.y >= -0.01 && r.right <= m.viewport.width + 0.01 &&
    r.bottom <= m.viewport.height + 0.01;
  check([...m.keys, m.bar, m.canvas].every(inside) && !m.scrolls,
    `${view.name}, ${what}: the keys, the bar and the picture are inside the viewport; nothing scrolls`);
  const over = m.keys.filter((k) => k.x < m.canvas.right - 0.01 && k.right > m.canvas.x + 0.01 &&
    k.y < m.canvas.bottom - 0.01 && k.bottom > m.canvas.y + 0.01);
  if (!check(over.length === 0, `${view.name}, ${what}: no key covers the picture`)) {
    console.log(`     the picture ${JSON.stringify(m.canvas)}, ${over.length} keys over it, such as ${JSON.stringify(over[0])}`);
  }
}

// The keys keep a keyboard's shape: each letter row of `rows` in order on
// one line (or, without wholeRows, in two halves split at the middle, each
// on one line, the right hand's under the left's); the arrows as an
// inverted T; Return a key's width from every letter key and in a colour
// of its own.
function checkShape(view, m, what, rows) {
  const key = Object.fromEntries(m.keys.map((k) => [k.name, k]));
  const sameLine = (names) => names.every((n) => key[n] && Math.abs(key[n].y - key[names[0]].y) < 0.5);
  const inOrder = (names) => names.every((n, i) => i === 0 || key[n].x > key[names[i - 1]].x);
  const lines = (row) => (view.wholeRows ? [row.split('')] : [row.slice(0, 5).split(''), row.slice(5).split('')]);
  const present = rows.filter((row) => row.split('').every((n) => key[n]));
  const rowsKept = present.every((row) => lines(row).every((l) => sameLine(l) && inOrder(l))) &&
    (view.wholeRows || present.every((row) => key[row[5]].y > key[rows[rows.length - 1][0]].y));
  if (!check(rowsKept, `${view.name}, ${what}: the letters keep their keyboard rows` +
             (view.wholeRows ? ', each on one line' : ', split at the middle'))) {
    console.log(`     ${present.map((row) => row.split('').map((n) => `${n}@${key[n].x | 0},${key[n].y | 0}`).join(' ')).join(' / ')}`);
  }
  if (key.up) {
    const { up, down, left, right } = key;
    const across = [left, down, right];
    check(sameLine(['left', 'down', 'right']) && inOrder(['left', 'down', 'right']) &&
          Math.abs(up.x - down.x) < 0.5 && up.bottom <= down.y && across.every((k) => k.y - up.bottom < up.height),
          `${view.name}, ${what}: the arrows make an inverted T`);
  }
  const enter = key.return;
  if (enter) {
    const near = m.keys.filter((k) => /^[a-z]$/.test(k.name)).filter((k) => {
      const dx = Math.max(enter.x - k.right, k.x - enter.right);
      const dy = Math.max(enter.y - k.bottom, k.y - enter.bottom);
      return Math.max(dx, dy) < k.width - 0.5;
    });
    check(near.length === 0, `${view.name}, ${what}: Return is a key's width from every letter key` +
          (near.length ? ` (near ${near.map((k) => k.name)})` : ''));
    check(m.keys.every((k) => k === enter || k.colour !== enter.colour),
      `${view.name}, ${what}: Return has a colour of its own (${enter.colour})`);
  }
}

// --- The viewports ------------------------------------------------------------

async function Viewports() {
  for (const view of kViewports) {
    const browser = await openPage(server, view);
    try {
      check(await waitForMenu(browser), `${view.name}: the menu comes`);
      const m = await settled(browser) ?? await measure(browser);
      const { width, height } = m.canvas;
      const share = view.widthShare ? width / view.width : height / view.height;
      const wanted = view.widthShare || view.heightShare;
      check(share >= wanted, `${view.name}: the picture takes ${(100 * share).toFixed(0)} % of the ` +
        `viewport's ${view.widthShare ? 'width' : 'height'} (at least ${100 * wanted} %)`);
      if (view.whole) {
        const times = (width * view.scale) / 320;
        check(Math.abs(times - Math.round(times)) < 1e-6 && times >= 1,
          `${view.name}: the picture is a whole multiple (${width} x ${height} CSS px)`);
      }
      check(view.touch === (m.keys.length > 0), `${view.name}: the keys show ${view.touch ? 'by themselves' : 'only when asked'}`);
      checkGeometry(view, m, 'the menu');
      checkShape(view, m, 'the menu', kQwertyRows);
      if (!view.touch) await browser.evaluate(`document.getElementById('show-keyboard').click()`);
      await browser.press({ code: 'Digit4', key: '4', keyCode: 52, text: '4' });
      const shown = await waitFor(async () => (await measure(browser)).shown === 'letters', 5000);
      // Measured afresh: the page lays out the keys and then the picture
      // in the frames after the screen changes.
      const letters = shown ? await measure(browser) : null;
      if (check(letters !== null, `${view.name}: Letters shows its keys`)) {
        checkGeometry(view, letters, 'Letters');
        checkShape(view, letters, 'Letters', kQwertyRows);
      }
      await browser.evaluate(`document.getElementById('all-keys').click()`);
      await waitFor(async () => (await measure(browser)).shown === 'all', 10000);
      const all = await settled(browser) ?? await measure(browser);
      check(all.shown === 'all' && sameSet(all.keys.map((k) => k.name), kAllKeys),
        `${view.name}: "All keys" shows every key (${all.keys.length})`);
      checkGeometry(view, all, 'all keys');
      checkShape(view, all, 'all keys', kQwertyRows);
    } finally {
      await browser.close();
    }
  }
}

// --- Each activity's keys -----------------------------------------------------

const kPhone = kViewports[0];

async function ActivityKeys() {
  const browser = await openPage(server, kPhone);
  try {
    await waitForMenu(browser);
    const shownKeys = async () => (await measure(browser)).keys.map((k) => k.name);
    const menuKeys = await shownKeys();
    check(sameSet(menuKeys, kMenuKeys), `the menu shows its digits, S, Space, Return and the arrows (${menuKeys})`);
    for (const activity of kActivityKeys) {
      await browser.press({ code: `Digit${activity.digit}`, key: activity.digit,
        keyCode: 48 + Number(activity.digit), text: activity.digit });
      const keys = await waitFor(async () => {
        const k = await shownKeys();
        return sameSet(k, activity.keys) ? k : null;
      }, 5000);
      check(keys !== null, `${activity.name} shows only its keys`);
      if (!keys) console.log(`     shown: ${await shownKeys()}`);
      // Names takes a name first; Return then ends its show.
      if (activity.name === 'Names') await browser.press({ code: 'KeyA', key: 'a', keyCode: 65, text: 'a' });
      for (let tries = 0; tries < 5; ++tries) {
        await browser.press({ code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' });
        if (await waitFor(async () => sameSet(await shownKeys(), kMenuKeys), 2000)) break;
      }
      check(sameSet(await shownKeys(), kMenuKeys), `after ${activity.name}, Return gives the menu's keys back`);
    }
    // The sound line leaves once the first key has started the sound.
    const soundLine = await waitFor(() => browser.evaluate(
      `document.getElementById('message').textContent === ''`), 5000);
    check(soundLine, 'the sound line has left once sound started');
    const mute = () => browser.evaluate(`(() => { const b = document.getElementById('mute');
      return { text: b.textContent, pressed: b.getAttribute('aria-pressed'), muted: BramblejoyWeb.sound.muted }; })()`);
    const before = await mute();
    await browser.evaluate(`document.getElementById('mute').click()`);
    const after = await mute();
    check(!before.muted && before.pressed === 'false' && after.muted && after.pressed === 'true' &&
          before.text !== after.text, `the mute button silences the page and shows it ("${before.text}", then "${after.text}")`);
  } finally {
    await browser.close();
  }
}

// --- The insert-disk prompt -------------------------------------------------------

// With no disk on the server the program asks for it: Space alone; once
// the disk is there, a tap on that Space loads it and the menu's keys come.
async function DiskPrompt() {
  server.answers['/bramblejoy.img'] = (request, response) => response.writeHead(404).end();
  const browser = await openPage(server, kPhone);
  try {
    const shown = () => browser.evaluate(`document.getElementById('keyboard').dataset.keys`);
    check(await waitFor(async () => await shown() === 'prompt', 10000),
      'the insert-disk prompt shows the Space key alone');
    const names = (await measure(browser)).keys.map((k) => k.name);
    check(sameSet(names, ['space']), `only Space (${names})`);
    delete server.answers['/bramblejoy.img'];
    const space = (await measure(browser)).keys[0];
    await browser.tap(space.x + space.width / 2, space.y + space.height / 2);
    check(await waitFor(async () => await shown() === 'menu', 20000),
      'a tap on Space loads the disk and the menu\'s keys come back');
  } finally {
    delete server.answers['/bramblejoy.img'];
    await browser.close();
  }
}

// --- A tap on "3 Match" -------------------------------------------------------

async function MatchTap() {
  const reference = HeadlessRun(options.bramblejoy, options.disk,
    { until: 14, keys: '10 3\n', shots: { match: '12.5' } }, scratch).screens.match;
  const browser = await openPage(server, kPhone);
  try {
    await waitForMenu(browser);
    const { canvas } = await measure(browser);
    // The middle of the "3 Match" line: the picture's pixel (120, 68).
    await browser.tap(canvas.x + (120.5 / 320) * canvas.width, canvas.y + (68.5 / 200) * canvas.height);
    check(await WaitForScreen(browser, [reference], 5000) !== null,
      'a tap on the canvas\'s "3 Match" line gives the headless runner\'s Match screen');
    const keys = await browser.evaluate(
      `window.bramblejoyTrace.filter((e) => e.ev === 'key').map((e) => e.ch + '/' + e.scan)`);
    check(keys.length === 1 && keys[0] === '51/4', `the trace holds the key "3" (${keys})`);
  } finally {
    await browser.close();
  }
}

// --- AZERTY, QWERTZ ---------------------------------------------------------------------

const kLayouts = [
  { query: '&keyboard=azerty', first: 'azerty' },
  { query: '&keyboard=qwertz', first: 'qwertz' },
  { query: '&keyboard=qwertz', language: 'fr-FR', first: 'qwertz' },  // the address wins
  { query: '', language: 'fr-FR', first: 'azerty' },
  { query: '', language: 'de-AT', first: 'qwertz' },
  { query: '', language: 'fr-CA', first: 'qwerty' },
  { query: '', first: 'qwerty' },
  // The page's language chooses, before the browser's.
  { query: '&lang=fr', first: 'azerty' },
  { query: '&lang=de', language: 'fr-FR', first: 'qwertz' },
  { query: '&lang=cs', first: 'qwertz' },
  { query: '&lang=nl-BE', first: 'azerty' },
  { query: '&lang=ru', language: 'de-DE', first: 'qwerty' },
  { query: '&lang=el', first: 'qwerty' },
  { query: '&lang=fr&keyboard=qwerty', first: 'qwerty' },
];

async function Layouts() {
  for (const { query, language, first } of kLayouts) {
    const browser = await openPage(server, kPhone, query, language, kQuickSpeed);
    try {
      await waitForMenu(browser);
      await browser.press({ code: 'Digit4', key: '4', keyCode: 52, text: '4' });
      const letters = await waitFor(async () => {
        const m = await measure(browser);
        return m.shown === 'letters' ? m.keys.map((k) => k.name).filter((n) => n.length === 1) : null;
      }, 5000);
      check(letters && letters.slice(0, 6).join('') === first,
        `${query || ''} ${language || 'an English browser'} gives the letters ${first.toUpperCase()} first (${letters && letters.slice(0, 6)})`);
    } finally {
      await browser.close();
    }
  }
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-touch-test-'));
const server = await serveFolder(path.resolve(options.site));
try {
  await RunCases(options.case, {
    viewports: Viewports, 'activity-keys': ActivityKeys, 'disk-prompt': DiskPrompt,
    'match-tap': MatchTap, layouts: Layouts,
  });
} finally {
  await server.close();
}
EndKeeping(scratch, 'the references are in');
