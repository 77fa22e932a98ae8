// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser tests share: a static server for the site folder
// on 127.0.0.1, headless Chromium driven through the DevTools protocol over
// a pipe (no npm packages needed), PNG screenshots read back into the
// program's four colours, and the headless runner's references.

import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { parseArgs } from 'node:util';

export const kScreenWidth = 320;
export const kScreenHeight = 200;

// --- Static server ----------------------------------------------------------

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.img': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `dir` on a free port of 127.0.0.1; resolves to {url, close,
// answers}. `answers` maps a path ("/bramblejoy.img") to a handler
// (request, response) that answers it instead of the file; a test may
// change it while the server runs.
export function serveFolder(dir, answers = {}) {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (served.answers[name]) {
      served.answers[name](request, response);
      return;
    }
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  const served = {
    answers,
    // Stops listening and drops the connections kept alive, so the page
    // really has no server any more.
    close: () => new Promise((done) => {
      server.close(done);
      for (const socket of sockets) socket.destroy();
    }),
  };
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      served.url = `http://127.0.0.1:${server.address().port}/`;
      resolve(served);
    });
  });
}

// --- Chromium over the DevTools protocol ------------------------------------

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not this one
    }
  }
  return null;
}

// The test's command line: every name in `names` is a required string
// option ("--site DIR"); a missing one ends the test with its usage.
// "--case NAME" may come too, for a script of several cases (RunCases).
export function RequiredOptions(script, names) {
  const options = { case: { type: 'string' } };
  for (const name of names) options[name] = { type: 'string' };
  const { values } = parseArgs({ options });
  for (const name of names) {
    if (!values[name]) {
      const usage = names.map((n) => `--${n} ${n.toUpperCase()}`).join(' ');
      console.error(`usage: node ${script} ${usage} (no --${name})`);
      process.exit(2);
    }
  }
  return values;
}

// Runs the case of `cases` (name: async function) that `chosen` names,
// or without a name every case in turn. ctest runs each case as a test of
// its own, so that each stays short and a failure names its case.
export async function RunCases(chosen, cases) {
  if (chosen !== undefined && !Object.hasOwn(cases, chosen)) {
    console.error(`no case ${chosen}; the cases are ${Object.keys(cases).join(', ')}`);
    process.exit(2);
  }
  for (const name of chosen !== undefined ? [chosen] : Object.keys(cases)) {
    console.log(`--- ${name}`);
    await cases[name]();
  }
}

// Ends the test as skipped (77, as ctest is told) when there is no
// Chromium to run it in.
export function SkipWithoutChromium() {
  if (findChromium()) return;
  console.log('skipped: no chromium on PATH');
  process.exit(77);
}

// What a test found: check() logs one line for each claim and keeps the
// ones that do not hold in `failures`.
export const failures = [];
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

// A browser with one page; `console` collects what the page's console and
// its uncaught errors said, as {level, text}.
export class Browser {
  static async launch({ width = 1024, height = 800 } = {}) {
    const browser = new Browser();
    await browser.start(width, height);
    return browser;
  }

  async start(width, height) {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bramblejoy-chromium-'));
    const args = [
      '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${this.profile}`,
      '--no-first-run', '--no-default-browser-check', '--disable-gpu', '--mute-audio',
      '--autoplay-policy=user-gesture-required', `--window-size=${width},${height}`,
      'about:blank',
    ];
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    this.process = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.stderr = '';
    this.process.stderr.on('data', (d) => { this.stderr += d; });
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffered = Buffer.alloc(0);
    this.process.stdio[4].on('data', (data) => {
      buffered = Buffer.concat([buffered, data]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        const message = JSON.parse(buffered.subarray(0, end).toString());
        buffered = buffered.subarray(end + 1);
        this.dispatch(message);
      }
    });
    this.console = [];
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    this.sessionId = sessionId;
    this.on('Runtime.consoleAPICalled', (p) => {
      const text = p.args.map((a) => a.value ?? a.description ?? '').join(' ');
      this.console.push({ level: p.type, text });
    });
    this.on('Runtime.exceptionThrown', (p) => {
      const d = p.exceptionDetails;
      this.console.push({ level: 'error', text: d.exception?.description ?? d.text });
    });
    this.on('Log.entryAdded', (p) => {
      this.console.push({ level: p.entry.level, text: `${p.entry.text} ${p.entry.url ?? ''}` });
    });
    await this.page('Runtime.enable');
    await this.page('Log.enable');
    await this.page('Page.enable');
    await this.page('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: 1, mobile: false,
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiter) return;
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    for (const l of this.listeners) {
      if (l.method === message.method && l.sessionId === message.sessionId) l.handler(message.params);
    }
  }

  // A browser-level command.
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  // A command to the page.
  page(method, params = {}) { return this.send(method, params, this.sessionId); }

