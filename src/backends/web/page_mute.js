// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own sound switch, beside "Keyboard" and "Full screen": it
// silences the page's output (the program plays on as before, so nothing
// it does changes) and shows which way it stands. The line that says
// sound starts with the first key leaves once sound has started.

var BramblejoyMute = (function () {
  'use strict';

  function start(bar, before, message) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'mute';
    bar.insertBefore(button, before);
    function showState() {
      const muted = BramblejoyWeb.sound.muted;
      button.textContent = muted ? tr('Sound: off') : tr('Sound: on');
      button.title = muted ? tr('Let the page sound again') : tr('Silence the page');
      button.setAttribute('aria-pressed', muted ? 'true' : 'false');
    }
    button.addEventListener('click', function (event) {
      event.currentTarget.blur();  // so that Space goes to the program, not the button
      BramblejoyWeb.sound.muted = !BramblejoyWeb.sound.muted;
      showState();
    });
    showState();
    // The message says how sound starts until it does, unless it has come
    // to say something else since (why the disk did not load).
    const soundLine = message.textContent;
    BramblejoyWeb.sound.onStarted = function () {
      if (message.textContent === soundLine) message.textContent = '';
    };
  }

  return { start: start };
})();
