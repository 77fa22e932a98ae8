// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the web page on this machine, in headless Chromium: the size
// of the site folder and of the one-file page (raw and gzipped), the time
// from navigation to the title on the canvas (from the server: the first
// visit, then from the service worker's cache; and the one-file page from
// disk), and the CPU that the tab takes while the menu sits idle (against
// a blank tab over the same time). A benchmark: it reports, it does not
// judge.
//
// node measure.mjs --site DIR --bramblejoy BINARY --disk IMAGE [--offline PAGE]
//                  [--idle SECONDS]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { Browser, Differences, HeadlessRun, serveFolder, sleep, waitFor } from './browser.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string' }, bramblejoy: { type: 'string' }, disk: { type: 'string' },
    offline: { type: 'string' }, idle: { type: 'string', default: '20' },
  },
});
const idleSeconds = Number(options.idle);

const site = path.resolve(options.site);

// Every file under `dir`, relative to it.
function FilesUnder(dir, prefix = '') {
  return fs.readdirSync(path.join(dir, prefix), { withFileTypes: true }).flatMap((entry) => {
    const name = path.join(prefix, entry.name);
    return entry.isDirectory() ? FilesUnder(dir, name) : [name];
  });
}
function Sizes(file) {
  const bytes = fs.readFileSync(file);
  return { raw: bytes.length, gzipped: zlib.gzipSync(bytes, { level: 9 }).length };
}
function SizeLine(name, { raw, gzipped }) {
  return `  ${name.padEnd(24)} ${String(raw).padStart(8)} bytes, ${String(gzipped).padStart(8)} gzipped`;
}
const total = { raw: 0, gzipped: 0 };
for (const name of FilesUnder(site)) {
  const sizes = Sizes(path.join(site, name));
  total.raw += sizes.raw;
  total.gzipped += sizes.gzipped;
  console.log(SizeLine(name, sizes));
}
console.log(SizeLine('site folder', total));
if (options.offline) console.log(SizeLine(path.basename(options.offline), Sizes(options.offline)));

// The title as the headless runner draws it.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-web-measure-'));
const shots = {};
for (let i = 0; i < 20; ++i) shots[`title${i}`] = (0.2 + 0.4 * i).toFixed(2);
const { screens, trace } = HeadlessRun(options.bramblejoy, options.disk, { until: 10, shots }, scratch);
const menuAt = trace.find((e) => e.ev === 'menu').t;
const titles = Object.entries(screens).filter(([n]) => Number(shots[n]) < menuAt).map(([, s]) => s);
fs.rmSync(scratch, { recursive: true, force: true });

const server = await serveFolder(site);
const browser = await Browser.launch({ width: 960, height: 760 });

try {
  // The ms from navigation to the title on the canvas, for each of `urls`.
  async function LoadTimes(urls) {
    const loads = [];
    for (const url of urls) {
      await browser.navigate('about:blank');
      const start = Date.now();
      await browser.page('Page.navigate', { url });
      const shown = await waitFor(async () => {
        try {
          const { indices } = await browser.screen();
          return titles.some((t) => Differences(t, indices) === 0);
        } catch {
          return false;  // the page is not there yet
        }
      }, 20000, 20);
      loads.push(shown ? Date.now() - start : NaN);
    }
    return loads.join(', ');
  }
  const [first, ...kept] = [0, 1, 2].map((run) => `${server.url}?run=${run}`);
  console.log(`navigation to the title on the canvas: the first visit ${await LoadTimes([first])} ms, ` +
              `then from the service worker's cache ${await LoadTimes(kept)} ms`);
  if (options.offline) {
    const page = pathToFileURL(path.resolve(options.offline)).href;
    console.log(`  the one-file page from disk: ${await LoadTimes([page, `${page}?run=1`, `${page}?run=2`])} ms`);
  }

  await browser.navigate('about:blank');
  const blank = await browser.idleCost(idleSeconds);
  await browser.navigate(server.url);
  await sleep((menuAt + 3) * 1000);  // past the title, onto the menu
  const menu = await browser.idleCost(idleSeconds);
  console.log(`idle over ${idleSeconds} s, in % of one core:`);
  for (const [name, cost] of [['blank tab', blank], ['the menu ', menu]]) {
    console.log(`  ${name}: page main thread ${cost.main.toFixed(2)}, ` +
                `renderer processes ${cost.renderer.toFixed(2)}, ${cost.wakeups.toFixed(0)} wake-ups/s`);
  }
} finally {
  await browser.close();
  await server.close();
}
