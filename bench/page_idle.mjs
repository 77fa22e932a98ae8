// SPDX-License-Identifier: GPL-3.0-or-later
// The page's idle cost in headless Chromium, for bench/run, as interleaved
// pairs: the page in one browser and a blank tab in another, both open the
// whole time, measured one after the other (page, blank tab, page, blank
// tab...), so that each pair sees the same machine. On the menu (past the
// title), then in Letters waiting for a key (from 6 s after the "4"). For each pair it prints
//
//   <menu|letters> page=<% main> blank=<% main> page_renderer=<%>
//     blank_renderer=<%> page_wakeups=<per s> blank_wakeups=<per s>
//
// (on one line): main is the tab's main thread (its task time), renderer
// all threads of the tab's renderer process, wakeups their context
// switches per second.
//
//   node bench/page_idle.mjs --site DIR --seconds N --pairs P --menu-after S
import path from 'node:path';
import { parseArgs } from 'node:util';

import { Browser, serveFolder, sleep } from '../tests/web/browser.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string' }, seconds: { type: 'string', default: '10' },
    pairs: { type: 'string', default: '6' }, 'menu-after': { type: 'string', default: '11' },
  },
});
const seconds = Number(options.seconds);

async function Pairs(page, blank, name) {
  for (let i = 0; i < Number(options.pairs); ++i) {
    const p = await page.idleCost(seconds);
    const b = await blank.idleCost(seconds);
    console.log(`${name} page=${p.main.toFixed(4)} blank=${b.main.toFixed(4)} ` +
                `page_renderer=${p.renderer.toFixed(4)} blank_renderer=${b.renderer.toFixed(4)} ` +
                `page_wakeups=${p.wakeups.toFixed(2)} blank_wakeups=${b.wakeups.toFixed(2)}`);
  }
}

const server = await serveFolder(path.resolve(options.site));
const page = await Browser.launch({ width: 960, height: 760 });
const blank = await Browser.launch({ width: 960, height: 760 });
try {
  await blank.navigate('about:blank');
  await page.navigate(server.url);
  await sleep(Number(options['menu-after']) * 1000);
  await Pairs(page, blank, 'menu');
  await page.press({ code: 'Digit4', key: '4', keyCode: 52, text: '4' });
  // Past the five seconds in which the machine keeps short steps after a key.
  await sleep(6000);
  await Pairs(page, blank, 'letters');
} finally {
  await page.close();
  await blank.close();
  await server.close();
}
