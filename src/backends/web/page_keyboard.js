// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard for tablets and phones: big keys under the
// picture, the digits and letters where a real keyboard has them, Space,
// Return, Backspace and the four arrows. Each key is a <button
// data-key="NAME"> with the name a key script gives that key; a tap hands
// the name to the program (BramblejoyWeb.tapKey), which types it through
// the same key table as the headless runner. It shows by itself on a
// device whose only pointer is a finger, and the "Keyboard" button shows
// or hides it anywhere.

var BramblejoyKeyboard = (function () {
  'use strict';

  // Each row: key names, with the label where it is not the name itself.
  const kRows = [
    ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'backspace'],
    ['q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p'],
    ['a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', 'return'],
    ['z', 'x', 'c', 'v', 'b', 'n', 'm'],
    ['left', 'up', 'down', 'right', 'space'],
  ];
  const kLabels = {
    backspace: '\u232b', return: '\u23ce', space: tr('Space'),
    left: '\u25c0', up: '\u25b2', down: '\u25bc', right: '\u25b6',
  };
  // What a screen reader says for the keys drawn as symbols.
  const kSpoken = {
    backspace: tr('Backspace'), return: tr('Return'), left: tr('Left'), up: tr('Up'),
    down: tr('Down'), right: tr('Right'),
  };

  function build(panel) {
    for (const row of kRows) {
      const line = document.createElement('div');
      line.className = 'keys';
      for (const name of row) {
        const button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;  // Space and Return from a real keyboard stay the program's
        button.dataset.key = name;
        button.textContent = kLabels[name] || name.toUpperCase();
        if (kSpoken[name]) button.setAttribute('aria-label', kSpoken[name]);
        if (name.length > 1) button.classList.add('wide', name);
        line.appendChild(button);
      }
      panel.appendChild(line);
    }
    // The key goes at the touch itself, not at the click after it: quick
    // taps by small fingers all count, and nothing is selected or zoomed.
    panel.addEventListener('pointerdown', function (event) {
      const button = event.target.closest('button[data-key]');
      if (!button) return;
      event.preventDefault();
      BramblejoyWeb.tapKey(button.dataset.key);
    });
    panel.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  }

  function onlyTouch() {
    return window.matchMedia('(any-pointer: coarse)').matches &&
           !window.matchMedia('(any-pointer: fine)').matches;
  }

  // Builds the keyboard into `panel`; `toggle` is the button that shows or
  // hides it.
  function start(panel, toggle) {
    build(panel);
    function show(shown) {
      panel.hidden = !shown;
      toggle.setAttribute('aria-pressed', shown ? 'true' : 'false');
    }
    show(onlyTouch());
    toggle.addEventListener('click', function (event) {
      event.currentTarget.blur();  // so that Space goes to the program, not the button
      show(panel.hidden);
    });
  }

  return { start: start };
})();
