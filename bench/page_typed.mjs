// SPDX-License-Identifier: GPL-3.0-or-later
// Machine time against wall time in the page while keys come, for
// bench/run: the page with ?record in headless Chromium, keys pressed at a
// child's moments from a fixed random sequence (Down and Up on the menu,
// 0.3 to 3 s apart; then "4" and "q" in Letters, 0.2 to 0.6 s apart). The
// machine times are those at which the keys entered the machine (the
// recording's lines); the wall times those at which they were pressed.
// Prints
//
//   <menu|letters> keys=<n> machine_s=<span> wall_s=<span>
//
//   node bench/page_typed.mjs --site DIR --keys N --menu-after S
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { parseArgs } from 'node:util';

import { Browser, serveFolder, sleep, waitFor } from '../tests/web/browser.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string' }, keys: { type: 'string', default: '40' },
    'menu-after': { type: 'string', default: '11' },
  },
});
const count = Number(options.keys);
const kKeys = {
  Down: { code: 'ArrowDown', key: 'ArrowDown', keyCode: 40 },
  Up: { code: 'ArrowUp', key: 'ArrowUp', keyCode: 38 },
  4: { code: 'Digit4', key: '4', keyCode: 52, text: '4' },
  q: { code: 'KeyQ', key: 'q', keyCode: 81, text: 'q' },
};

let seed = 20260104;
function Gap(fromMs, toMs) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return fromMs + ((toMs - fromMs) * (seed % 1000)) / 999;
}

async function Typed(browser, name, keys, fromMs, toMs) {
  const walls = [];
  for (let i = 0; i < count; ++i) {
    walls.push(performance.now());
    await browser.press(kKeys[keys[i % keys.length]]);
    await sleep(Gap(fromMs, toMs));
  }
  await sleep(1000);
  // A key's line is its machine time and its name; the first line, the
  // disk's and Num Lock's are not keys.
  const taken = (await browser.evaluate('window.bramblejoyRecording()')).split('\n')
    .map((line) => line.split(' '))
    .filter((f) => /^[0-9.]+$/.test(f[0]) && f.length > 1 && !/^(disk|numlock)/i.test(f[1]))
    .map((f) => Number(f[0])).slice(-count);
  console.log(`${name} keys=${taken.length} machine_s=${(taken.at(-1) - taken[0]).toFixed(4)} ` +
              `wall_s=${((walls.at(-1) - walls[0]) / 1000).toFixed(4)}`);
}

const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });
try {
  await browser.navigate(`${server.url}?record&trace`);
  await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'),
    60000, 200);
  await sleep(1500);
  await Typed(browser, 'menu', ['Down', 'Down', 'Down', 'Up', 'Up', 'Up'], 300, 3000);
  await browser.press(kKeys[4]);
  await sleep(2500);
  for (let i = 0; i < 3; ++i) {
    await browser.press(kKeys.q);
    await sleep(4000);
  }
  await Typed(browser, 'letters', ['q'], 200, 600);
} finally {
  await browser.close();
  await server.close();
}
