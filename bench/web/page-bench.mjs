// The page's figures in Debian's Chromium, served compressed from localhost: the bytes a first
// visit transfers, the time from opening the page to a usable window (its plot module loaded),
// and the time of a draw ("Kresli": the core's trace and showing the picture) for the first
// entries and for a vertex far to the left. Prints medians of RUNS runs.
//   node bench/web/page-bench.mjs [BUILD_DIR] [RUNS]      (default build-web, 15)
// Needs web/node_modules (scripts/web.sh installs it).
import path from 'node:path';
import { serve } from '../../web/serve.mjs';
import { launchChromium } from '../../web/tests/drivers.mjs';

const build = process.argv[2] || 'build-web';
const runs = Number(process.argv[3] || 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const server = await serve(path.join(build, 'site'));
const url = `http://localhost:${server.address().port}/`;
const browser = await launchChromium();
try {
  const transfers = [], ready = [], draws = { initial: [], farLeft: [] };
  for (let run = 0; run < runs; run++) {
    const context = await browser.newContext({ serviceWorkers: 'block' }); // a first visit
    const page = await context.newPage();
    page.setDefaultTimeout(30000);
    const sizes = [];
    page.on('requestfinished', (request) => sizes.push(request.sizes()));
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.waitForLoadState('networkidle');
    ready.push(await page.evaluate(() => performance.getEntriesByName('parabola-ready')[0].startTime));
    transfers.push((await Promise.all(sizes)).reduce(
      (sum, s) => sum + s.responseBodySize + s.responseHeadersSize + s.requestHeadersSize, 0));
    await page.locator('#menu-kresli').click();
    await page.locator('#parabola').click();
    for (const [name, entries] of [['initial', ['2', '-2', '-2', '25']],
                                   ['farLeft', ['0', '-8e7', '-2', '25']]]) {
      for (const [id, text] of [['a', entries[0]], ['b', entries[1]], ['c', entries[2]],
                                ['scale', entries[3]]]) {
        await page.locator(`#${id}`).fill(text);
      }
      for (let i = 0; i < 5; i++) {
        await page.locator('#vymaz').click();
        await page.evaluate(() => performance.clearMeasures('parabola-draw'));
        await page.locator('#kresli').click();
        await page.waitForFunction(() => performance.getEntriesByName('parabola-draw').length > 0);
        draws[name].push(await page.evaluate(
          () => performance.getEntriesByName('parabola-draw')[0].duration));
      }
    }
    await context.close();
  }
  console.log(`medians of ${runs} first visits and of ${runs * 5} draws each`);
  console.log(`transferred, compressed       ${(median(transfers) / 1024).toFixed(1)} KiB`);
  console.log(`opening to a usable window    ${median(ready).toFixed(1)} ms`);
  console.log(`draw, initial entries          ${median(draws.initial).toFixed(2)} ms`);
  console.log(`draw, vertex far to the left   ${median(draws.farLeft).toFixed(2)} ms`);
} finally {
  await browser.close();
  server.close();
}
