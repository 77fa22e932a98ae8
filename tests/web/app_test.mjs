// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition as an app for families, in headless Chromium against
// the headless runner: the one-file page opened from disk reaches the
// menu and sounds; the site is installable (its manifest and icons) and,
// visited once, starts again with its server stopped; on a touch phone the
// on-screen keyboard shows by itself and its "3" opens Match; the picture
// takes sharp whole multiples; and a disk image that cannot be loaded
// shows its one sentence, Space loading it again once it is there.
//
// node app_test.mjs --site DIR --offline PAGE --bramblejoy BINARY --disk IMAGE [--case NAME]
// Its cases run in turn, or only the one --case names.
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  Browser, DecodePng, Distinct, EndKeeping, HeadlessRun, RequiredOptions, RunCases, Shots,
  SkipWithoutChromium, SoundPlays, WaitForScreen, check, serveFolder, waitFor,
} from './browser.mjs';

const options = RequiredOptions('app_test.mjs', ['site', 'offline', 'bramblejoy', 'disk']);
SkipWithoutChromium();
const site = path.resolve(options.site);

// --- References from the headless runner ------------------------------------

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-app-test-'));
const menuAt = HeadlessRun(options.bramblejoy, options.disk, { until: 12 }, scratch)
  .trace.find((e) => e.ev === 'menu').t;
const keyAt = menuAt + 1;
const run = HeadlessRun(options.bramblejoy, options.disk, {
  until: keyAt + 3.5,
  keys: `${keyAt.toFixed(3)} 3\n`,
  shots: {
    ...Shots('title', 0.2, menuAt - 0.1),
    ...Shots('menu', menuAt + 0.1, keyAt - 0.1),
    ...Shots('match', keyAt + 1, keyAt + 3),
  },
}, scratch);
const reference = {
  title: Distinct(run.screens, 'title'),
  menu: Distinct(run.screens, 'menu'),
  match: Distinct(run.screens, 'match'),
};

function ConsoleErrors(browser) {
  return browser.console.filter((m) => m.level === 'error' || m.level === 'assert');
}

// The page comes up: the title, then the menu, each pixel for pixel the
// headless runner's. Returns the ms to the title, or null.
async function StartsUp(browser, where) {
  const titleMs = await WaitForScreen(browser, reference.title, 20000);
  check(titleMs !== null, `${where}: the title appears${titleMs !== null ? ` after ${titleMs} ms` : ''}`);
  check(await WaitForScreen(browser, reference.menu, 20000) !== null, `${where}: then the menu appears`);
  return titleMs;
}

async function ElementRect(browser, selector) {
  return browser.evaluate(`(() => {
    const e = document.querySelector(${JSON.stringify(selector)});
    if (!e) return null;
    const r = e.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, bottom: r.bottom };
  })()`);
}

async function Message(browser) {
  return browser.evaluate('document.getElementById("message").textContent');
}

// --- The one-file page, opened from disk --------------------------------------

async function OneFilePage() {
  const browser = await Browser.launch({ width: 1024, height: 768 });
  try {
    await browser.navigate(pathToFileURL(path.resolve(options.offline)).href);
    await StartsUp(browser, 'the one-file page from file://');
    const canvas = await ElementRect(browser, '#canvas');
    check(canvas.width === 960 && canvas.height === 720,
      `in a 1024 x 768 window the picture is three times 320 x 240 (${canvas.width} x ${canvas.height})`);
    await browser.press({ code: 'Digit1', key: '1', keyCode: 49, text: '1' });
    check(await SoundPlays(browser), 'the one-file page sounds after the first key (Draw\'s note)');

    // Sharp pixels for boxes of other sizes and screens of other densities.
    const kFits = [
      // box width, height, screen pixels per CSS pixel -> picture in CSS pixels
      [1024, 728, 1, 960, 720],
      [1000, 700, 1, 640, 480],  // wider than 3 x 320 but not as tall as 3 x 240
      [390, 600, 3, 320, 240],   // a phone: 1170 screen pixels across, 3 x 320 of them
      [1280, 720, 1.5, 1280 / 1.5, 960 / 1.5],
      [300, 300, 1, 300, 225],   // no whole multiple fits: the largest 4:3 frame
      [300, 150, 1, 200, 150],
    ];
    for (const [w, h, ratio, width, height] of kFits) {
      const fit = await browser.evaluate(`BramblejoyScale.fit(${w}, ${h}, ${ratio})`);
      check(Math.abs(fit.width - width) < 0.5 && Math.abs(fit.height - height) < 0.5,
        `a ${w} x ${h} box at ${ratio} screen pixels per pixel shows the picture at ` +
        `${width.toFixed(0)} x ${height.toFixed(0)} (${fit.width.toFixed(1)} x ${fit.height.toFixed(1)})`);
    }
    check(ConsoleErrors(browser).length === 0, 'the one-file page\'s console shows no errors');
    for (const m of browser.console) console.log(`     console ${m.level}: ${m.text}`);
  } finally {
    await browser.close();
  }
}

