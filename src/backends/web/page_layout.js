// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture and the on-screen keys go, by the screen's shape: held
// sideways the keys stand beside the picture, so that it keeps the height;
// upright they fill the width under it. The keys are square, at least
// kMinKey CSS pixels (a child's fingertip) with gaps between, and as large
// as the room left beside or under the picture lets them be; nothing
// scrolls.

var BramblejoyLayout = (function () {
  'use strict';

  const kMinKey = 44;
  const kMaxKey = 88;
  const kGap = 8;  // between keys, and around the panel
  // Held sideways, the keys leave the picture at least this width.
  const kLeastPicture = 160;

  // How many lines `rows` (each a list of key widths in key units) take in
  // a panel `width` CSS pixels wide with keys `size` pixels square; each
  // row starts a line and wraps where the next key does not fit.
  function lineCount(rows, size, width) {
    let lines = 0;
    for (const row of rows) {
      let used = -1;
      for (const units of row) {
        const w = units * size + (units - 1) * kGap;
        if (w > width) return Infinity;
        if (used < 0) {
          used = w;
          lines += 1;
        } else if (used + kGap + w <= width) {
          used += kGap + w;
        } else {
          used = w;
          lines += 1;
        }
      }
    }
    return lines;
  }

  // The panel's height for these keys at `size` in a panel `width` wide.
  function panelHeight(rows, size, width) {
    const lines = lineCount(rows, size, width - 2 * kGap);
    return lines === Infinity ? Infinity : lines * (size + kGap) - kGap + 2 * kGap;
  }

  // The largest key size that fits the panel, or kMinKey when none does.
  function largestKey(rows, width, height) {
    for (let size = kMaxKey; size > kMinKey; --size) {
      if (panelHeight(rows, size, width) <= height) return size;
    }
    return kMinKey;
  }

  // The plan for a box of width x height CSS pixels at `ratio` device
  // pixels per CSS pixel: whether the keys go beside the picture, the
  // key size, and the panel's size (its width beside, its height under).
  // `fit(width, height, ratio)` gives the picture's size in a box.
  function plan(width, height, ratio, rows, fit) {
    const beside = width > height;
    if (beside) {
      // The narrowest panel whose keys fit the height at the smallest size.
      let panel = 2 * kGap + kMinKey;
      while (panel < width - kLeastPicture && panelHeight(rows, kMinKey, panel) > height) {
        panel += kMinKey + kGap;
      }
      const picture = fit(width - panel, height, ratio);
      panel = width - Math.ceil(picture.width);
      return { beside: true, key: largestKey(rows, panel, height), panel: panel };
    }
    // All the keys on a small phone may leave the picture smaller still:
    // an adult's moment, and better than keys over it.
    const least = Math.min(panelHeight(rows, kMinKey, width), height);
    const picture = fit(width, height - least, ratio);
    const panel = height - Math.ceil(picture.height);
    return { beside: false, key: largestKey(rows, width, panel), panel: panel };
  }

  // Lays out `main` (holding the picture's box and `panel`) for `rows`,
  // or the picture alone while the panel is hidden.
  function apply(main, panel, rows) {
    const box = main.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    if (panel.hidden) {
      main.classList.remove('beside');
      return;
    }
    const p = plan(box.width, box.height, ratio, rows, BramblejoyScale.fit);
    main.classList.toggle('beside', p.beside);
    panel.style.setProperty('--key', p.key + 'px');
    panel.style.setProperty('--gap', kGap + 'px');
    panel.style.width = p.beside ? p.panel + 'px' : '';
    panel.style.height = p.beside ? '' : p.panel + 'px';
  }

  return { plan: plan, apply: apply, lineCount: lineCount, kMinKey: kMinKey };
})();
