// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' report as a parent opens it: bramblejoy --report on a small
// diary writes a page that headless Chromium opens from file:// with no
// console error, no request for anything (the page is the one file), and
// at least three charts.
//
//   node report_page_test.mjs --bramblejoy BIN --disk IMAGE --version VERSION

import crypto from 'node:crypto';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Browser, RequiredOptions, SkipWithoutChromium, check, failures } from './browser.mjs';

SkipWithoutChromium();
const { bramblejoy, disk, version } =
  RequiredOptions('report_page_test.mjs', ['bramblejoy', 'disk', 'version']);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-report-'));
const diary = path.join(scratch, 'diary');
fs.mkdirSync(diary);
const sha = crypto.createHash('sha256').update(fs.readFileSync(disk)).digest('hex');
const header = `# recorded by bramblejoy ${version}, disk image sha256 ${sha}\n`;
// Count with a faultless round, Letters with wrong keys, Match left with
// Return, and Names, over two days; and one damaged file.
fs.writeFileSync(path.join(diary, '2026-12-20_10-00-00.keys'),
  `${header}20 6\n24.2 2\n30.4 1\n36.7 3\n43.0 2\n49.3 3\n55 return\n# ended at 60\n`);
fs.writeFileSync(path.join(diary, '2026-12-21_17-05-00.keys'),
  `${header}20 4\n24.1 q\n29.1 w\n34.3 q\n39.3 z\n44.3 s\n55 return\n56 3\n60 return\n` +
  '61 2\n63 a\n64 return\n# ended at 80\n');
fs.writeFileSync(path.join(diary, '2026-12-22_08-00-00.keys'), 'not a recording <b>\n');
const page = path.join(scratch, 'report.html');
execFileSync(bramblejoy, ['--report', diary, '--out', page, '--disk', disk]);

const browser = await Browser.launch();
try {
  const requests = [];
  browser.on('Network.requestWillBeSent', (p) => requests.push(p.request.url));
  await browser.page('Network.enable');
  const url = `file://${page}`;
  await browser.navigate(url);
  const charts = await browser.evaluate('document.querySelectorAll("svg.chart").length');
  check(charts >= 3, `the page shows at least three charts (${charts})`);
  const text = await browser.evaluate('document.body.innerText');
  check(text.includes('Count') && text.includes('Letters') && text.includes('Match'),
    'the page names the lessons played');
  check(text.includes('2026-12-22_08-00-00.keys') && text.includes('not a recording made by'),
    'the damaged recording is listed with its reason');
  check(!text.includes('Names typed'), 'no name typed shows without --names');
  const others = requests.filter((r) => r !== url);
  check(others.length === 0, `the page asks for nothing else (${others.join(' ') || 'none'})`);
  const errors = browser.console.filter((c) => c.level === 'error');
  check(errors.length === 0, `no console error (${errors.map((e) => e.text).join('; ') || 'none'})`);
} finally {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
if (failures.length) {
  console.error(`${failures.length} check(s) failed`);
  process.exit(1);
}