// --- The site as an installed app ------------------------------------------

// The width and height in a PNG's header.
function PngSize(bytes) {
  const { width, height } = DecodePng(bytes);
  return `${width}x${height}`;
}

// The names of the page's caches.
async function Caches(browser) {
  return browser.evaluate('caches.keys()');
}

async function Site() {
  // A copy, so that a new version of it can be made.
  const copy = path.join(scratch, 'site');
  fs.cpSync(site, copy, { recursive: true });
  const server = await serveFolder(copy);
  const browser = await Browser.launch({ width: 1024, height: 768 });
  try {
    await browser.navigate(server.url);
    await StartsUp(browser, 'the site');

    let manifest = null;
    try {
      manifest = JSON.parse(await (await fetch(`${server.url}manifest.webmanifest`)).text());
    } catch (error) {
      console.log(`     (${error.message})`);
    }
    if (check(manifest !== null && manifest.icons?.length > 0, 'the manifest is JSON that names icons')) {
      for (const icon of manifest.icons) {
        const response = await fetch(new URL(icon.src, server.url));
        const size = response.ok ? PngSize(Buffer.from(await response.arrayBuffer())) : null;
        check(size === icon.sizes, `its icon ${icon.src} is a ${icon.sizes} PNG (${size})`);
      }
    }
    const controlled = await waitFor(() => browser.evaluate(
      'navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)'), 10000);
    check(controlled, 'the service worker keeps the site after the first visit');
    const { installabilityErrors } = await browser.page('Page.getInstallabilityErrors');
    if (!check(installabilityErrors.length === 0, 'Chromium finds the site installable')) {
      console.log(`     ${JSON.stringify(installabilityErrors)}`);
    }
    check(ConsoleErrors(browser).length === 0, 'the site\'s console shows no errors');
    for (const m of browser.console) console.log(`     console ${m.level}: ${m.text}`);

    // A new version on the server: its own cache replaces the old one.
    const [oldCache] = await Caches(browser);
    const worker = path.join(copy, 'service_worker.js');
    const version = /const kVersion = "([^"]+)"/.exec(fs.readFileSync(worker, 'utf8'))[1];
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(version, `${version}-next`));
    fs.appendFileSync(path.join(copy, 'index.html'), '<!-- the next version -->\n');
    await browser.navigate(server.url);
    const replaced = await waitFor(async () => {
      const names = await Caches(browser);
      return names.length === 1 && names[0] === `${oldCache}-next`;
    }, 10000);
    if (!check(replaced, 'a new version of the site replaces the kept one and deletes its cache')) {
      console.log(`     (caches: ${JSON.stringify(await Caches(browser))})`);
    }
    check((await browser.evaluate('fetch("index.html").then((r) => r.text())')).includes('the next version'),
      'and the page comes from the new version');

    await server.close();
    await browser.navigate(server.url);
    await StartsUp(browser, 'with its server stopped, the site');
  } finally {
    await browser.close();
  }
}

// --- On a touch phone -------------------------------------------------------

