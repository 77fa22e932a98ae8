// SPDX-License-Identifier: GPL-3.0-or-later
// Taps and clicks on the picture: the program declares the parts of its
// picture that stand for keys where it draws them (a menu line, one of
// Match's rows); a tap on one types that key, through the same path as a
// tap on the on-screen keyboard, and a tap anywhere else does nothing.

var BramblejoyTouch = (function () {
  'use strict';

  const kWidth = 320;
  const kHeight = 200;

  // The areas in force, in the picture's pixels.
  let areas = [];

  // The key name of the area under the picture's pixel (x, y), or null.
  function keyAt(x, y) {
    for (const a of areas) {
      if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) {
        return 'ch=' + a.ch + ' scan=' + a.scan;
      }
    }
    return null;
  }

  // The picture's pixel under a point of the page (CSS pixels), or null
  // off the picture.
  function pictureAt(canvas, clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return null;
    const x = Math.floor((clientX - r.left) * kWidth / r.width);
    const y = Math.floor((clientY - r.top) * kHeight / r.height);
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return null;
    return { x: x, y: y };
  }

  function start(canvas) {
    BramblejoyWeb.listen(function (event) {
      if (event.ev === 'tap_areas_cleared') areas = [];
      if (event.ev === 'tap_area') areas.push(event);
    });
    canvas.addEventListener('pointerdown', function (event) {
      if (event.button !== 0) return;
      const at = pictureAt(canvas, event.clientX, event.clientY);
      const key = at && keyAt(at.x, at.y);
      if (!key) return;
      event.preventDefault();
      BramblejoyWeb.tapKey(key);
    });
  }

  return { start: start, keyAt: keyAt, areas: function () { return areas.slice(); } };
})();
