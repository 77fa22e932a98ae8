// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' strip in the page's bar under the picture ("Sound off", the
// Level or that a demonstration plays, the minutes a session has left)
// and the break card when a session's time is up: the program's side
// (page_strip.cpp) puts the card's picture on the canvas, and this puts
// the grown-up's line over the foot of it, fitted to its size. The
// program's side tells what to show; ?status=off hides the strip and
// ?session-minutes=N sets a limit.
'use strict';

var BramblejoyStrip = (function() {
  const params = new URLSearchParams(location.search);
  const minutes = Number(params.get('session-minutes'));
  // The rows at the foot of the card's picture left dark for the line,
  // of its 200.
  const kTextRows = 36;
  let strip = null;
  let card = null;
  let line = null;

  function Elements() {
    if (strip) return;
    const bar = document.getElementById('bar');
    strip = document.createElement('span');
    strip.id = 'strip';
    strip.style.cssText = 'flex: none; color: #ddd; white-space: nowrap;';
    if (params.get('status') === 'off') strip.style.display = 'none';
    bar.insertBefore(strip, bar.firstChild);
    card = document.createElement('div');
    card.id = 'break-card';
    card.style.cssText = 'position: absolute; display: none; flex-direction: column; ' +
        'justify-content: flex-end; pointer-events: auto;';
    line = document.createElement('div');
    line.id = 'break-line';
    line.style.cssText = 'box-sizing: border-box; display: flex; align-items: center; ' +
        'justify-content: center; background: #000; color: #fff; text-align: center; ' +
        'overflow: hidden; overflow-wrap: break-word; padding: 0 2%; ' +
        'font-family: system-ui, sans-serif; font-weight: bold; line-height: 1.2;';
    line.textContent = tr('Time for a break. Grown-ups: reloading the page starts a new session.');
    card.appendChild(line);
    document.getElementById('screen').appendChild(card);
    addEventListener('resize', Fit);
  }

  // Lays the card over the canvas and makes the line as large as fits
  // the foot of the picture, wrapped, never cut.
  function Fit() {
    if (!card || card.style.display === 'none') return;
    const canvas = document.getElementById('canvas');
    const screen = document.getElementById('screen').getBoundingClientRect();
    const frame = canvas.getBoundingClientRect();
    Object.assign(card.style, {
      left: (frame.left - screen.left) + 'px', top: (frame.top - screen.top) + 'px',
      width: frame.width + 'px', height: frame.height + 'px',
    });
    const band = frame.height * kTextRows / 200;
    line.style.height = band + 'px';
    let size = Math.max(6, Math.floor(band / 2.6));
    line.style.fontSize = size + 'px';
    while (size > 6 && (line.scrollHeight > line.clientHeight + 1 ||
                        line.scrollWidth > line.clientWidth + 1)) {
      line.style.fontSize = --size + 'px';
    }
  }

  return {
    // Minutes of play before the break card; 0: no limit.
    sessionMinutes: Number.isFinite(minutes) && minutes > 0 ? Math.min(minutes, 1440) : 0,
    // minutesLeft < 0: no limit (or the break has come).
    show(soundOff, level, minutesLeft, onBreak, demo) {
      Elements();
      const parts = [demo ? tr('Demonstration: any key gives the menu back')
                          : tr('Level') + ' ' + level];
      if (soundOff) parts.push(tr('Sound off'));
      if (minutesLeft >= 0) parts.push(trn('%d min left', '%d min left', minutesLeft, minutesLeft));
      strip.textContent = parts.join(' \u00b7 ');
      strip.dataset.soundOff = soundOff ? 'true' : 'false';
      const was = card.style.display;
      card.style.display = onBreak ? 'flex' : 'none';
      if (onBreak && was === 'none') Fit();
    },
  };
})();