async function Phone() {
  const browser = await Browser.launch({ width: 1024, height: 768 });
  try {
    // A phone held upright, with only a finger to point with.
    const touchServer = await serveFolder(site);
    await browser.page('Emulation.setDeviceMetricsOverride', {
      width: 390, height: 844, deviceScaleFactor: 3, mobile: true,
    });
    await browser.page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await browser.navigate(touchServer.url);
    // The page lays out its keys and then sizes the picture to the room
    // left: wait for that to settle, with a guard.
    let keyboard = null;
    let canvas = null;
    await waitFor(async () => {
      keyboard = await ElementRect(browser, '#keyboard');
      canvas = await ElementRect(browser, '#canvas');
      return keyboard !== null && keyboard.height > 0 && canvas !== null &&
        Math.abs(canvas.width / canvas.height - 4 / 3) < 0.01 && canvas.bottom <= keyboard.y;
    }, 10000);
    check(keyboard !== null && keyboard.height > 0, 'on a touch phone the on-screen keyboard shows by itself');
    check(Math.abs(canvas.width / canvas.height - 4 / 3) < 0.01 && canvas.bottom <= keyboard.y,
      `the picture keeps its 4:3 shape above it (${canvas.width} x ${canvas.height})`);
    await WaitForScreen(browser, reference.menu, 20000);
    const three = await ElementRect(browser, 'button[data-key="3"]');
    await browser.tap(three.x + three.width / 2, three.y + three.height / 2);
    check(await WaitForScreen(browser, reference.match, 5000) !== null,
      'tapping its "3" opens Match, as "3" does in the headless runner');
    await touchServer.close();
  } finally {
    await browser.close();
  }
}

// --- A disk image that cannot be loaded --------------------------------------

// An answer of `size` bytes of `type`, sent in pieces as a large file is.
function Bytes(size, type = 'application/octet-stream', fill = 0x41) {
  return (request, response) => {
    response.writeHead(200, { 'Content-Type': type, 'Content-Length': size });
    const piece = Buffer.alloc(65536, fill);
    let left = size;
    response.on('close', () => { left = 0; });
    const more = () => {
      while (left > 0) {
        const n = Math.min(left, piece.length);
        left -= n;
        if (!response.write(piece.subarray(0, n))) {
          response.once('drain', more);
          return;
        }
      }
      response.end();
    };
    more();
  };
}

const kWebPage = '<!doctype html><html><body>Welcome</body></html>\n';
const kFaults = [
  ['missing (404)', (q, r) => r.writeHead(404).end(), /is missing on the web server/],
  ['a web page served in its place', (q, r) => {
    r.writeHead(200, { 'Content-Type': 'text/html' }).end(kWebPage);
  }, /sent a web page instead of the disk image/],
  ['empty', Bytes(0), /is 0 bytes instead of 163,840/],
  ['answered with no content (204)', (q, r) => r.writeHead(204).end(), /is 0 bytes instead of 163,840/],
  ['100 KB', Bytes(102400), /is 102,400 bytes instead of 163,840/],
  ['50 MB', Bytes(50 * 1024 * 1024), /is larger than 163,840 bytes/],
  ['of 163,840 zero bytes', Bytes(163840, 'application/octet-stream', 0),
    /holds nothing but bytes of 0, so it is blank/],
  ['lost on the way', (q) => q.socket.destroy(), /could not be fetched/],
];

async function DiskFaults() {
  const browser = await Browser.launch({ width: 1024, height: 768 });
  try {
    for (const [what, answer, sentence] of kFaults) {
      const server = await serveFolder(site, { '/bramblejoy.img': answer });
      await browser.navigate(server.url);
      const said = await waitFor(async () => sentence.test(await Message(browser)), 10000);
      if (!check(said, `a disk image ${what} is said on the page`)) {
        console.log(`     (the page says: ${await Message(browser)})`);
      }
      await server.close();
    }

    await browser.navigate(pathToFileURL(path.join(site, 'index.html')).href);
    const fromFile = await waitFor(async () =>
      /opened from a file without its disk image/.test(await Message(browser)), 10000);
    check(fromFile, 'the site\'s page opened from file:// says that it has no disk image there');

    // The image is put in place while the prompt shows: Space loads it.
    const server = await serveFolder(site, { '/bramblejoy.img': kFaults[0][1] });
    await browser.navigate(server.url);
    await waitFor(async () => kFaults[0][2].test(await Message(browser)), 10000);
    delete server.answers['/bramblejoy.img'];
    await browser.press({ code: 'Space', key: ' ', keyCode: 32, text: ' ' });
    check(await WaitForScreen(browser, reference.title, 10000) !== null,
      'once the image is on the server, Space at the insert-disk prompt brings the title');
    await server.close();
  } finally {
    await browser.close();
  }
}

await RunCases(options.case, {
  'one-file-page': OneFilePage, site: Site, phone: Phone, 'disk-faults': DiskFaults,
});
EndKeeping(scratch, 'the references are in');
