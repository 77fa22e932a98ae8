// SPDX-License-Identifier: GPL-3.0-or-later
// The page's idle cost in headless Chromium, for bench/run: over the same
// time, a blank tab and the page sitting on its menu (past the title), and
// the page in Letters waiting for a key. For each it prints one line
//
//   <name> main=<% of one core> renderer=<% of one core> wakeups=<per second>
//
// main is the page's main thread (the tab's task time), renderer all
// threads of the tab's renderer process, wakeups their context switches.
//
//   node bench/page_idle.mjs --site DIR --seconds N --menu-after S
import path from 'node:path';
import { parseArgs } from 'node:util';

import { Browser, serveFolder, sleep } from '../tests/web/browser.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string' }, seconds: { type: 'string', default: '30' },
    'menu-after': { type: 'string', default: '11' },
  },
});
const seconds = Number(options.seconds);

async function Idle(browser, name) {
  const cost = await browser.idleCost(seconds);
  console.log(`${name} main=${cost.main.toFixed(3)} renderer=${cost.renderer.toFixed(3)} ` +
              `wakeups=${cost.wakeups.toFixed(1)}`);
}

const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });
try {
  await browser.navigate('about:blank');
  await sleep(3000);  // past the browser's own start
  await Idle(browser, 'blank');
  await browser.navigate(server.url);
  await sleep(Number(options['menu-after']) * 1000);
  await Idle(browser, 'menu');
  await browser.press({ code: 'Digit4', key: '4', keyCode: 52, text: '4' });
  await sleep(3000);
  await Idle(browser, 'letters');
} finally {
  await browser.close();
  await server.close();
}
