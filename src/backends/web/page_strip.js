// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' strip in the page's bar under the picture ("Sound off", the
// Level, the minutes a session has left) and the break card that covers
// the picture when a session's time is up. The program's side
// (page_strip.cpp) tells what to show; ?status=off hides the strip and
// ?session-minutes=N sets a limit.
'use strict';

var BramblejoyStrip = (function() {
  const params = new URLSearchParams(location.search);
  const minutes = Number(params.get('session-minutes'));
  let strip = null;
  let card = null;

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
    card.style.cssText = 'position: absolute; inset: 0; display: none; align-items: center; ' +
        'justify-content: center; background: #1e3a2a; color: #f0f0e0; ' +
        'font: bold clamp(1.5rem, 7vmin, 4rem) system-ui, sans-serif; text-align: center;';
    card.textContent = tr('Time for a break');
    document.getElementById('screen').appendChild(card);
  }

  return {
    // Minutes of play before the break card; 0: no limit.
    sessionMinutes: Number.isFinite(minutes) && minutes > 0 ? Math.min(minutes, 1440) : 0,
    // minutesLeft < 0: no limit.
    show(soundOff, level, minutesLeft, onBreak) {
      Elements();
      const parts = [tr('Level') + ' ' + level];
      if (soundOff) parts.push(tr('Sound off'));
      if (minutesLeft >= 0) parts.push(tr('{n} min left').replace('{n}', minutesLeft));
      strip.textContent = parts.join(' \u00b7 ');
      strip.dataset.soundOff = soundOff ? 'true' : 'false';
      card.style.display = onBreak ? 'flex' : 'none';
    },
  };
})();
