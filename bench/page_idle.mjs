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
import fs from 'node:fs';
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

// The renderer processes among this browser's descendants.
function renderers(browserPid) {
  const parent = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parent.set(entry, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch {
      // gone
    }
  }
  const ours = (pid) => {
    for (let p = pid; p && p !== '0' && p !== '1'; p = parent.get(p)) {
      if (p === String(browserPid)) return true;
    }
    return false;
  };
  return [...parent.keys()].filter((pid) => {
    try {
      return ours(pid) && fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
    } catch {
      return false;
    }
  });
}

// CPU seconds and context switches of every thread of `pids`.
function threadTotals(pids) {
  let cpu = 0;
  let switches = 0;
  for (const pid of pids) {
    let tasks = [];
    try {
      tasks = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const task of tasks) {
      try {
        const dir = `/proc/${pid}/task/${task}`;
        cpu += Number(fs.readFileSync(`${dir}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
        const status = fs.readFileSync(`${dir}/status`, 'utf8');
        for (const m of status.matchAll(/^(?:non)?voluntary_ctxt_switches:\s+(\d+)/gm)) {
          switches += Number(m[1]);
        }
      } catch {
        // gone
      }
    }
  }
  return { cpu, switches };
}

async function Idle(browser, name) {
  const taskTime = async () => (await browser.page('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  await browser.page('Performance.enable');
  const pids = renderers(browser.process.pid);
  const t0 = await taskTime();
  const before = threadTotals(pids);
  const start = Date.now();
  await sleep(seconds * 1000);
  const wall = (Date.now() - start) / 1000;
  const after = threadTotals(pids);
  const t1 = await taskTime();
  const pct = (x) => (100 * x / wall).toFixed(3);
  console.log(`${name} main=${pct(t1 - t0)} renderer=${pct(after.cpu - before.cpu)} ` +
              `wakeups=${((after.switches - before.switches) / wall).toFixed(1)}`);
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
