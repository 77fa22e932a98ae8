// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the page to look at by eye, each once the program has
// had a few seconds: a 1024 x 768 desktop window, a phone held upright and
// a tablet on its side (both touch only, so the on-screen keyboard shows).
//
// node views.mjs --site DIR --out DIR [--seconds N]

import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { Browser, SkipWithoutChromium, serveFolder, sleep } from './browser.mjs';

const { values: options } = parseArgs({
  options: { site: { type: 'string' }, out: { type: 'string' }, seconds: { type: 'string', default: '12' } },
});
if (!options.site || !options.out) {
  console.error('usage: node views.mjs --site DIR --out DIR [--seconds N]');
  process.exit(2);
}
SkipWithoutChromium();

const kViews = [
  { name: 'desktop-1024x768', width: 1024, height: 768, scale: 1, touch: false },
  { name: 'phone-portrait-390x844', width: 390, height: 844, scale: 3, touch: true },
  { name: 'tablet-landscape-1180x820', width: 1180, height: 820, scale: 2, touch: true },
];

fs.mkdirSync(options.out, { recursive: true });
const server = await serveFolder(path.resolve(options.site));
try {
  for (const view of kViews) {
    const browser = await Browser.launch({ width: view.width, height: view.height });
    try {
      await browser.page('Emulation.setDeviceMetricsOverride', {
        width: view.width, height: view.height, deviceScaleFactor: view.scale, mobile: view.touch,
      });
      if (view.touch) await browser.page('Emulation.setTouchEmulationEnabled', { enabled: true });
      await browser.navigate(server.url);
      await sleep(Number(options.seconds) * 1000);
      const file = path.join(options.out, `${view.name}.png`);
      fs.writeFileSync(file, await browser.pagePng());
      const canvas = await browser.evaluate(`(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return r.width + ' x ' + r.height + ' CSS pixels at ' + r.x + ', ' + r.y;
      })()`);
      console.log(`${file}: the picture is ${canvas}`);
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.close();
}
