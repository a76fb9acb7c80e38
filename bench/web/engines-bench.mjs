// The page's figures in each browser engine, served compressed from localhost: the time from
// opening the page to a usable window (its plot module loaded) and the time of a draw
// ("Kresli" with the first entries: the core's trace and showing the picture). The first
// visit fetches the files; later ones take them from the service worker. Prints medians.
//   tests/shared/with_display.sh 1280x1024 node bench/web/engines-bench.mjs [BUILD_DIR] [RUNS] [ENGINES]
//   (default build-web, 15, chromium,firefox,webkit; WebKit needs the display)
import path from 'node:path';
import { serve } from '../../web/serve.mjs';
import { firefox, launchChromium, until, webkit } from '../../web/tests/drivers.mjs';

const build = process.argv[2] || 'build-web';
const runs = Number(process.argv[3] || 15);
const engines = (process.argv[4] || 'chromium,firefox,webkit').split(',');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

// Chromium behind the same small interface as the others.
async function chromium() {
  const browser = await launchChromium();
  const page = await (await browser.newContext({ viewport: { width: 800, height: 620 } })).newPage();
  return {
    name: 'Chromium',
    open: (url) => page.goto(url),
    evaluate: (script) => page.evaluate(script),
    click: (selector) => page.click(selector),
    close: () => browser.close(),
  };
}

const server = await serve(path.join(build, 'site'));
const url = `http://localhost:${server.address().port}/`;
try {
  for (const name of engines) {
    const browser = await { chromium, firefox, webkit }[name]();
    try {
      const opening = [], draws = [];
      for (let run = 0; run < runs; run++) {
        await browser.open(`${url}?run=${run}`);
        await until(() => browser.evaluate(() => document.documentElement.dataset.ready === 'true'),
                    30000, 'the plot module');
        opening.push(await browser.evaluate(
          () => performance.getEntriesByName('parabola-ready')[0].startTime));
        await browser.click('#menu-kresli');
        await browser.click('#parabola');
        for (let i = 0; i < 5; i++) {
          await browser.click('#vymaz');
          await browser.evaluate(() => performance.clearMeasures('parabola-draw'));
          await browser.click('#kresli');
          const [draw] = await until(() => browser.evaluate(() => {
            const measure = performance.getEntriesByName('parabola-draw')[0];
            return measure ? [measure.duration] : null;
          }), 30000, 'a draw');
          draws.push(draw);
        }
      }
      console.log(`${browser.name.padEnd(9)} opening to a usable window ${median(opening).toFixed(1)} ms` +
                  ` (first visit ${opening[0].toFixed(1)} ms), draw ${median(draws).toFixed(2)} ms` +
                  ` (medians of ${runs} visits and ${runs * 5} draws)`);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
