// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard for tablets and phones: only the keys that the
// activity on the screen takes (following the program's activity events),
// so that there are few and they are large, and an "All keys" switch for
// an adult. The letters come in the rows of the family's keyboard:
// QWERTY, AZERTY or QWERTZ, from the browser's language or from
// ?keyboard=qwerty|azerty|qwertz. Each key is a <button data-key="NAME">
// with the name a key script gives that key; a tap hands the name to the
// program (BramblejoyWeb.tapKey), which types it through the same key
// table as the headless runner. It shows by itself on a device whose only
// pointer is a finger, and the "Keyboard" button shows or hides it
// anywhere.

var BramblejoyKeyboard = (function () {
  'use strict';

  const kLetterRows = {
    qwerty: ['qwertyuiop', 'asdfghjkl', 'zxcvbnm'],
    azerty: ['azertyuiop', 'qsdfghjklm', 'wxcvbn'],
    qwertz: ['qwertzuiop', 'asdfghjkl', 'yxcvbnm'],
  };
  const kLabels = {
    backspace: '\u232b', return: '\u23ce', space: tr('Space'),
    left: '\u25c0', up: '\u25b2', down: '\u25bc', right: '\u25b6',
  };
  // What a screen reader says for the keys drawn as symbols.
  const kSpoken = {
    backspace: tr('Backspace'), return: tr('Return'), left: tr('Left'), up: tr('Up'),
    down: tr('Down'), right: tr('Right'),
  };
  const kWide = { space: 2 };  // in key widths
  const kArrows = ['left', 'up', 'down', 'right'];
  const kDigits = '1234567890'.split('');

  // The layout the address asks for, else the one of the browser's
  // language (French: AZERTY, German and its neighbours: QWERTZ).
  function chooseLayout() {
    const asked = new URLSearchParams(location.search).get('keyboard');
    if (asked && Object.hasOwn(kLetterRows, asked)) return asked;
    const language = ((navigator.languages && navigator.languages[0]) || navigator.language || '')
      .toLowerCase();
    if (language === 'fr-ch') return 'qwertz';
    if (/^fr(-|$)/.test(language) && language !== 'fr-ca') return 'azerty';
    if (/^(de|cs|sk|hu|sl|hr)(-|$)/.test(language)) return 'qwertz';
    return 'qwerty';
  }

  // The rows of keys of each screen, by the names a key script gives them.
  function keySets(layout) {
    const letters = kLetterRows[layout].map((row) => row.split(''));
    const withReturn = letters.slice(0, -1).concat([letters[letters.length - 1].concat('return')]);
    return {
      menu: [kDigits.slice(0, 9), ['s', 'space', 'return'], kArrows],
      draw: [kArrows.concat('space'), ['c', 'f', 'e', 'z'], kDigits, ['return']],
      names: letters.concat([['backspace', 'space', 'return']]),
      match: [['1', '2', '3', 'return']],
      letters: withReturn,
      numbers: [kDigits.concat('return')],
      prompt: [['space']],
      all: [kDigits.concat('backspace')].concat(withReturn, [kArrows.concat('space')]),
    };
  }

  // The keys of each activity, in the order of the program's activities.
  const kActivitySets = ['draw', 'names', 'match', 'letters', 'letters', 'numbers', 'numbers',
                         'numbers'];

  function makeKey(name) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;  // Space and Return from a real keyboard stay the program's
    button.dataset.key = name;
    button.textContent = kLabels[name] || name.toUpperCase();
    if (kSpoken[name]) button.setAttribute('aria-label', kSpoken[name]);
    if (name.length > 1) button.classList.add('wide', name);
    if (kWide[name]) button.style.setProperty('--units', kWide[name]);
    return button;
  }

  function onlyTouch() {
    return window.matchMedia('(any-pointer: coarse)').matches &&
           !window.matchMedia('(any-pointer: fine)').matches;
  }

  // Builds the keyboard into `panel` beside or under the picture in
  // `main`; `toggle` is the button that shows or hides it.
  function start(main, panel, toggle) {
    const sets = keySets(chooseLayout());
    let screen = 'menu';  // the program's screen: a key of `sets`
    let beforePrompt = 'menu';
    let everyKey = false;

    const allKeys = document.createElement('button');
    allKeys.type = 'button';
    allKeys.id = 'all-keys';
    allKeys.textContent = tr('All keys');
    allKeys.title = tr('Every key, not only the ones this activity needs');
    toggle.insertAdjacentElement('afterend', allKeys);

    function rows() { return sets[everyKey ? 'all' : screen]; }

    function layOut() {
      const units = rows().map((row) => row.map((name) => kWide[name] || 1));
      BramblejoyLayout.apply(main, panel, units);
    }

    function build() {
      panel.textContent = '';
      panel.dataset.keys = everyKey ? 'all' : screen;
      for (const row of rows()) {
        const line = document.createElement('div');
        line.className = 'keys';
        for (const name of row) line.appendChild(makeKey(name));
        panel.appendChild(line);
      }
      layOut();
    }

    function show(shown) {
      panel.hidden = !shown;
      allKeys.hidden = !shown;
      toggle.setAttribute('aria-pressed', shown ? 'true' : 'false');
      layOut();
    }

    function follow(next) {
      if (next === screen) return;
      screen = next;
      build();
    }

    BramblejoyWeb.listen(function (event) {
      if (event.ev === 'activity') {
        follow(event.enter ? kActivitySets[event.id] || 'menu' : 'menu');
      } else if (event.ev === 'menu') {
        follow('menu');
      } else if (event.ev === 'prompt') {
        if (screen !== 'prompt') beforePrompt = screen;
        follow('prompt');
      } else if (event.ev === 'read' && event.ok && screen === 'prompt') {
        follow(beforePrompt);
      }
    });

    // The key goes at the touch itself, not at the click after it: quick
    // taps by small fingers all count, and nothing is selected or zoomed.
    panel.addEventListener('pointerdown', function (event) {
      const button = event.target.closest('button[data-key]');
      if (!button) return;
      event.preventDefault();
      BramblejoyWeb.tapKey(button.dataset.key);
    });
    panel.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    toggle.addEventListener('click', function (event) {
      event.currentTarget.blur();  // so that Space goes to the program, not the button
      show(panel.hidden);
    });
    allKeys.addEventListener('click', function (event) {
      event.currentTarget.blur();
      everyKey = !everyKey;
      allKeys.setAttribute('aria-pressed', everyKey ? 'true' : 'false');
      build();
    });
    allKeys.setAttribute('aria-pressed', 'false');
    if (window.ResizeObserver) new ResizeObserver(layOut).observe(main);
    window.addEventListener('resize', layOut);
    build();
    show(onlyTouch());
  }

  return { start: start, chooseLayout: chooseLayout };
})();
