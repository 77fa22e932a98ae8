// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' report as a parent opens it: bramblejoy --report on a small
// diary writes a page that headless Chromium opens from file:// with no
// console error, no request for anything (the page is the one file), and
// at least three charts; on a phone 390 or 360 CSS px wide it scrolls no
// sideways and its tables stack; printed on A4 it keeps its tables and
// fits the paper's width. A class of three pupils gives a page of three
// rows whose links lead to the pupils' pages written beside it, which fit
// a phone too.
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
// A long name with no break in it, which must not widen the page.
fs.writeFileSync(path.join(diary, `${'x'.repeat(120)}.keys`), 'no recording\n');
const page = path.join(scratch, 'report.html');
execFileSync(bramblejoy, ['--report', diary, '--out', page, '--disk', disk]);
// A class: three pupils, each with a copy of part of the diary.
const klass = path.join(scratch, 'class');
for (const [pupil, files] of [['Anna', ['2026-12-20_10-00-00.keys', '2026-12-21_17-05-00.keys']],
  ['Ben', ['2026-12-20_10-00-00.keys']], ['Zoë', ['2026-12-21_17-05-00.keys']]]) {
  fs.mkdirSync(path.join(klass, pupil), { recursive: true });
  for (const f of files) fs.copyFileSync(path.join(diary, f), path.join(klass, pupil, f));
}
const classPage = path.join(scratch, 'pages', 'class.html');
fs.mkdirSync(path.dirname(classPage));
execFileSync(bramblejoy, ['--report', klass, '--out', classPage, '--disk', disk]);

// Whether the page at `width` CSS px scrolls sideways, and how its tables show.
async function AtWidth(url, width, media = 'screen') {
  await browser.page('Emulation.setDeviceMetricsOverride', {
    width, height: 800, deviceScaleFactor: 2, mobile: media === 'screen',
  });
  await browser.page('Emulation.setEmulatedMedia', { media });
  await browser.navigate(url);
  return browser.evaluate(`(() => ({
    wide: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth),
    stacked: [...document.querySelectorAll('table')].every(
      (t) => getComputedStyle(t).display === 'block'),
    tables: document.querySelectorAll('table').length,
  }))()`);
}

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
  const summary = await browser.evaluate('document.querySelector("p.summary")?.innerText ?? ""');
  check(/min of play over 2 days, in 2 sessions\./.test(summary) && summary.includes('To try next:'),
    `the page opens with a paragraph in words (${summary})`);

  for (const width of [390, 360]) {
    for (const [what, address] of [['report', url], ['class page', `file://${classPage}`],
      ['pupil page', `file://${path.join(path.dirname(classPage), 'class-Ben.html')}`]]) {
      const m = await AtWidth(address, width);
      check(m.wide <= width, `the ${what} at ${width} px scrolls no sideways (${m.wide} px wide)`);
      check(m.tables > 0 && m.stacked, `the ${what}'s tables stack at ${width} px`);
    }
  }
  // A4 less its margins of 15 mm: 180 mm, 680 CSS px.
  const printed = await AtWidth(url, 680, 'print');
  check(printed.wide <= 680 && !printed.stacked,
    `printed on A4 the page fits the paper and keeps its tables (${printed.wide} px wide)`);
  await browser.page('Emulation.setEmulatedMedia', { media: '' });
  const pdf = await browser.page('Page.printToPDF', { paperWidth: 8.27, paperHeight: 11.69 });
  check(pdf.data && Buffer.from(pdf.data, 'base64').subarray(0, 4).toString() === '%PDF',
    'the page prints to A4');

  await AtWidth(`file://${classPage}`, 1024);
  const rows = await browser.evaluate(`[...document.querySelectorAll('table tr')].slice(1)
    .map((r) => r.querySelector('a')?.getAttribute('href'))`);
  check(rows.length === 3, `the class page has one row per pupil (${rows.length})`);
  for (const href of rows) {
    const file = href && path.join(path.dirname(classPage), decodeURIComponent(href));
    check(file && fs.existsSync(file), `a pupil's link leads to a page beside the class's (${href})`);
  }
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
