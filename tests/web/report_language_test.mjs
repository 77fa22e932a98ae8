// SPDX-License-Identifier: GPL-3.0-or-later
// The report that the page's worker makes from its diary, in the page's
// language: with ?lang=de and ?lang=ar it is, byte for byte, the page that
// bramblejoy --report writes from the same recordings under LANGUAGE=de
// and LANGUAGE=ar (the Arabic one dir="rtl" on its root), and with no
// language the English one. One recorded session (Count, then Letters)
// is put into the browser's storage as the diary keeps it.
//
// node report_language_test.mjs --site DIR --bramblejoy BINARY --disk IMAGE --version VERSION
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  Browser, EndKeeping, RequiredOptions, SkipWithoutChromium, check, failures, serveFolder, waitFor,
} from './browser.mjs';

const options = RequiredOptions('report_language_test.mjs', ['site', 'bramblejoy', 'disk', 'version']);
SkipWithoutChromium();

const kRecordingName = '2026-12-21_17-05-00.keys';
const sha = crypto.createHash('sha256').update(fs.readFileSync(options.disk)).digest('hex');
const kRecording = `# recorded by bramblejoy ${options.version}, disk image sha256 ${sha}\n` +
  '20 6\n24.2 2\n30.4 1\n36.7 3\n43.0 2\n49.3 3\n55 return\n56 4\n60 q\n65 w\n70 return\n# ended at 80\n';

// What the page keeps of its diary, as files of a diary folder.
const kStoredRecordings = `Object.fromEntries(Object.keys(localStorage)
  .filter((k) => k.startsWith('bramblejoy-diary/'))
  .map((k) => [k.slice('bramblejoy-diary/'.length), localStorage.getItem(k)]))`;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-report-language-'));
const server = await serveFolder(path.resolve(options.site));
const browser = await Browser.launch({ width: 960, height: 760 });

// The report page the worker makes for the page at `address`, and the
// recordings it was made from.
async function PageReport(address) {
  await browser.navigate(`${server.url}?diary&trace&${address}`);
  await waitFor(() => browser.evaluate('window.bramblejoyTrace.some((e) => e.ev === "menu")'), 30000);
  const stored = await browser.evaluate(kStoredRecordings);
  await browser.evaluate('document.getElementById("diary-report-button").click()');
  const page = await waitFor(() => browser.evaluate(
    '(document.getElementById("diary-report-page") || {}).srcdoc || ""'), 60000);
  return { page: page || '', stored };
}

// The page bramblejoy --report writes from `recordings` in `language`,
// with nothing else of the environment (so its numbers and days are
// those of C, as in the page's worker).
function DesktopReport(recordings, language) {
  const diary = fs.mkdtempSync(path.join(scratch, 'diary-'));
  for (const [name, text] of Object.entries(recordings)) fs.writeFileSync(path.join(diary, name), text);
  const out = path.join(scratch, `report-${language || 'en'}.html`);
  const env = language ? { LANGUAGE: language } : {};
  execFileSync(options.bramblejoy, ['--report', diary, '--out', out, '--disk', options.disk], { env });
  return fs.readFileSync(out, 'utf8');
}

try {
  await browser.navigate(server.url);
  await browser.evaluate(`localStorage.setItem(${JSON.stringify(`bramblejoy-diary/${kRecordingName}`)},
                                               ${JSON.stringify(kRecording)})`);
  for (const [language, root] of [
    ['de', '<html lang="de">'], ['ar', '<html lang="ar" dir="rtl">'], ['', '<html lang="en">']]) {
    const { page, stored } = await PageReport(language ? `lang=${language}` : '');
    const where = language ? `?lang=${language}` : 'without ?lang=';
    check(page.includes(root), `${where}: the report's root is ${root}`);
    const desktop = DesktopReport(stored, language);
    check(page === desktop && page.length > 0, `${where}: the page's report is bramblejoy --report's ` +
      `under LANGUAGE=${language || '(none)'}, to the byte (${page.length} and ${desktop.length} bytes)`);
    if (page !== desktop) {
      fs.writeFileSync(path.join(scratch, `page-${language || 'en'}.html`), page);
    }
  }
  const errors = browser.console.filter((c) => c.level === 'error');
  check(errors.length === 0, `no console error (${errors.map((e) => e.text).join('; ') || 'none'})`);
} finally {
  await browser.close();
  await server.close();
}
EndKeeping(scratch, 'the reports are in');
