// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's side of the page's report (report_worker.cpp is the
// program's): a message {disk, recordings: [{file, text}], names,
// language} is answered with {json, page}, the same figures and page as
// bramblejoy --report. The page comes in the page's language (po/'s code,
// null for English): its catalogue, text/LL.report.json beside this
// script, gives the program's messages (support/translate.cpp asks
// Module.bramblejoyTranslation); without it the report is English.
'use strict';

// Run before the program: Module is emscripten's own.
const ready = new Promise((resolve) => { Module.onRuntimeInitialized = resolve; });

let catalogue = {};
// The program keeps the translations it is handed for as long as it
// runs: each is made once.
const handed = new Map();
Module.bramblejoyTranslation = function (singularAt, pluralAt, count) {
  const plural = pluralAt ? Module.UTF8ToString(pluralAt) : null;
  const singular = Module.UTF8ToString(singularAt);
  const found = BramblejoyCatalogue.lookUp(catalogue, singular, plural, count >>> 0);
  if (found === null) return 0;
  if (!handed.has(found)) {
    const bytes = Module.lengthBytesUTF8(found) + 1;
    const at = Module._malloc(bytes);
    Module.stringToUTF8(found, at, bytes);
    handed.set(found, at);
  }
  return handed.get(found);
};

async function catalogueOf(language) {
  if (!language || !/^[a-z]{2,3}(_[A-Z]{2})?$/.test(language)) return {};
  try {
    const answer = await fetch(`text/${language}.report.json`);
    return answer.ok ? await answer.json() : {};
  } catch {
    return {};  // offline and not kept: the report in English
  }
}

self.onmessage = async function (message) {
  const { disk, recordings, names, language } = message.data;
  const [found] = await Promise.all([catalogueOf(language), ready]);
  catalogue = found;
  const encoder = new TextEncoder();
  const parts = [];
  for (const r of recordings) {
    parts.push(encoder.encode(r.file + '\0'), encoder.encode(r.text.replace(/\0/g, '') + '\0'));
  }
  const packedBytes = parts.reduce((n, p) => n + p.length, 0);
  const packed = Module._malloc(packedBytes || 1);
  let at = packed;
  for (const p of parts) {
    Module.HEAPU8.set(p, at);
    at += p.length;
  }
  const image = new Uint8Array(disk);
  const diskAt = Module._malloc(image.length || 1);
  Module.HEAPU8.set(image, diskAt);
  const run = (page) => {
    const out = Module._bramblejoy_report(diskAt, image.length, packed, packedBytes, page, names ? 1 : 0);
    const text = Module.UTF8ToString(out);
    Module._free(out);
    return text;
  };
  const json = run(0);
  const page = run(1);
  Module._free(packed);
  Module._free(diskAt);
  self.postMessage({ json, page });
};
