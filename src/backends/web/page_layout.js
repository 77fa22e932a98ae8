// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture and the on-screen keys go. The keys come in groups
// that keep a keyboard's shape (the letters in their rows, the arrows as
// an inverted T, the digit row), set side by side with a key's width
// between them, in bands from the top; Return stands at least a key's
// width from every letter key, so that a stray tap never leaves a
// lesson. The keys go under the picture or beside it, whichever leaves
// the picture larger with every letter row whole; only where no whole
// letter row fits (a phone held upright) do the rows split at the
// keyboard's middle, the right hand's half under the left's. The keys are
// square, at least kMinKey CSS pixels (a child's fingertip), and as large
// as the room the picture leaves lets them be; nothing scrolls.

var BramblejoyLayout = (function () {
  'use strict';

  const kMinKey = 44;
  const kMaxKey = 88;
  const kGap = 8;  // between keys, and around the panel
  // Beside the keys, the picture keeps at least this width; under them,
  // this height.
  const kLeastPicture = 160;
  const kLeastPictureHeight = 120;

  // A group is { shapes, letters, apart }: its shapes from the widest to
  // the narrowest, each a list of rows of keys ({ name, units }, or null
  // for a blank key's width); `letters` when it holds letter keys, whose
  // rows are split in any shape but the first; `apart` for Return.
  // arrange() places the groups in bands at most `across` keys wide; the
  // keys' places and sizes in key units, the whole's width and height, how
  // many letter groups are split and how far the groups are from their
  // first shapes. Null when some group fits no shape.
  function arrange(groups, across) {
    const bands = [];
    let band = null;
    let split = 0;
    let bent = 0;
    let apart = null;
    for (const group of groups) {
      const shape = group.shapes.find((rows) => shapeWidth(rows) <= across);
      if (!shape) return null;
      if (group.letters && shape !== group.shapes[0]) split += 1;
      bent += group.shapes.indexOf(shape);
      const placed = { rows: shape, width: shapeWidth(shape), height: shape.length };
      if (group.apart) {
        apart = placed;  // placed once the rest is
      } else if (band && band.width + 1 + placed.width <= across) {
        placed.x = band.width + 1;
        band.width += 1 + placed.width;
        band.groups.push(placed);
      } else {
        placed.x = 0;
        band = { width: placed.width, groups: [placed] };
        bands.push(band);
      }
    }
    let height = 0;
    for (const b of bands) {
      const tallest = Math.max(...b.groups.map((g) => g.height));
      for (const g of b.groups) g.y = height + Math.floor((tallest - g.height) / 2);
      height += tallest;
    }
    let width = Math.max(...bands.map((b) => b.width));
    const all = bands.flatMap((b) => b.groups);
    if (apart) {
      height = placeApart(apart, all, band, width, height, across);
      width = Math.max(width, apart.x + apart.width);
      all.push(apart);
    }
    return { keys: all.flatMap(keysOf), width: width, height: height, split: split, bent: bent };
  }

  // Places Return a key's width from every letter key: at the end of the
  // last band if there is room, else at the lowest free place, the
  // rightmost on its line, else under the rest at its right, on the next
  // line if that is far enough, else on the one after it. The whole's
  // height with it.
  function placeApart(apart, rest, last, width, height, across) {
    const taken = rest.flatMap(keysOf);
    const free = (x, y) => taken.every((k) => k.y !== y || k.x >= x + apart.width ||
                                               k.x + k.units <= x);
    const places = [];
    if (last && last.width + 1 + apart.width <= across) {
      const top = Math.min(...last.groups.map((g) => g.y));
      const tallest = Math.max(...last.groups.map((g) => g.y + g.height)) - top;
      places.push([last.width + 1, top + Math.floor((tallest - apart.height) / 2)]);
    }
    for (let y = height - 1; y >= 0; --y) {
      for (let x = width - apart.width; x >= 0; --x) if (free(x, y)) places.push([x, y]);
    }
    const right = Math.max(0, width - apart.width);
    places.push([right, height]);
    for (const [x, y] of places) {
      apart.x = x;
      apart.y = y;
      if (standsApart(apart, rest)) return Math.max(height, y + apart.height);
    }
    apart.x = right;
    apart.y = height + 1;
    return height + 1 + apart.height;
  }

  function shapeWidth(rows) {
    return Math.max(...rows.map((row) => row.reduce((w, key) => w + (key ? key.units : 1), 0)));
  }

  // The keys of a placed group, in key units from the whole's corner.
  function keysOf(group) {
    const keys = [];
    group.rows.forEach((row, r) => {
      let x = group.x;
      for (const key of row) {
        if (key) keys.push({ name: key.name, x: x, y: group.y + r, units: key.units });
        x += key ? key.units : 1;
      }
    });
    return keys;
  }

  const isLetter = (name) => /^[a-z]$/.test(name);

  // Whether `group` is at least a key's width from every letter key of
  // the `others`.
  function standsApart(group, others) {
    const mine = keysOf(group);
    return others.flatMap(keysOf).filter((k) => isLetter(k.name))
      .every((letter) => mine.every((k) => {
        const across = Math.max(k.x - (letter.x + letter.units), letter.x - (k.x + k.units));
        const down = Math.max(k.y - (letter.y + 1), letter.y - (k.y + 1));
        return Math.max(across, down) >= 1;
      }));
  }

  // CSS pixels that `units` keys of `size` take, gaps between them and the
  // panel's margins included; and how many keys fit in `pixels`.
  const pixels = (units, size) => units * (size + kGap) - kGap + 2 * kGap;
  const keysIn = (pixels, size) => Math.floor((pixels - 2 * kGap + kGap) / (size + kGap));

  // The plan for a box of width x height CSS pixels at `ratio` device
  // pixels per CSS pixel: whether the keys go beside the picture, the key
  // size, the panel's size (its width beside, its height under) and the
  // keys' places. `fit(width, height, ratio)` gives the picture's size in
  // a box.
  function plan(width, height, ratio, groups, fit) {
    const candidates = [];
    const under = arrange(groups, keysIn(width, kMinKey));
    if (under) {
      const room = Math.min(pixels(under.height, kMinKey), height);
      candidates.push({ beside: false, keys: under, picture: fit(width, height - room, ratio),
                        fits: room <= height - kLeastPictureHeight });
    }
    let widest = 0;
    for (let across = 1; pixels(across, kMinKey) <= width - kLeastPicture; ++across) {
      const beside = arrange(groups, across);
      if (!beside || beside.width <= widest) continue;
      widest = beside.width;
      const room = pixels(beside.width, kMinKey);
      candidates.push({ beside: true, keys: beside, picture: fit(width - room, height, ratio),
                        fits: pixels(beside.height, kMinKey) <= height });
    }
    if (candidates.length === 0) return null;
    const area = (c) => c.picture.width * c.picture.height;
    const better = (a, b) => {
      if (a.fits !== b.fits) return a.fits;
      if (a.keys.split !== b.keys.split) return a.keys.split < b.keys.split;
      if (Math.abs(area(a) - area(b)) > 0.5) return area(a) > area(b);
      return a.keys.bent < b.keys.bent;
    };
    const best = candidates.reduce((a, b) => (better(b, a) ? b : a));
    const panel = best.beside ? width - Math.ceil(best.picture.width)
                              : height - Math.ceil(best.picture.height);
    // The largest keys that keep the shapes in the room left.
    let size = kMinKey;
    let keys = best.keys;
    for (let s = kMaxKey; s > kMinKey; --s) {
      const a = arrange(groups, keysIn(best.beside ? panel : width, s));
      if (!a || a.split > best.keys.split || a.bent > best.keys.bent) continue;
      if (pixels(a.height, s) <= (best.beside ? height : panel) &&
          pixels(a.width, s) <= (best.beside ? panel : width)) {
        size = s;
        keys = a;
        break;
      }
    }
    return { beside: best.beside, key: size, panel: panel, keys: keys };
  }

  // Lays out `main` (holding the picture's box and `panel`, whose keys are
  // buttons with data-key) for `groups`, or the picture alone while the
  // panel is hidden.
  function apply(main, panel, groups) {
    if (panel.hidden) {
      main.classList.remove('beside');
      return;
    }
    const box = main.getBoundingClientRect();
    const p = plan(box.width, box.height, window.devicePixelRatio || 1, groups,
                   BramblejoyScale.fit);
    if (!p) return;
    main.classList.toggle('beside', p.beside);
    panel.style.setProperty('--key', p.key + 'px');
    panel.style.width = p.beside ? p.panel + 'px' : '';
    panel.style.height = p.beside ? '' : p.panel + 'px';
    // The keys in the middle of the panel.
    const across = p.beside ? p.panel : box.width;
    const down = p.beside ? box.height : p.panel;
    const left = Math.floor((across - pixels(p.keys.width, p.key)) / 2) + kGap;
    const top = Math.floor((down - pixels(p.keys.height, p.key)) / 2) + kGap;
    const unit = p.key + kGap;
    for (const key of p.keys.keys) {
      const button = panel.querySelector(`button[data-key="${key.name}"]`);
      if (!button) continue;
      button.style.left = left + key.x * unit + 'px';
      button.style.top = top + key.y * unit + 'px';
      button.style.width = key.units * unit - kGap + 'px';
      button.style.height = p.key + 'px';
    }
  }

  return { plan: plan, apply: apply, arrange: arrange, kMinKey: kMinKey };
})();
