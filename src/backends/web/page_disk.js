// SPDX-License-Identifier: GPL-3.0-or-later
// The page's disk drive: loads the disk image, from the page itself when
// it carries one (the single offline file) or else from beside the page,
// and keeps it only when it is exactly the disk's size. When it cannot be
// had, the page says why in one sentence a parent can act on; the program
// then shows its insert-disk prompt, and Space there loads it again.

var BramblejoyDisk = (function () {
  'use strict';

  const kImageName = 'bramblejoy.img';
  const kEmbeddedId = 'bramblejoy-disk';  // <script type="application/octet-stream"> holding base64
  // A server that neither answers nor fails is given up on after this.
  const kLoadTimeoutMs = 30000;

  const drive = {
    loads: 0,
    pending: false,
    bytes: null,  // the image of the last load, until the program takes it
    problem: null,  // the sentence of the last load that failed
  };

  function say(text) {
    if (Module.showMessage) Module.showMessage(text);
  }

  // A load that did not give a disk, with its sentence.
  class NoDisk extends Error {}

  // What is wrong with an image of `size` bytes, for the sentences below.
  function wrongSize(size, expected) {
    if (size > expected) {
      return trn('is larger than %d byte', 'is larger than %d bytes', expected, expected);
    }
    return trn('is %1$d byte instead of %2$d', 'is %1$d bytes instead of %2$d', size, size,
      expected);
  }

  function embeddedImage(element, expected) {
    let bytes;
    try {
      const text = atob(element.textContent.replace(/\s+/g, ''));
      bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    } catch (error) {
      throw new NoDisk(tr('The disk image inside this page is damaged: download the page again'));
    }
    if (bytes.length !== expected) {
      // TRANSLATORS: %s is one of the two sizes above (is larger than...).
      throw new NoDisk(tr('The disk image inside this page %s, so it is damaged: download the ' +
                          'page again', wrongSize(bytes.length, expected)));
    }
    if (oneRepeatedByte(bytes)) {
      throw new NoDisk(tr('The disk image inside this page is blank, so it is damaged: ' +
                          'download the page again'));
    }
    return bytes;
  }

  // Every disk the program wrote has its pictures and letters on it; one
  // byte over and over is a blank or wiped file, as the window says too.
  function oneRepeatedByte(bytes) {
    return bytes.length > 0 && bytes.every(function (b) { return b === bytes[0]; });
  }

  function looksLikeWebPage(bytes) {
    const start = new TextDecoder().decode(bytes.subarray(0, 256)).trimStart().toLowerCase();
    return start.startsWith('<!doctype html') || start.startsWith('<html');
  }

  // The body, read no further than one byte past `expected`: a huge answer
  // is refused without being downloaded whole.
  async function readBody(response, expected) {
    if (!response.body) return new Uint8Array(await response.arrayBuffer());  // no stream: no body
    const chunks = [];
    let size = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      if (size > expected) {
        reader.cancel().catch(function () {});
        break;
      }
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  const kFromFile = tr('This page was opened from a file without its disk image: open ' +
                       'bramblejoy-offline.html instead, or put this folder on a web server');

  // A request for the image, given up on after kLoadTimeoutMs. Loading
  // again asks the server, not a cache: it must see a disk put in place
  // since.
  function requestImage(again) {
    const abort = new AbortController();
    const timer = setTimeout(function () { abort.abort(); }, kLoadTimeoutMs);
    const cache = again ? 'no-cache' : 'default';
    return { abort: abort, timer: timer,
             response: fetch(kImageName, { cache: cache, signal: abort.signal }) };
  }
  // The first request goes out as soon as the page runs, while the
  // program compiles.
  let early = null;

  async function fetchedImage(expected, again) {
    if (location.protocol === 'file:') throw new NoDisk(kFromFile);
    const request = early && !again ? early : requestImage(again);
    early = null;
    const abort = request.abort;
    try {
      const response = await request.response;
      if (response.status === 404) {
        throw new NoDisk(tr('The disk image %s is missing on the web server: put it beside ' +
                            'this page, then press Space', kImageName));
      }
      if (!response.ok) {
        // TRANSLATORS: %1$s is the image's file name, %2$d the server's status (404...).
        throw new NoDisk(tr('The web server would not send the disk image %1$s (error %2$d): ' +
                            'press Space to try again', kImageName, response.status));
      }
      const type = response.headers.get('Content-Type') || '';
      const bytes = await readBody(response, expected);
      if (type.includes('text/html') || (bytes.length !== expected && looksLikeWebPage(bytes))) {
        throw new NoDisk(tr('The web server sent a web page instead of the disk image %s: put ' +
                            'the image beside this page, then press Space', kImageName));
      }
      if (bytes.length !== expected) {
        // TRANSLATORS: %1$s is the image's file name, %2$s one of the two sizes above.
        throw new NoDisk(tr('The disk image %1$s %2$s, so it is not this program\'s disk: put ' +
                            'the right one beside this page, then press Space', kImageName,
                            wrongSize(bytes.length, expected)));
      }
      if (oneRepeatedByte(bytes)) {
        throw new NoDisk(tr('The disk image %1$s holds nothing but bytes of %2$d, so it is ' +
                            'blank, not this program\'s disk: put the right one beside this ' +
                            'page, then press Space', kImageName, bytes[0]));
      }
      return bytes;
    } catch (error) {
      if (error instanceof NoDisk) throw error;
      const reason = abort.signal.aborted ? tr('the web server took too long to answer')
                                          : tr('the network may be down');
      // TRANSLATORS: %1$s is the image's file name, %2$s one of the two reasons above.
      throw new NoDisk(tr('The disk image %1$s could not be fetched (%2$s): press Space to try ' +
                          'again', kImageName, reason));
    } finally {
      clearTimeout(request.timer);
    }
  }

  // Starts a load of an image of `expected` bytes; `pending` holds until
  // it is over.
  drive.load = function (expected) {
    if (drive.pending) return;
    drive.pending = true;
    drive.bytes = null;
    const element = document.getElementById(kEmbeddedId);
    const image = element ? Promise.resolve().then(function () {
      return embeddedImage(element, expected);
    }) : fetchedImage(expected, drive.loads > 0);
    ++drive.loads;
    image.then(function (bytes) {
      drive.bytes = bytes;
      drive.image = bytes;  // kept for the diary's report after the program takes it
      if (drive.problem) say(tr('The disk image is loaded.'));
      drive.problem = null;
    }).catch(function (error) {
      drive.problem = error.message + '.';
      say(drive.problem);
      if (!(error instanceof NoDisk)) console.warn(error);
    }).finally(function () {
      drive.pending = false;
    });
  };

  if (!document.getElementById(kEmbeddedId)) {
    // Opened from a file, the site's page cannot even fetch the program:
    // say so before anything else.
    if (location.protocol === 'file:') say(kFromFile + '.');
    else early = requestImage(false);
    // Its failure is said when the program asks for the image, not before.
    if (early) early.response.catch(function () {});
  }

  return drive;
})();
