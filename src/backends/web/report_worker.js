// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's side of the page's report (report_worker.cpp is the
// program's): a message {disk, recordings: [{file, text}]} is answered
// with {json, page}, the same figures and page as bramblejoy --report.
'use strict';

// Run before the program: Module is emscripten's own.
const ready = new Promise((resolve) => { Module.onRuntimeInitialized = resolve; });

self.onmessage = async function (message) {
  await ready;
  const { disk, recordings, names } = message.data;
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
