// The preview's figures in each browser engine: "Kresli › Náhled" on, then b stepped by a held
// Up (a step every 33 ms, as a key repeats) and back; for each step the time from the key's
// event to the preview painted into the plot area (the core's trace, the layer over the
// device picture and the canvas drawn), as the page measures it. Prints the median and the
// 95th percentile.
//   tests/shared/with_display.sh 1280x1024 node bench/web/preview-bench.mjs [BUILD_DIR] [STEPS] [ENGINES] [guides | all]
//   (default build-web, 120, chromium,chromium-4x,firefox,webkit; WebKit needs the display;
//   chromium-4x is Chromium with its processor slowed four times, as a phone's is; `guides`:
//   with "Kresli › Čísla na osách" and "Kresli › Mřížka" on, and the scale stepped instead of
//   b, which paints them anew at every step; `all`: and "Kresli › Základní křivka" and
//   "Kresli › Popis křivky" too)
import path from 'node:path';
import { serve } from '../../web/serve.mjs';
import { chromiumPage, firefox, until, webkit } from '../../web/tests/drivers.mjs';

const build = process.argv[2] || 'build-web';
const steps = Number(process.argv[3] || 120);
const engines = (process.argv[4] || 'chromium,chromium-4x,firefox,webkit').split(',');
const guides = process.argv[5] === 'guides' || process.argv[5] === 'all';
const all = process.argv[5] === 'all';
const at = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
};

const server = await serve(path.join(build, 'site'));
const url = `http://localhost:${server.address().port}/`;
try {
  for (const name of engines) {
    const browser = await {
      chromium: chromiumPage, 'chromium-4x': () => chromiumPage(4), firefox, webkit,
    }[name]();
    try {
      await browser.open(url);
      await until(() => browser.evaluate(() => document.documentElement.dataset.ready === 'true'),
                  30000, 'the plot module');
      await browser.click('#menu-kresli');
      await browser.click('#parabola');
      await browser.click('#kresli');
      for (const item of [...(guides ? ['#cisla', '#mrizka'] : []),
                          ...(all ? ['#zakladni', '#popis-item'] : [])]) {
        await browser.click('#menu-kresli');
        await browser.click(item);
      }
      await browser.click('#menu-kresli');
      await browser.click('#nahled');
      await browser.click(guides ? '#scale' : '#b');
      await browser.evaluate(() => performance.clearMeasures('parabola-preview'));
      for (let i = 0; i < steps; i++) {
        await browser.press(i < steps / 2 ? 'ArrowUp' : 'ArrowDown');
        await new Promise((resolve) => setTimeout(resolve, 33));
      }
      const times = await until(async () => {
        const measured = await browser.evaluate(() => performance
          .getEntriesByName('parabola-preview').map((measure) => measure.duration));
        return measured.length >= steps ? measured : null;
      }, 30000, 'the steps');
      console.log(`${browser.name.padEnd(12)} key to preview: median ${at(times, 0.5).toFixed(2)} ms,` +
                  ` 95th percentile ${at(times, 0.95).toFixed(2)} ms (${times.length} steps)`);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
