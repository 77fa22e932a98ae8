// SPDX-License-Identifier: GPL-3.0-or-later
// The page's diary (?diary in the address): the recording of each session
// (the key script the program writes, as --record does on the desktop)
// kept in this page's storage in the browser, under the session's start
// time, as the desktop's --diary names its files. Nothing else is kept and
// nothing leaves the browser. "Save recordings" downloads them, for
// bramblejoy --report; "Forget" deletes them; "Report" replays them with
// the same program in a worker (report_worker.js) and shows what
// bramblejoy --report shows, with "Save figures" for its --json.
"use strict";

var BramblejoyDiary = (function () {
  const kPrefix = 'bramblejoy-diary/';
  // A session's recording is kept in parts of this many lines, so that a
  // key rewrites the last part only, not the whole session: the whole
  // parts under "bramblejoy-diary-part/NAME/N", the lines after them and
  // the end line under "bramblejoy-diary/NAME".
  const kPartPrefix = 'bramblejoy-diary-part/';
  const kPartLines = 256;
  const asked = new URLSearchParams(location.search).has('diary');
  const lines = [];
  let partsKept = 0;  // of this session's whole parts, those in storage
  let storageFull = false;  // said once; the session is kept in memory meanwhile
  let name = '';
  let forgotten = false;  // "Forget" was pressed: this session is kept no more
  // The machine time of the last key and the wall time it came at, to put
  // the session's end where the machine was when the page went away.
  let lastAt = 0;
  let lastWall = 0;
  let hiddenAt = null;  // while hidden the machine all but stops: its end was then
  const speed = Number(new URLSearchParams(location.search).get('speed') || 1);

  function two(n) { return String(n).padStart(2, '0'); }

  // "2026-12-21_17-05-00.keys", a later one "...-2.keys", as the desktop.
  function freeName(start) {
    const stamp = `${start.getFullYear()}-${two(start.getMonth() + 1)}-${two(start.getDate())}_` +
      `${two(start.getHours())}-${two(start.getMinutes())}-${two(start.getSeconds())}`;
    for (let n = 1; ; ++n) {
      const candidate = stamp + (n > 1 ? `-${n}` : '') + '.keys';
      if (localStorage.getItem(kPrefix + candidate) === null &&
          localStorage.getItem(`${kPartPrefix}${candidate}/0`) === null) return candidate;
    }
  }

  function endLine() {
    const wall = hiddenAt === null ? performance.now() : hiddenAt;
    const at = lastAt + (speed * (wall - lastWall)) / 1000;
    return `# ended at ${at.toFixed(7)}`;
  }

  function linesText(from, to) { return lines.slice(from, to).join('\n') + '\n'; }

  // This session's recording as a whole, from memory.
  function sessionText() { return lines.concat([endLine()]).join('\n') + '\n'; }

  function keep() {
    if (!name) return;
    try {
      while ((partsKept + 1) * kPartLines <= lines.length) {
        const from = partsKept * kPartLines;
        localStorage.setItem(`${kPartPrefix}${name}/${partsKept}`,
          linesText(from, from + kPartLines));
        ++partsKept;
      }
      localStorage.setItem(kPrefix + name,
        lines.slice(partsKept * kPartLines).concat([endLine()]).join('\n') + '\n');
      if (storageFull) say('');
      storageFull = false;
    } catch (error) {
      // Storage full or refused: the program plays on, the session stays
      // in memory for "Save recordings", and the next key tries again.
      if (!storageFull) {
        say(tr('The browser\'s storage is full: this session is not kept. Save it with ' +
          '"Save recordings" before leaving the page.'));
      }
      storageFull = true;
    }
  }

  // One line of the recording, as the program writes it.
  function line(text) {
    if (!asked || forgotten) return;
    if (!name) {
      name = freeName(new Date());
      lastWall = performance.now();
    }
    lines.push(text);
    const at = parseFloat(text);
    if (!text.startsWith('#') && isFinite(at)) {
      lastAt = at;
      lastWall = performance.now();
    }
    keep();
  }

  // The storage's keys of one kind: [name, key] pairs.
  function storedKeys(prefix) {
    const found = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key !== null && key.startsWith(prefix)) found.push([key.slice(prefix.length), key]);
    }
    return found;
  }

  // Every recording kept for this page, by name, oldest first; this
  // session's as it stands in memory, whether or not storage took it.
  function recordings() {
    const parts = new Map();  // name -> [[index, text]]
    for (const [rest, key] of storedKeys(kPartPrefix)) {
      const slash = rest.lastIndexOf('/');
      const file = rest.slice(0, slash);
      if (!parts.has(file)) parts.set(file, []);
      parts.get(file).push([Number(rest.slice(slash + 1)), localStorage.getItem(key)]);
    }
    const kept = new Map();
    for (const [file, key] of storedKeys(kPrefix)) {
      const before = (parts.get(file) || []).sort((a, b) => a[0] - b[0]).map((p) => p[1]);
      kept.set(file, before.join('') + localStorage.getItem(key));
    }
    if (name) kept.set(name, sessionText());
    return Array.from(kept, ([file, text]) => ({ file, text }))
      .sort((a, b) => (a.file < b.file ? -1 : a.file > b.file ? 1 : 0));
  }

  // `text`: a string or a Blob.
  function download(file, text, type) {
    const link = document.createElement('a');
    link.download = file;
    link.href = URL.createObjectURL(new Blob([text], { type }));
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // Deletes every recording kept, this session's too: a recording without
  // its start could not be replayed, so the diary starts again at the
  // page's next load.
  function forget() {
    forgotten = true;
    name = '';
    for (const prefix of [kPrefix, kPartPrefix]) {
      for (const [, key] of storedKeys(prefix)) localStorage.removeItem(key);
    }
  }

  // A button of the page's bar (the picture's use it too).
  function button(id, text, title, action) {
    const b = document.createElement('button');
    b.id = id;
    b.type = 'button';
    b.textContent = text;
    b.title = title;
    b.addEventListener('click', (event) => {
      event.currentTarget.blur();  // so that keys go to the program
      action();
    });
    return b;
  }

  // The report, computed in a worker so that the child's screen never
  // waits; resolves to {json, page}.
  function report() {
    return new Promise((resolve, reject) => {
      const disk = typeof BramblejoyDisk !== 'undefined' && BramblejoyDisk.image;
      if (!disk) {
        reject(new Error(tr('The disk image is not loaded yet.')));
        return;
      }
      let worker;
      try {
        worker = new Worker('bramblejoy_report_worker.js');
      } catch (error) {
        reject(new Error(tr('The report needs the page from its site, not from a file.')));
        return;
      }
      worker.onmessage = (message) => {
        worker.terminate();
        resolve(message.data);
      };
      worker.onerror = (event) => {
        worker.terminate();
        reject(new Error(event.message || tr('The report could not be made.')));
      };
      worker.postMessage({
        disk: disk.slice().buffer, recordings: recordings(), names: false,
        language: BramblejoyText.code,
      });
    });
  }

  // The report over the page, with its figures to save and a way back.
  function showReport(made) {
    const old = document.getElementById('diary-report');
    if (old) old.remove();
    const box = document.createElement('div');
    box.id = 'diary-report';
    box.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
      'background:#fff;color:#222';
    const bar = document.createElement('div');
    bar.style.cssText = 'display:flex;gap:1rem;padding:0.3rem 1rem;background:#eee';
    const save = document.createElement('a');
    save.id = 'save-figures';
    save.textContent = tr('Save figures');
    save.download = 'bramblejoy-figures.json';
    save.href = URL.createObjectURL(new Blob([made.json], { type: 'application/json' }));
    const close = button('close-report', tr('Close'), tr('Back to the program'), () => {
      URL.revokeObjectURL(save.href);
      box.remove();
    });
    bar.append(save, close);
    const frame = document.createElement('iframe');
    frame.id = 'diary-report-page';
    frame.sandbox = '';
    frame.style.cssText = 'flex:1;border:0;width:100%';
    frame.srcdoc = made.page;
    box.append(bar, frame);
    document.body.appendChild(box);
  }

  function say(text) {
    const message = document.getElementById('message');
    if (message) message.textContent = text;
  }

  function addButtons() {
    const bar = document.getElementById('bar') || document.body;
    bar.appendChild(button('save-recordings', tr('Save recordings'),
      tr('Download the recordings of the sessions kept in this browser, for bramblejoy --report'),
      () => { for (const r of recordings()) download(r.file, r.text, 'text/plain'); }));
    bar.appendChild(button('forget-recordings', tr('Forget'),
      tr('Delete the recordings kept in this browser'), () => {
        if (confirm(tr('Delete every recording of play kept in this browser?'))) forget();
      }));
    bar.appendChild(button('diary-report-button', tr('Report'),
      tr('What was played, from the recordings kept in this browser'), () => {
        say(tr('Making the report...'));
        report().then((made) => {
          say('');
          showReport(made);
        }, (error) => say(error.message));
      }));
  }

  if (asked) {
    window.addEventListener('pagehide', keep);
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) {
        if (hiddenAt === null) hiddenAt = performance.now();
      } else if (hiddenAt !== null) {
        lastWall += performance.now() - hiddenAt;
        hiddenAt = null;
      }
      keep();
    });
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', addButtons);
    } else {
      addButtons();
    }
  }

  return { asked, line, recordings, download, button, forget, report };
})();
