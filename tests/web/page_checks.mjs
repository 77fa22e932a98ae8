// SPDX-License-Identifier: GPL-3.0-or-later
// What every page test script shares: its command line (--site DIR
// --bramblejoy BINARY --disk IMAGE), the skip when there is no Chromium
// (exit 77), and the "ok" / "FAIL" lines of its checks.

import path from 'node:path';
import { parseArgs } from 'node:util';

import { findChromium } from './browser.mjs';

const kSkipped = 77;

// The options of the script at `url` (import.meta.url); exits when they are
// incomplete or there is no Chromium to run it in.
export function PageTestOptions(url) {
  const { values: options } = parseArgs({
    options: { site: { type: 'string' }, bramblejoy: { type: 'string' }, disk: { type: 'string' } },
  });
  for (const name of ['site', 'bramblejoy', 'disk']) {
    if (!options[name]) {
      const script = path.basename(new URL(url).pathname);
      console.error(`usage: node ${script} --site DIR --bramblejoy BINARY --disk IMAGE (no --${name})`);
      process.exit(2);
    }
  }
  if (!findChromium()) {
    console.log('skipped: no chromium on PATH');
    process.exit(kSkipped);
  }
  return options;
}

// The checks that failed so far.
export const failures = [];

// Logs one check; returns `ok`.
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}
