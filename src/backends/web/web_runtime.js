// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the browser backend (page_bridge.h is the program's):
// keydowns and taps on the on-screen keyboard queued for the program,
// frames drawn at animation frames, the speaker's samples played through
// Web Audio, the trace hook and the recording of the keys. The page
// (index.html) gives Module.canvas and may give Module.showMessage(text)
// and Module.fullScreenElement (what Full screen shows; else the canvas's
// box).

var BramblejoyWeb = (function () {
  'use strict';

  const params = new URLSearchParams(location.search);
  const kWidth = 320;
  const kHeight = 200;
  // Keys wait here until the program looks; a stalled program loses the
  // oldest beyond this, as the PC's own buffer would.
  const kKeyQueueLimit = 64;

  const web = {
    speed: Number(params.get('speed') || 1),
    traceAsked: params.has('trace'),
    recordAsked: params.has('record'),
    keysTaken: 0,
  };

  // --- Keys ---------------------------------------------------------------
  const keys = [];

  function fullScreen() {
    const element = Module.fullScreenElement || Module.canvas.parentElement || Module.canvas;
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (element.requestFullscreen) {
      element.requestFullscreen().catch(function () {});
    }
  }
  web.fullScreen = fullScreen;

  window.addEventListener('keydown', function (event) {
    sound.start();  // a key is the gesture that lets the page sound
    if (event.code === 'F11') return;  // the browser's own full screen
    if (event.code === 'F12') return;  // the browser's tools
    // Ctrl and Cmd shortcuts stay the browser's; Ctrl with Alt is AltGr.
    if (event.metaKey || (event.ctrlKey && !event.altKey)) {
      if (!event.metaKey) queueKey(event);
      return;
    }
    event.preventDefault();
    if (event.altKey && !event.ctrlKey && (event.code === 'Enter' || event.code === 'NumpadEnter')) {
      if (!event.repeat) fullScreen();
      return;
    }
    queueKey(event);
  }, true);
  window.addEventListener('pointerdown', function () { sound.start(); }, true);

  // The keyboard's layout, where the browser tells it (its layout map:
  // what each key types without Shift), so that the program judges the
  // layout as a whole, as the window does: learnt at the start and again
  // whenever the page gets the focus back (the layout may have changed
  // meanwhile). Without a map each key is judged by what it typed.
  const kLetterCodes = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'.split('').map((l) => 'Key' + l);
  let layout = null;  // {map, letters}

  function learnLayout() {
    if (!navigator.keyboard || !navigator.keyboard.getLayoutMap) return;
    navigator.keyboard.getLayoutMap().then(function (map) {
      const letters = kLetterCodes.map((code) => [...(map.get(code) || ' ')][0]).join('');
      layout = { map: map, letters: letters };
    }, function () { layout = null; });
  }
  learnLayout();
  window.addEventListener('focus', learnLayout);

  function queueKey(event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    keys.push({
      code: event.code || '',
      key: event.key || '',
      // One character: Arabic's B puts two there (lam-alef).
      base: layout ? [...(layout.map.get(event.code) || '')].slice(0, 1).join('') : '',
      letters: layout ? layout.letters : '',
      flags: (event.ctrlKey || altGraph ? 1 : 0) | (event.altKey || altGraph ? 2 : 0) |
             (event.shiftKey ? 4 : 0) | (event.repeat ? 8 : 0) | (layout ? 32 : 0),
    });
    if (keys.length > kKeyQueueLimit) keys.shift();
    wakeProgram();
  }

  // A tap on the on-screen keyboard: the key by its key-script name.
  web.tapKey = function (name) {
    sound.start();  // a tap is a gesture too
    keys.push({ code: name, key: '', base: '', letters: '', flags: 16 });
    if (keys.length > kKeyQueueLimit) keys.shift();
    wakeProgram();
  };

  web.takeKey = function (code, key, base, letters, size) {
    const next = keys.shift();
    if (!next) return -1;
    ++web.keysTaken;
    stringToUTF8(next.code, code, size);
    stringToUTF8(next.key, key, size);
    stringToUTF8(next.base, base, size);
    stringToUTF8(next.letters, letters, size);
    return next.flags;
  };

  // --- The program's waits ------------------------------------------------
  // The program sleeps until its next thing to show or sound, or until a
  // key comes: one timer per wait, none while it runs.
  let endWait = null;

  function wakeProgram() {
    if (endWait) endWait();
  }

  web.waitForInput = function (ms) {
    if (keys.length > 0) return Promise.resolve();
    return new Promise(function (resolve) {
      const timer = setTimeout(done, Math.max(0, ms));
      function done() {
        clearTimeout(timer);
        endWait = null;
        resolve();
      }
      endWait = done;
    });
  };

  // --- The screen ---------------------------------------------------------
  let context = null;
  let picture = null;
  let framePending = false;

  function drawFrame() {
    framePending = false;
    context.putImageData(picture, 0, 0);
  }

  web.postFrame = function (rgba) {
    if (!context) {
      // Desynchronized: the frame goes to the screen without waiting for
      // the page's next composited frame, which costs the main thread less
      // for a picture that changes once a second.
      context = Module.canvas.getContext('2d', { alpha: false, desynchronized: true });
      picture = context.createImageData(kWidth, kHeight);
    }
    picture.data.set(HEAPU8.subarray(rgba, rgba + kWidth * kHeight * 4));
    if (!framePending) {
      framePending = true;
      requestAnimationFrame(drawFrame);
    }
  };

  // --- Sound --------------------------------------------------------------
  // A queue of samples between the program and the sound output: it plays
  // once it holds `prefill` samples, goes back to waiting when it runs dry,
  // and drops the oldest beyond `limit`, so the delay stays short and
  // steady. Its source also runs inside the audio worklet.
  class SampleQueue {
    constructor(rate) {
      this.chunks = [];
      this.offset = 0;
      this.queued = 0;
      this.prefill = Math.round(rate * 0.06);
      this.limit = Math.round(rate * 0.25);
      this.waiting = true;
    }
    push(samples) {
      this.chunks.push(samples);
      this.queued += samples.length;
      while (this.queued > this.limit && this.chunks.length > 1) {
        this.queued -= this.chunks.shift().length - this.offset;
        this.offset = 0;
      }
    }
    pull(out) {
      if (this.waiting && this.queued < this.prefill) {
        out.fill(0);
        return;
      }
      this.waiting = false;
      let done = 0;
      while (done < out.length && this.chunks.length > 0) {
        const chunk = this.chunks[0];
        const n = Math.min(out.length - done, chunk.length - this.offset);
        out.set(chunk.subarray(this.offset, this.offset + n), done);
        done += n;
        this.offset += n;
        this.queued -= n;
        if (this.offset === chunk.length) {
          this.chunks.shift();
          this.offset = 0;
        }
      }
      if (done < out.length) {
        out.fill(0, done);
        this.waiting = true;
      }
    }
  }

  const kWorkletSource = SampleQueue.toString() + `
    class SpeakerOutput extends AudioWorkletProcessor {
      constructor() {
        super();
        this.queue = new SampleQueue(sampleRate);
        this.port.onmessage = (event) => this.queue.push(event.data);
      }
      process(inputs, outputs) {
        this.queue.pull(outputs[0][0]);
        return true;
      }
    }
    registerProcessor('bramblejoy-speaker', SpeakerOutput);`;

  function startScriptProcessor(audio) {
    const queue = new SampleQueue(audio.sampleRate);
    const node = audio.createScriptProcessor(2048, 0, 1);
    node.onaudioprocess = function (event) {
      queue.pull(event.outputBuffer.getChannelData(0));
    };
    node.connect(audio.destination);
    sound.deliver = function (samples) { queue.push(samples); };
    sound.output = 'script processor';
  }

  // The program renders from the first key on; until the output is ready
  // and running, only the latest samples are kept, so the first key's own
  // note still sounds and the delay does not grow.
  const kKeptSeconds = 0.06;
  const sound = {
    context: null,
    deliver: null,  // takes a Float32Array of samples once the output is ready
    kept: [],
    keptSamples: 0,
    sent: 0,
    peak: 0,  // the loudest sample so far
    output: 'none',  // then 'audio worklet' or 'script processor'
    resting: false,  // suspended for a silence, not by the browser
    muted: false,  // the page's mute: silence goes out instead of the samples
    onStarted: null,  // called once the output runs
    start: function () {
      if (sound.context) {
        if (sound.context.state === 'suspended') sound.context.resume();
        return;
      }
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      const audio = new AudioContextClass();
      sound.context = audio;
      audio.addEventListener('statechange', function () {
        if (audio.state === 'running' && sound.onStarted) sound.onStarted();
      });
      // Pages served from a plain http address have no audio worklets, and
      // a page opened from a file cannot load one.
      if (audio.audioWorklet && window.AudioWorkletNode && location.protocol !== 'file:') {
        const url = URL.createObjectURL(new Blob([kWorkletSource], { type: 'text/javascript' }));
        audio.audioWorklet.addModule(url).then(function () {
          const node = new AudioWorkletNode(audio, 'bramblejoy-speaker', {
            numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [1],
          });
          node.connect(audio.destination);
          sound.deliver = function (samples) { node.port.postMessage(samples, [samples.buffer]); };
          sound.output = 'audio worklet';
        }).catch(function () {
          startScriptProcessor(audio);
        });
      } else {
        startScriptProcessor(audio);
      }
      audio.resume();
    },
    rate: function () {
      return sound.context ? sound.context.sampleRate : 0;
    },
    play: function (samples, count) {
      restWhenSilent();
      const levels = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
      if (sound.muted) levels.fill(0);
      for (let i = 0; i < count; ++i) sound.peak = Math.max(sound.peak, Math.abs(levels[i]));
      sound.sent += count;
      sound.kept.push(levels);
      sound.keptSamples += count;
      if (sound.deliver && sound.context.state === 'running') {
        for (const chunk of sound.kept) sound.deliver(chunk);
        sound.kept = [];
        sound.keptSamples = 0;
        return;
      }
      const keep = Math.round(sound.context.sampleRate * kKeptSeconds);
      while (sound.keptSamples - sound.kept[0].length >= keep) {
        sound.keptSamples -= sound.kept.shift().length;
      }
    },
  };
  web.sound = sound;

  // The program sends no samples while the speaker is silent; a second
  // after the last ones the output is suspended, so that its audio thread
  // rests too, and the next samples start it again.
  const kRestAfterMs = 1000;
  let lastSamplesAt = 0;
  let restTimer = null;

  function restWhenSilent() {
    lastSamplesAt = performance.now();
    const context = sound.context;
    if (context && context.state === 'suspended' && sound.resting) {
      sound.resting = false;
      context.resume();
    }
    if (restTimer === null) restTimer = setTimeout(restIfSilent, kRestAfterMs);
  }

  function restIfSilent() {
    restTimer = null;
    const quietFor = performance.now() - lastSamplesAt;
    if (quietFor < kRestAfterMs) {
      restTimer = setTimeout(restIfSilent, kRestAfterMs - quietFor);
      return;
    }
    if (sound.context && sound.context.state === 'running') {
      sound.resting = true;
      sound.context.suspend();
    }
  }

  // --- The program's events ----------------------------------------------
  // The page's scripts follow what the program does (page_events.h says
  // which kinds): web.listen(fn) calls fn with each event object.
  const eventListeners = [];
  web.listen = function (listener) { eventListeners.push(listener); };
  web.programEvent = function (event) {
    for (const listener of eventListeners) listener(event);
  };

  // --- Trace hook ---------------------------------------------------------
  if (web.traceAsked) window.bramblejoyTrace = [];
  web.traceLine = function (line) { window.bramblejoyTrace.push(JSON.parse(line)); };

  // --- Recording (?record) --------------------------------------------------
  // The program hands over every line of its key script; the link saves
  // them as a file that the headless runner replays.
  const recording = [];
  web.recordLine = function (line) {
    if (web.recordAsked) recording.push(line);
    if (typeof BramblejoyDiary !== 'undefined') BramblejoyDiary.line(line);
  };
  // A recording is made for ?record and for the diary (page_diary.js).
  web.recordingAsked = web.recordAsked ||
    (typeof BramblejoyDiary !== 'undefined' && BramblejoyDiary.asked);
  window.bramblejoyRecording = function () { return recording.join('\n') + '\n'; };

  function addSaveRecordingLink() {
    const link = document.createElement('a');
    link.id = 'save-recording';
    link.textContent = tr('Save recording');
    link.download = 'bramblejoy-session.keys';
    link.href = '#';
    link.style.color = 'inherit';
    link.addEventListener('click', function () {
      if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(
        new Blob([window.bramblejoyRecording()], { type: 'text/plain' }));
      link.blur();  // so that keys go to the program, not the link
    });
    const bar = document.getElementById('bar') || document.body;
    bar.appendChild(link);
  }
  if (web.recordAsked) {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', addSaveRecordingLink);
    } else {
      addSaveRecordingLink();
    }
  }

  // What the page's sound is doing, for a look from the console or a test.
  window.bramblejoySound = function () {
    return {
      state: sound.context ? sound.context.state : 'not started',
      rate: sound.context ? sound.context.sampleRate : 0,
      samplesSent: sound.sent,
      peak: sound.peak,
      output: sound.output,
      resting: sound.resting,  // suspended for a silence after sounding
    };
  };

  return web;
})();
