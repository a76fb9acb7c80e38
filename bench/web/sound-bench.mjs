// The page's sound in Debian's Chromium: the time to make one curve's samples in the plot
// module and hand them to Web Audio, and the time from the key H to the sound's start (the
// key's event to the buffer started), with the output latency that Web Audio reports on top.
// Prints medians of RUNS presses of H on the first entries' curve.
//   node bench/web/sound-bench.mjs [BUILD_DIR] [RUNS]      (default build-web, 31)
// Needs web/node_modules (scripts/web.sh installs it).
import path from 'node:path';
import { serve } from '../../web/serve.mjs';
import { launchChromium } from '../../web/tests/drivers.mjs';

const build = process.argv[2] || 'build-web';
const runs = Number(process.argv[3] || 31);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const server = await serve(path.join(build, 'site'));
const url = `http://localhost:${server.address().port}/`;
const browser = await launchChromium();
try {
  const page = await (await browser.newContext({ viewport: { width: 800, height: 620 } })).newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.click('#menu-kresli');
  await page.click('#parabola');
  await page.click('#kresli');
  await page.focus('#plot');
  const samples = [], keyToSound = [];
  for (let run = 0; run < runs; run++) {
    await page.evaluate(() => performance.clearMeasures());
    await page.keyboard.press('h'); // plays
    const [made, key] = await page.evaluate(() => ['parabola-sound', 'parabola-key-to-sound']
      .map((name) => performance.getEntriesByName(name)[0].duration));
    samples.push(made);
    keyToSound.push(key);
    await page.keyboard.press('h'); // stops
  }
  const latency = await page.evaluate(() => {
    const context = new AudioContext();
    return 1000 * (context.baseLatency + (context.outputLatency || 0));
  });
  console.log(`one curve's samples made and handed to Web Audio ${median(samples).toFixed(2)} ms; ` +
              `key H to the sound's start ${median(keyToSound).toFixed(2)} ms, ` +
              `plus ${latency.toFixed(1)} ms of output latency (medians of ${runs})`);
} finally {
  await browser.close();
  server.close();
}
