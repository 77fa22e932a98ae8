// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the web edition together after emscripten has built the program.
//
//   node build_pages.mjs site --out SITE --page-dir DIR --po-dir PO --disk IMAGE --icons ICONS
//                             --icon-sizes N,N... --worker TEMPLATE FILE...
//     copies the page's FILEs, the disk image and the icons into SITE,
//     writes the web app manifest, then the service worker with the list of every file in SITE and a
//     version drawn from their contents, so that any change makes a new
//     cache.
//   node build_pages.mjs offline --out PAGE --page-dir DIR --po-dir PO --disk IMAGE --program JS
//     writes the page as one file: its scripts inline, the program (built
//     with its wasm inside) and the disk image in base64, and without what
//     only a served site has (manifest, icons, service worker).
// In both, page_text.js gets the languages of the po/ folder PO; the site
// has their translations in text/, one file per language for the page and
// one for its report, and the one-file page has the page's inside.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { catalogueFiles, languages, withCatalogues } from './page_catalogues.mjs';

const kImageName = 'bramblejoy.img';
const kProgramName = 'bramblejoy.js';
const kWorkerName = 'service_worker.js';
const kManifestName = 'manifest.webmanifest';
const kBlack = '#000000';  // colour 0 of the screen's palette, around the picture

// What a browser needs to install the site as an app that starts full
// screen, straight into the program.
function manifest() {
  return {
    name: 'Bramblejoy',
    short_name: 'Bramblejoy',
    description: 'Drawing, names and six small lessons with tunes and pictures, ' +
      'for children of three to seven',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    display_override: ['fullscreen', 'standalone'],
    orientation: 'any',
    background_color: kBlack,
    theme_color: kBlack,
    icons: iconSizes().map((size) => ({
      src: iconName(size), sizes: `${size}x${size}`, type: 'image/png', purpose: 'any',
    })),
  };
}

function iconSizes() {
  return options['icon-sizes'].split(',').map(Number);
}

function iconName(size) {
  return `icons/icon-${size}.png`;
}

const { positionals, values: options } = parseArgs({
  allowPositionals: true,
  options: {
    out: { type: 'string' }, 'page-dir': { type: 'string' }, 'po-dir': { type: 'string' },
    disk: { type: 'string' },
    icons: { type: 'string' }, 'icon-sizes': { type: 'string' }, worker: { type: 'string' }, program: { type: 'string' },
  },
});
const [mode, ...pageFiles] = positionals;

function fail(message) {
  console.error(`build_pages: ${message}`);
  process.exit(1);
}

function need(...names) {
  for (const name of names) if (!options[name]) fail(`${mode} needs --${name}`);
}

// Every file under `dir`, as paths relative to it with forward slashes.
function filesUnder(dir, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(dir, prefix), { withFileTypes: true })) {
    const name = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...filesUnder(dir, name));
    else out.push(name);
  }
  return out.sort();
}

// A file of the page as it goes out: page_text.js with its languages, and
// with every translation inside it when `inline` (the one-file page).
function pageFile(name, inline) {
  const text = fs.readFileSync(path.join(options['page-dir'], name), 'utf8');
  return name === 'page_text.js' ? withCatalogues(text, options['po-dir'], { inline }) : text;
}

function buildSite() {
  need('out', 'page-dir', 'po-dir', 'disk', 'icons', 'icon-sizes', 'worker');
  const site = options.out;
  fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
  for (const file of pageFiles) fs.writeFileSync(path.join(site, file), pageFile(file, false));
  fs.rmSync(path.join(site, 'text'), { recursive: true, force: true });
  fs.mkdirSync(path.join(site, 'text'));
  for (const language of languages(options['po-dir'])) {
    for (const [name, text] of Object.entries(catalogueFiles(options['po-dir'], language))) {
      fs.writeFileSync(path.join(site, name), text);
    }
  }
  fs.copyFileSync(options.disk, path.join(site, kImageName));
  for (const size of iconSizes()) {
    fs.copyFileSync(path.join(options.icons, `${size}x${size}`, 'apps', 'bramblejoy.png'),
      path.join(site, iconName(size)));
  }
  fs.writeFileSync(path.join(site, kManifestName), JSON.stringify(manifest(), null, 2) + '\n');
  const files = filesUnder(site).filter((f) => f !== kWorkerName);
  const hash = crypto.createHash('sha256');
  for (const file of files) {
    hash.update(file + '\0');
    hash.update(fs.readFileSync(path.join(site, file)));
  }
  const version = hash.digest('hex').slice(0, 16);
  const worker = fs.readFileSync(options.worker, 'utf8')
    .replace("'@VERSION@'", () => JSON.stringify(version))
    .replace("['@FILES@']", () => JSON.stringify(['./', ...files]));
  fs.writeFileSync(path.join(site, kWorkerName), worker);
}

// A script's text made safe to stand between <script> and </script>.
function inlineScript(text) {
  return text.replace(/<\/script/gi, '<\\/script');
}

function buildOffline() {
  need('out', 'page-dir', 'po-dir', 'disk', 'program');
  let page = fs.readFileSync(path.join(options['page-dir'], 'index.html'), 'utf8');
  page = page.replace(/^.*<(link|script)\b[^>]*\bdata-site-only\b[^>]*>(<\/script>)?\n/gm, '');
  const disk = fs.readFileSync(options.disk).toString('base64').replace(/.{1,120}/g, '$&\n');
  let inlined = 0;
  page = page.replace(/<script src="([^"]+)"><\/script>/g, (whole, name) => {
    ++inlined;
    const text = name === kProgramName ? fs.readFileSync(options.program, 'utf8') : pageFile(name, true);
    const script = `<script>\n${inlineScript(text)}\n</script>`;
    if (name !== kProgramName) return script;
    return `<script id="bramblejoy-disk" type="application/octet-stream">\n${disk}</script>\n${script}`;
  });
  if (!page.includes('id="bramblejoy-disk"')) fail(`index.html has no <script src="${kProgramName}">`);
  if (/<(script|link)\b[^>]*\b(src|href)="(?!data:)/.test(page)) {
    fail('index.html still names a file that the one-file page cannot have');
  }
  fs.writeFileSync(options.out, page);
  console.log(`build_pages: ${options.out}: ${inlined} scripts inline, ${fs.statSync(options.out).size} bytes`);
}

if (mode === 'site') buildSite();
else if (mode === 'offline') buildOffline();
else fail('usage: node build_pages.mjs site|offline --out ... (see the head of this file)');
