// SPDX-License-Identifier: GPL-3.0-or-later
// The page's catalogues, one per language, in headless Chromium. The
// menu's first load, on a fresh profile: what the page fetches from
// navigation until the program's menu is up. It fetches
// its own language's catalogue and no other (English needs none), and the
// bytes over the wire stay under half a megabyte in English, German and
// Arabic from a server that compresses what the browser accepts
// compressed, as web servers are set up to for a site; the figure from a
// server that compresses nothing (python3 -m http.server) is printed
// beside it. And the site kept for use offline after one visit in English
// starts without a network in German too: its service worker keeps every
// language's catalogue.
//
// node catalogue_test.mjs --site DIR
// Exits 0 when all holds, 1 when something does not, 77 when there is no
// Chromium to run it in.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  Browser, RequiredOptions, SkipWithoutChromium, check, failures, serveFolder, waitFor,
} from './browser.mjs';

const kHalfMegabyte = 512 * 1024;

const options = RequiredOptions('catalogue_test.mjs', ['site']);
SkipWithoutChromium();

// The requests (path and bytes over the wire) that a fresh browser makes
// for `address` until the program has built its menu.
async function FirstLoad(server, address) {
  const browser = await Browser.launch();
  try {
    const requests = new Map();
    browser.on('Network.requestWillBeSent', (p) => {
      requests.set(p.requestId, { path: new URL(p.request.url).pathname, bytes: 0, done: false });
    });
    browser.on('Network.loadingFinished', (p) => {
      const r = requests.get(p.requestId);
      if (r) Object.assign(r, { bytes: p.encodedDataLength, done: true });
    });
    await browser.page('Network.enable');
    await browser.navigate(`${server.url}${address}`);
    const menu = await waitFor(() => browser.evaluate(
      '(window.bramblejoyTrace || []).some((e) => e.ev === "menu")'), 30000, 20);
    const fetched = [...requests.values()];
    return { menu, fetched, bytes: fetched.reduce((n, r) => n + r.bytes, 0) };
  } finally {
    await browser.close();
  }
}

// Answers for every file of the site that send it gzipped to a browser
// that accepts it.
function Compressed(site) {
  const answers = {};
  for (const entry of fs.readdirSync(site, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    const name = `/${path.relative(site, file).split(path.sep).join('/')}`;
    const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
      '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png' };
    const answer = (request, response) => {
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
      let body = fs.readFileSync(file);
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = zlib.gzipSync(body);
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers).end(body);
    };
    answers[name] = answer;
    if (name === '/index.html') answers['/'] = answer;
  }
  return answers;
}

const site = path.resolve(options.site);
const servers = { plain: await serveFolder(site), compressed: await serveFolder(site, Compressed(site)) };
try {
  for (const [language, catalogue] of [['en', null], ['de', '/text/de.js'], ['ar', '/text/ar.js']]) {
    const load = await FirstLoad(servers.compressed, `?speed=20&trace&lang=${language}`);
    const plain = await FirstLoad(servers.plain, `?speed=20&trace&lang=${language}`);
    check(load.menu && plain.menu, `?lang=${language}: the menu comes`);
    console.log(`     ${load.fetched.map((r) => `${r.path} ${r.bytes}`).join(', ')}`);
    for (const [how, { fetched }] of [['compressed', load], ['plain', plain]]) {
      const catalogues = fetched.map((r) => r.path).filter((p) => p.startsWith('/text/'));
      check(JSON.stringify(catalogues) === JSON.stringify(catalogue ? [catalogue] : []),
        `?lang=${language} (${how}): the catalogues fetched before the menu are ` +
        `${JSON.stringify(catalogues)}`);
    }
    check(load.bytes < kHalfMegabyte,
      `?lang=${language}: the menu's first load is ${load.bytes} bytes over the wire ` +
      `(under ${kHalfMegabyte}); ${plain.bytes} bytes uncompressed`);
  }

  const browser = await Browser.launch();
  try {
    await browser.navigate(`${servers.plain.url}?lang=en`);
    await waitFor(() => browser.evaluate(
      'navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)'), 20000);
    await servers.plain.close();
    await browser.navigate(`${servers.plain.url}?lang=de`);
    const shown = await browser.evaluate('document.getElementById("show-keyboard").textContent');
    check(shown === 'Tastatur', `offline, the site kept in English starts in German (${shown})`);
  } finally {
    await browser.close();
  }
} finally {
  await servers.plain.close();
  await servers.compressed.close();
}
process.exit(failures.length ? 1 : 0);