  on(method, handler) { this.listeners.push({ method, handler, sessionId: this.sessionId }); }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const l = { method: 'Page.loadEventFired', sessionId: this.sessionId, handler: () => {
        this.listeners.splice(this.listeners.indexOf(l), 1);
        resolve();
      } };
      this.listeners.push(l);
    });
    await this.page('Page.navigate', { url });
    await loaded;
  }

  // The value of a page expression (awaited when it is a promise).
  async evaluate(expression) {
    const r = await this.page('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // A real key press as the browser's input would make it: keydown, then
  // keyup. `code` and `key` as in KeyboardEvent; `keyCode` the Windows
  // virtual key code.
  async press({ code, key, keyCode, text }) {
    const base = { code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await this.page('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, ...base });
    await this.page('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  // A tap of one finger at (x, y) in CSS pixels; needs touch emulation
  // (Emulation.setTouchEmulationEnabled).
  async tap(x, y) {
    await this.page('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // The canvas as the browser shows it, read back into colour indices.
  async screen() {
    const rect = await this.evaluate(`(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    })()`);
    const shot = await this.page('Page.captureScreenshot', { format: 'png', clip: { ...rect, scale: 1 } });
    return { rect, indices: ScreenIndices(DecodePng(Buffer.from(shot.data, 'base64'))) };
  }

  async pagePng() {
    const shot = await this.page('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(shot.data, 'base64');
  }

  // What the open page costs over `seconds` left alone, each in % of one
  // core or per second: its main thread (the tab's task time), every thread
  // of the browser's renderer processes, and their context switches.
  async idleCost(seconds) {
    const taskTime = async () => (await this.page('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    await this.page('Performance.enable');
    const renderers = descendants(this.process.pid).filter((pid) => {
      try {
        return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
      } catch {
        return false;  // gone
      }
    });
    const task0 = await taskTime();
    const before = threadTotals(renderers);
    const start = Date.now();
    await sleep(seconds * 1000);
    const wall = (Date.now() - start) / 1000;
    const after = threadTotals(renderers);
    const task1 = await taskTime();
    return {
      main: (100 * (task1 - task0)) / wall,
      renderer: (100 * (after.cpu - before.cpu)) / wall,
      wakeups: (after.switches - before.switches) / wall,
    };
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 2000))]);
    } catch {
      // already gone
    }
    const timer = setTimeout(() => this.process.kill('SIGKILL'), 5000);
    await this.exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

function descendants(pid) {
  const out = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (parent === pid) out.push(Number(entry), ...descendants(Number(entry)));
    } catch {
      // gone
    }
  }
  return out;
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

// --- PNG --------------------------------------------------------------------

// Decodes an 8-bit PNG (grey, RGB, palette, RGBA; not interlaced) into
// RGBA bytes.
export function DecodePng(png) {
  let at = 8;
  let width = 0, height = 0, depth = 0, type = 0;
  let palette = null;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      if (body[12] !== 0) throw new Error('interlaced PNG');
    } else if (kind === 'PLTE') {
      palette = body;
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  if (depth !== 8 || !channels) throw new Error(`PNG of depth ${depth}, type ${type}`);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up[i];
      const c = i >= channels ? up[i - channels] : 0;
      let p;
      switch (filter) {
        case 0: p = 0; break;
        case 1: p = a; break;
        case 2: p = b; break;
        case 3: p = (a + b) >> 1; break;
        case 4: {
          const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
          p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw new Error(`PNG filter ${filter}`);
      }
      out[i] = (line[i] + p) & 0xFF;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    let r, g, b, alpha = 255;
    if (type === 3) {
      const k = pixels[i];
      [r, g, b] = [palette[3 * k], palette[3 * k + 1], palette[3 * k + 2]];
    } else if (type === 0 || type === 4) {
      r = g = b = pixels[i * channels];
      if (type === 4) alpha = pixels[i * channels + 1];
    } else {
      [r, g, b] = [pixels[i * channels], pixels[i * channels + 1], pixels[i * channels + 2]];
      if (type === 6) alpha = pixels[i * channels + 3];
    }
    rgba.set([r, g, b, alpha], i * 4);
  }
  return { width, height, rgba };
}

// The four colours of the screen: black, cyan, magenta, white.
const kColours = [[0, 0, 0], [0x55, 0xFF, 0xFF], [0xFF, 0x55, 0xFF], [0xFF, 0xFF, 0xFF]];

function NearestColour(r, g, b) {
  let best = 0, bestDistance = Infinity;
  kColours.forEach(([cr, cg, cb], i) => {
    const d = (r - cr) ** 2 + (g - cg) ** 2 + (b - cb) ** 2;
    if (d < bestDistance) [best, bestDistance] = [i, d];
  });
  return best;
}

// A picture of the screen at any size read back into 320 x 200 colour
// indices, from the middle of each program pixel.
export function ScreenIndices({ width, height, rgba }) {
  const out = new Uint8Array(kScreenWidth * kScreenHeight);
  for (let y = 0; y < kScreenHeight; ++y) {
    const sy = Math.floor((y + 0.5) * height / kScreenHeight);
    for (let x = 0; x < kScreenWidth; ++x) {
      const sx = Math.floor((x + 0.5) * width / kScreenWidth);
      const i = (sy * width + sx) * 4;
      out[y * kScreenWidth + x] = NearestColour(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
  }
  return out;
}

// How many pixels of two screens differ.
export function Differences(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; ++i) n += a[i] !== b[i];
  return n;
}

// --- The headless runner's references ---------------------------------------

// The samples (-1..1) and rate of a 16-bit mono WAV file.
export function ReadWav(file) {
  const wav = fs.readFileSync(file);
  let at = 12;
  let rate = 0;
  while (at + 8 <= wav.length) {
    const kind = wav.toString('latin1', at, at + 4);
    const size = wav.readUInt32LE(at + 4);
    if (kind === 'fmt ') rate = wav.readUInt32LE(at + 12);
    if (kind === 'data') {
      const samples = new Float32Array(size / 2);
      for (let i = 0; i < samples.length; ++i) samples[i] = wav.readInt16LE(at + 8 + 2 * i) / 32768;
      return { rate, samples };
    }
    at += 8 + size;
  }
  throw new Error(`${file}: no data`);
}

// Runs the native program headless; returns {trace: [events], screens:
// {name: indices}, sound: {rate, samples} when asked for}.
export function HeadlessRun(binary, disk, { until, keys = '', shots = {}, sound = false }, scratch) {
  const keyFile = path.join(scratch, 'keys.txt');
  fs.writeFileSync(keyFile, keys);
  const traceFile = path.join(scratch, 'trace.jsonl');
  const args = ['--headless', '--disk', disk, '--until', String(until), '--keys', keyFile,
    '--trace', traceFile];
  for (const [name, at] of Object.entries(shots)) args.push('--shot', `${at}=${path.join(scratch, name + '.png')}`);
  const wavFile = path.join(scratch, 'sound.wav');
  if (sound) args.push('--wav', wavFile);
  execFileSync(binary, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  const trace = fs.readFileSync(traceFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  const screens = {};
  for (const name of Object.keys(shots)) {
    screens[name] = ScreenIndices(DecodePng(fs.readFileSync(path.join(scratch, name + '.png'))));
  }
  return { trace, screens, sound: sound ? ReadWav(wavFile) : null };
}

// Shots every 0.1 s from `from` to `to` (named prefix0, prefix1 ...), and
// the distinct screens among them.
export function Shots(prefix, from, to) {
  const shots = {};
  for (let t = from, i = 0; t <= to + 1e-9; t += 0.1, ++i) shots[`${prefix}${i}`] = t.toFixed(3);
  return shots;
}
export function Distinct(screens, prefix) {
  const out = [];
  for (const [name, screen] of Object.entries(screens)) {
    if (name.startsWith(prefix) && !out.some((s) => Differences(s, screen) === 0)) out.push(screen);
  }
  return out;
}

// Waits until the canvas shows one of `screens`; returns the time taken in
// ms, or null, with the nearest miss for the log.
export async function WaitForScreen(browser, screens, ms) {
  const start = Date.now();
  let nearest = Infinity;
  const found = await waitFor(async () => {
    const { indices } = await browser.screen();
    const misses = Math.min(...screens.map((s) => Differences(s, indices)));
    nearest = Math.min(nearest, misses);
    return misses === 0;
  }, ms, 50);
  if (!found) console.log(`     (nearest screen was ${nearest} pixels off)`);
  return found ? Date.now() - start : null;
}

// Whether the page's sound runs (through `output`, when given) and has
// had samples that are not silence; an output that rests in a silence
// after sounding counts.
export async function SoundPlays(browser, output) {
  const sound = await waitFor(async () => {
    const s = await browser.evaluate('bramblejoySound()');
    return (s.state === 'running' || s.resting) && (!output || s.output === output) && s.peak > 0.01 ? s : null;
  }, 5000);
  if (!sound) console.log(`     (sound: ${JSON.stringify(await browser.evaluate('bramblejoySound()'))})`);
  return sound !== null;
}

// The end of a browser script that kept its files in `scratch`: on a
// failure they stay for a look (`what` says what they are) and the script
// exits 1; otherwise they go.
export function EndKeeping(scratch, what) {
  if (failures.length > 0) {
    console.log(`${what} ${scratch}`);
    process.exit(1);
  }
  fs.rmSync(scratch, { recursive: true, force: true });
}

export function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// Polls `probe` until it returns something truthy or `ms` pass.
export async function waitFor(probe, ms, every = 100) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) return null;
    await sleep(every);
  }
}
