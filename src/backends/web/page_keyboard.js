// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard for tablets and phones: only the keys that the
// activity on the screen takes (following the program's activity events),
// so that there are few and they are large, and an "All keys" switch for
// an adult. The letters come in the rows of the family's keyboard:
// QWERTY, AZERTY or QWERTZ, from the page's language (?lang=, else the
// browser's) or from ?keyboard=qwerty|azerty|qwertz; page_layout.js sets
// them out in a keyboard's shape. Each key is a <button data-key="NAME">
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
  // Where a keyboard's letter and digit rows split when they do not fit
  // whole: between T and Y, 5 and 6.
  const kMiddle = 5;

  // The letter rows of the keyboard of a language (a tag such as fr-BE):
  // AZERTY in France and Belgium, QWERTZ in Germany and its neighbours and
  // in Switzerland, else QWERTY, as on the keyboards of languages written
  // in other scripts, which print the US letters beside their own.
  function layoutFor(tag) {
    const [language, region] = String(tag).toLowerCase().replace('_', '-').split('-');
    if (region === 'ch') return 'qwertz';
    if (region === 'be') return 'azerty';
    if (language === 'fr') return region === 'ca' ? 'qwerty' : 'azerty';
    if (['de', 'cs', 'sk', 'hu', 'sl', 'hr'].includes(language)) return 'qwertz';
    return 'qwerty';
  }

  // The layout the address asks for, else the one of the page's language
  // (?lang=, else the browser's first).
  function chooseLayout() {
    const query = new URLSearchParams(location.search);
    const asked = query.get('keyboard');
    if (asked && Object.hasOwn(kLetterRows, asked)) return asked;
    return layoutFor(query.get('lang') ||
                     (navigator.languages && navigator.languages[0]) || navigator.language || '');
  }

  // A row of keys by their names; '' leaves a key's width blank.
  const row = (names) => names.map((name) => (name ? { name: name, units: kWide[name] || 1 } : null));
  const group = (...rows) => ({ shapes: [rows.map(row)] });
  const kArrows = group(['', 'up', ''], ['left', 'down', 'right']);
  const kReturn = { shapes: [[row(['return'])]], apart: true };

  // The letter rows whole, else each split at the middle with the right
  // hand's half under the left's.
  function letterGroup(layout) {
    const rows = kLetterRows[layout].map((letters) => letters.split(''));
    const halves = rows.map((r) => r.slice(0, kMiddle)).concat(rows.map((r) => r.slice(kMiddle)));
    return { shapes: [rows.map(row), halves.map(row)], letters: true };
  }

  // The digit row (and what follows it), whole, else in halves, else as a
  // keypad: 7 8 9 on top.
  function digitGroup(keys) {
    const keypad = [keys.slice(6, 9), keys.slice(3, 6), keys.slice(0, 3), keys.slice(9)]
      .filter((r) => r.length > 0);
    return { shapes: [[keys], [keys.slice(0, kMiddle), keys.slice(kMiddle)], keypad].map(
      (rows) => rows.map(row)) };
  }

  // The groups of keys of each screen, by the names a key script gives them.
  function keySets(layout) {
    const digits = '1234567890'.split('');
    const letters = letterGroup(layout);
    return {
      menu: [digitGroup(digits.slice(0, 9)), group(['s', 'space']), kArrows, kReturn],
      draw: [digitGroup(digits), group(['c', 'f', 'e', 'z']), group(['space']), kArrows, kReturn],
      names: [letters, group(['backspace', 'space']), kReturn],
      match: [group(['1', '2', '3']), kReturn],
      letters: [letters, kReturn],
      numbers: [digitGroup(digits), kReturn],
      prompt: [group(['space'])],
      all: [digitGroup(digits.concat('backspace')), letters, kReturn, group(['space']), kArrows],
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

    function groups() { return sets[everyKey ? 'all' : screen]; }

    function layOut() {
      BramblejoyLayout.apply(main, panel, groups());
    }

    function build() {
      panel.textContent = '';
      panel.dataset.keys = everyKey ? 'all' : screen;
      for (const g of groups()) {
        for (const key of g.shapes[0].flat()) if (key) panel.appendChild(makeKey(key.name));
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

  return { start: start, chooseLayout: chooseLayout, layoutFor: layoutFor };
})();
