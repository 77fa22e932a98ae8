// SPDX-License-Identifier: GPL-3.0-or-later
// Sharp pixels: the picture is drawn at the largest whole multiple of
// 320 x 240 screen pixels (the 4:3 shape of a monitor) that fits its box,
// centred with black bars, as the window does. Where none fits, or on a
// dense screen the largest leaves the frame under 80 % of the largest 4:3
// frame's width, that largest frame is drawn instead; the canvas is drawn
// without smoothing, so its pixels then differ in width by one screen
// pixel at most.

var BramblejoyScale = (function () {
  'use strict';

  const kFrameWidth = 320;
  const kFrameHeight = 240;
  // On a dense screen (a phone's or a tablet's, this many screen pixels to
  // a CSS pixel or more) the largest frame's uneven pixels differ by one
  // screen pixel in three or more, too little to see, so a whole multiple
  // under kWholeShare of that frame's width (a phone on its side) gives way
  // to it.
  const kDenseRatio = 2;
  const kWholeShare = 0.8;

  // The picture's size in CSS pixels for a box of width x height CSS
  // pixels on a screen of `ratio` screen pixels per CSS pixel.
  function fit(width, height, ratio) {
    const across = Math.max(0, Math.floor(width * ratio + 1e-6));
    const down = Math.max(0, Math.floor(height * ratio + 1e-6));
    const times = Math.floor(Math.min(across / kFrameWidth, down / kFrameHeight));
    const largest = Math.min(across, down * kFrameWidth / kFrameHeight);
    let w, h;
    const share = ratio >= kDenseRatio ? kWholeShare : 0;
    if (times >= 1 && kFrameWidth * times >= share * largest) {
      w = kFrameWidth * times;
      h = kFrameHeight * times;
    } else {
      w = Math.floor(largest);
      h = Math.floor(w * kFrameHeight / kFrameWidth);
    }
    return { width: w / ratio, height: h / ratio, times: times };
  }

  // Keeps `canvas` at its sharp size in the middle of `box` as either
  // changes size. The canvas is placed on whole screen pixels, since one
  // placed between them would show its pixels' edges unevenly; `box` must
  // start on one (the page puts it at the top left).
  function keep(canvas, box) {
    function apply() {
      const ratio = window.devicePixelRatio || 1;
      const area = box.getBoundingClientRect();
      const size = fit(area.width, area.height, ratio);
      const left = Math.floor((area.width - size.width) * ratio / 2 + 1e-6) / ratio;
      const top = Math.floor((area.height - size.height) * ratio / 2 + 1e-6) / ratio;
      canvas.style.width = size.width + 'px';
      canvas.style.height = size.height + 'px';
      canvas.style.left = left + 'px';
      canvas.style.top = top + 'px';
    }
    if (window.ResizeObserver) new ResizeObserver(apply).observe(box);
    window.addEventListener('resize', apply);
    apply();
  }

  return { fit: fit, keep: keep };
})();
