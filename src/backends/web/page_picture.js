// SPDX-License-Identifier: GPL-3.0-or-later
// The picture to keep: "Save picture" downloads what the canvas shows as
// a PNG, the program's 320 x 200 picture four times over with sharp
// pixels (as the desktop's Ctrl+S keeps it), named by date and time;
// "Print" prints that picture alone, scaled to the paper with sharp
// pixels (index.html's print style sheet shows nothing else).
"use strict";

var BramblejoyPicture = (function () {
  const kScale = 4;

  function two(n) { return String(n).padStart(2, '0'); }

  // "2027-01-04_05-22-10.png", as the desktop names it.
  function fileName(at) {
    return `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())}_` +
      `${two(at.getHours())}-${two(at.getMinutes())}-${two(at.getSeconds())}.png`;
  }

  // The canvas's picture `kScale` times over, pixel for pixel.
  function scaled(canvas) {
    const big = document.createElement('canvas');
    big.width = canvas.width * kScale;
    big.height = canvas.height * kScale;
    const context = big.getContext('2d', { alpha: false });
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, 0, 0, big.width, big.height);
    return big;
  }

  function save(canvas) {
    const name = fileName(new Date());
    scaled(canvas).toBlob((blob) => {
      if (blob) BramblejoyDiary.download(name, blob, 'image/png');
    }, 'image/png');
  }

  // The picture the print style sheet shows, as the canvas has it now.
  function preparePrint(canvas) {
    let picture = document.getElementById('print-picture');
    if (!picture) {
      picture = document.createElement('img');
      picture.id = 'print-picture';
      picture.alt = '';
      document.body.appendChild(picture);
    }
    picture.src = scaled(canvas).toDataURL('image/png');
    return picture.decode().catch(() => {});
  }

  function start(bar, canvas) {
    const button = BramblejoyDiary.button;
    const before = document.getElementById('full');
    bar.insertBefore(button('save-picture', tr('Save picture'),
      tr('Download the picture on the screen'), () => save(canvas)), before);
    bar.insertBefore(button('print-picture-button', tr('Print'), tr('Print the picture on the screen'),
      () => preparePrint(canvas).then(() => window.print())), before);
    // The browser's own printing prints the picture too.
    window.addEventListener('beforeprint', () => { preparePrint(canvas); });
  }

  return { start, fileName, scaled, preparePrint };
})();
