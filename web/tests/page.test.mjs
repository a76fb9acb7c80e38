// The page in Debian's Chromium, used as a person uses it, with keyboard and mouse: the
// start-up look, "Kresli › Parabola" and a draw (pixel-equal to the native trace tool's
// picture at ratio 1, sharp at 1.5 and 2), a malformed entry, a fault and its dialog,
// "Vymaž", saving, the accessibility tree, the curves' sound handed to Web Audio (the native
// tool's WAV, sample for sample) and exploring them by keys and the mouse, and the page again
// with the server stopped.
//   PARABOLA_WEB_BUILD=build-web PARABOLA_NATIVE_TRACE=build/tools/parabola-trace \
//   PARABOLA_TRACE_ENTRIES=build-cross/entries.txt node web/tests/page.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { serve } from '../serve.mjs';
import { launchChromium, stopServer, until, workerList, workerReady } from './drivers.mjs';
import { decodePng } from './png.mjs';
import {
  White, Yellow, Lime, Prompt, EmptyPlot, nativePicture as native, differences, colour,
  foreignColours, countColour,
} from './pictures.mjs';

const build = process.env.PARABOLA_WEB_BUILD;
const nativeTrace = process.env.PARABOLA_NATIVE_TRACE;
const entriesFile = process.env.PARABOLA_TRACE_ENTRIES;
const site = path.join(build ?? '', 'site');
for (const [name, value] of Object.entries({ build, nativeTrace, entriesFile })) {
  if (!value || !existsSync(value)) throw new Error(`page.test: ${name} is missing (${value})`);
}
// The examples (one of them malformed, which draws nothing), then 21 random entries.
const PixelEntries = Number(process.env.PARABOLA_WEB_PIXEL_ENTRIES || 31);
const work = mkdtempSync(path.join(tmpdir(), 'parabola-web-'));
let server, browser, url;

before(async () => {
  server = await serve(site);
  url = `http://localhost:${server.address().port}/`;
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  if (server?.listening) server.close();
  rmSync(work, { recursive: true, force: true });
});

const nativePicture = (entries) => native(nativeTrace, work, entries);

// What axe-core finds wrong with a page as it is now, one line a rule and its elements.
const axeSource = readFileSync(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
async function axeViolations(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => (await window.axe.run()).violations.map(
    (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
}

async function openPage(deviceScaleFactor) {
  const context = await browser.newContext({
    deviceScaleFactor, viewport: { width: 800, height: 620 }, acceptDownloads: true,
  });
  const page = await context.newPage();
  page.setDefaultTimeout(20000);
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return { context, page };
}

async function choosePlotting(page) {
  await page.keyboard.press('Alt');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.locator('#panel').waitFor({ state: 'visible' });
}

async function enter(page, [a, b, c, scale]) {
  for (const [id, text] of [['a', a], ['b', b], ['c', c], ['scale', scale]]) {
    await page.locator(`#${id}`).fill(text);
  }
}

// The plot area as the screen shows it, in device pixels.
async function shownPlot(page) {
  return decodePng(await page.locator('#plot').screenshot({ scale: 'device' }));
}

describe('the page', { timeout: 600000 }, () => {
  test('starts with the formula and the menu bar, keyboard and screen reader alike', async () => {
    const { context, page } = await openPage(1);
    assert.equal(await page.title(), 'Parabola');
    assert.equal(await page.locator('#title').textContent(), 'Parabola');
    assert.ok(await page.locator('#formula').evaluate((img) => img.complete && img.naturalWidth === 331));
    assert.ok(await page.locator('#panel').isHidden());
    assert.ok(await page.locator('#plot').isHidden());
    assert.equal(await page.locator('#status').textContent(), '');
    // Alt goes to the menu bar, the arrows open "Kresli" and its "Parabola".
    await page.keyboard.press('Alt');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Soubor');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Parabola');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    assert.ok(await page.locator('#menu-kresli-items').isHidden());

    // What assistive technology reads: Chromium's own accessibility tree.
    await choosePlotting(page);
    const cdp = await context.newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const named = (role, name) => nodes.some((n) => !n.ignored && n.role?.value === role &&
                                              n.name?.value === name);
    for (const [role, name] of [
      ['menubar', 'Nabídka'], ['menuitem', 'Soubor'], ['menuitem', 'Kresli'],
      ['textbox', 'a :'], ['textbox', 'b :'], ['textbox', 'c :'], ['textbox', 'Měřítko :'],
      ['button', 'Kresli'], ['button', 'Vymaž'], ['slider', 'Graf'], ['status', ''],
    ]) {
      assert.ok(named(role, name) || (role === 'status' && nodes.some((n) => n.role?.value === 'status')),
                `no ${role} "${name}" in the accessibility tree`);
    }
    const plot = nodes.find((n) => n.role?.value === 'slider' && n.name?.value === 'Graf');
    assert.equal(plot.description?.value, EmptyPlot);
    // axe-core's rules, in the plotting look and with each menu open.
    assert.deepEqual(await axeViolations(page), [], 'the page under axe-core');
    for (const menu of ['#menu-soubor', '#menu-kresli']) {
      await page.locator(menu).click();
      assert.deepEqual(await axeViolations(page), [], `the page under axe-core, ${menu} open`);
      await page.keyboard.press('Escape');
    }
    const value = (node) => node.properties?.find((p) => p.name === 'valuemax')?.value.value;
    assert.equal(value(plot), 456, 'the slider ends at the last column');
    await context.close();
  });

  test('draws what the native program draws, pixel for pixel, at ratio 1', async () => {
    const { context, page } = await openPage(1);
    await choosePlotting(page);
    assert.equal(await page.locator('#status').textContent(), Prompt);
    const entries = readFileSync(entriesFile, 'utf8').trim().split('\n').map((l) => l.split(' '));
    let compared = 0;
    for (const entry of entries.slice(0, PixelEntries)) {
      const expected = nativePicture(entry);
      if (!expected) continue; // a malformed entry: no picture
      await page.locator('#vymaz').click();
      await enter(page, entry);
      await page.locator('#scale').press('Enter'); // Enter in a field draws
      if (await page.locator('#report').evaluate((d) => d.open)) {
        await page.locator('#report button').click();
      }
      assert.equal(differences(await shownPlot(page), expected), '', `entries ${entry.join(' ')}`);
      compared++;
    }
    assert.ok(compared >= PixelEntries - 1, `only ${compared} entries compared`);
    await context.close();
  });

  for (const ratio of [1.5, 2]) {
    test(`is sharp at ratio ${ratio}`, async () => {
      const { context, page } = await openPage(ratio);
      // The formula typeset for this scale, not the 1x picture enlarged.
      const formula = await page.locator('#formula').evaluate((img) => img.currentSrc);
      assert.ok(formula.endsWith(`/formula@${ratio}x.png`), `the formula at ${ratio} is ${formula}`);
      await choosePlotting(page);
      await page.locator('#kresli').click();
      const shown = await shownPlot(page);
      assert.equal(shown.width, Math.round(457 * ratio));
      assert.equal(shown.height, Math.round(286 * ratio));
      assert.deepEqual(foreignColours(shown), [], 'colours that the picture does not hold: blurred');
      // The vertical axis is round(ratio) device pixels wide on every row away from the
      // horizontal axis and the curve; the frame as wide along the top edge.
      const axis = Math.round(ratio), widths = new Set(), frame = new Set();
      for (let y = 20; y < shown.height - 20; y++) {
        if (Math.abs(y - Math.floor((245 - 99) * ratio)) <= 2 * axis) continue;
        let run = 0;
        for (let x = Math.floor(220 * ratio); x < Math.floor(236 * ratio); x++) {
          run += colour(shown, x, y) === Yellow ? 1 : 0;
        }
        if (run) widths.add(run);
      }
      for (let x = 20; x < shown.width - 20; x++) {
        if (Math.abs(x - Math.floor(228 * ratio)) <= 2 * axis) continue;
        let run = 0;
        while (colour(shown, x, run) === White) run++;
        frame.add(run);
      }
      assert.deepEqual([...widths], [axis], 'the vertical axis changes its width');
      assert.equal(frame.size, 1, 'the frame changes its width');
      assert.ok(countColour(shown, Lime) > 0, 'no curve');
      await context.close();
    });
  }

  test('shows numbers and a grid beneath the curves, and takes them off again', async () => {
    const Number = 0xc0c0c0, Grid = 0x404040, Black = 0x000000, PointPink = 0xff80ff;
    for (const ratio of [1, 1.5, 2]) {
      const { context, page } = await openPage(ratio);
      await choosePlotting(page);
      await page.locator('#kresli').click();
      const bare = await shownPlot(page);
      for (const id of ['cisla', 'mrizka']) {
        await page.locator('#menu-kresli').click();
        assert.equal(await page.locator(`#${id}`).getAttribute('aria-disabled'), 'false');
        await page.locator(`#${id}`).click();
        assert.equal(await page.locator(`#${id}`).getAttribute('aria-checked'), 'true');
      }
      const shown = await shownPlot(page);
      let covered = 0, foreign = 0;
      for (let y = 0; y < bare.height; y++) {
        for (let x = 0; x < bare.width; x++) {
          const was = colour(bare, x, y), is = colour(shown, x, y);
          if (was !== Black) covered += is !== was;
          else foreign += ![Black, Number, Grid, PointPink].includes(is);
        }
      }
      assert.equal(covered, 0, `drawn pixels covered at ${ratio}`);
      assert.equal(foreign, 0, `colours neither the numbers' nor the grid's at ${ratio}`);
      assert.ok(countColour(shown, Number) > 0 && countColour(shown, Grid) > 0, `none at ${ratio}`);
      assert.ok(countColour(shown, PointPink) > 0, `no points of interest ringed at ${ratio}`);
      assert.match(await page.locator('#plot-description').textContent(),
                   /Čísla na osách v měřítku 25: osa x od −9,12 do 9,12, osa y od −5,6 do 5,8\./);
      // The point under the mouse, at the numbers' scale; the status bar as it was once it leaves.
      const box = await page.locator('#plot').boundingBox();
      const before = await page.locator('#status').textContent();
      await page.mouse.move(box.x + 228 + 31 + 0.5, box.y + (245 - 89 - 99) + 0.5);
      assert.equal(await page.locator('#status').textContent(), 'x = 1,24; y = 3,56');
      await page.mouse.move(box.x + box.width / 2, box.y + box.height + 40);
      assert.equal(await page.locator('#status').textContent(), before);
      for (const id of ['cisla', 'mrizka']) {
        await page.locator('#menu-kresli').click();
        await page.locator(`#${id}`).click();
      }
      assert.equal(differences(await shownPlot(page), bare), '', `not as before at ${ratio}`);
      // "Kresli › Základní křivka": the parent curve in its dim blue, only where the area is
      // black; off again, the plot area as before.
      await page.locator('#menu-kresli').click();
      assert.equal(await page.locator('#zakladni').getAttribute('aria-disabled'), 'false');
      await page.locator('#zakladni').click();
      assert.equal(await page.locator('#zakladni').getAttribute('aria-checked'), 'true');
      const parented = await shownPlot(page);
      assert.ok(countColour(parented, 0x7070ff) > 100, `no parent curve at ${ratio}`);
      let drawnOver = 0;
      for (let y = 0; y < bare.height; y++) {
        for (let x = 0; x < bare.width; x++) {
          drawnOver += colour(bare, x, y) !== Black && colour(parented, x, y) !== colour(bare, x, y);
        }
      }
      assert.equal(drawnOver, 0, `the parent curve over the drawing at ${ratio}`);
      await page.locator('#menu-kresli').click();
      await page.locator('#zakladni').click();
      assert.equal(differences(await shownPlot(page), bare), '', `the parent curve stays at ${ratio}`);
      await context.close();
    }
  });

  test('takes back the last curve by Ctrl+Z and by its menu item', async () => {
    const { context, page } = await openPage(1);
    await choosePlotting(page);
    assert.equal(await page.locator('#odebrat').getAttribute('aria-disabled'), 'true');
    await page.locator('#kresli').click();
    await page.locator('#a').fill('-1');
    await page.locator('#b').fill('0.5');
    await page.locator('#c').fill('3');
    await page.locator('#kresli').click();
    const two = await shownPlot(page);
    await page.locator('#a').fill('1');
    await page.locator('#b').fill('3');
    await page.locator('#c').fill('-4');
    await page.locator('#kresli').click();
    assert.notEqual(differences(await shownPlot(page), two), '', 'the third curve');
    // A point explored on the third curve goes with it: its marker and its value.
    const plotArea = page.locator('#plot');
    const none = await plotArea.getAttribute('aria-valuetext');
    await plotArea.focus();
    await page.keyboard.press('Home');
    await until(async () => (await plotArea.getAttribute('aria-valuetext')) !== none, 5000,
                'the first point of the third curve');
    await page.keyboard.press('Control+z');
    assert.equal(await plotArea.getAttribute('aria-valuetext'), none, 'a point on no curve');
    const focused = await shownPlot(page); // the marker shows while the plot area has the focus
    const marked = [];
    for (let x = 0; x < focused.width; x++) {
      if (colour(focused, x, 100) === 0x00ffff) marked.push(x);
    }
    assert.deepEqual(marked, [], 'the marker stays where the curve taken back was');
    await page.locator('#kresli').focus(); // the plot area's ring away, as before
    assert.equal(differences(await shownPlot(page), two), '', 'not the first two curves');
    assert.equal(await page.locator('#status').textContent(), 'Poslední křivka je odebrána.');
    for (let curve = 0; curve < 2; curve++) {
      await page.locator('#menu-kresli').click();
      assert.equal(await page.locator('#odebrat').getAttribute('aria-disabled'), 'false');
      await page.locator('#odebrat').click();
    }
    assert.equal(await page.locator('#odebrat').getAttribute('aria-disabled'), 'true');
    assert.equal(await page.locator('#play').getAttribute('aria-disabled'), 'true');
    await context.close();
  });

  test('tells what a, b and c did in the panel beside the window, step by step', async () => {
    const { context, page } = await openPage(1);
    await page.setViewportSize({ width: 1280, height: 800 });
    await choosePlotting(page);
    await page.locator('#kresli').click();
    const windowBox = await page.locator('#window').boundingBox();
    assert.ok(await page.locator('#popis').isHidden(), 'the panel before it is asked for');
    await page.locator('#menu-kresli').click();
    await page.locator('#popis-item').click();
    assert.equal(await page.locator('#popis-item').getAttribute('aria-checked'), 'true');
    const box = await page.locator('#popis').boundingBox();
    assert.ok(box.x >= windowBox.x + windowBox.width, `beside the window: ${JSON.stringify(box)}`);
    assert.deepEqual(await page.locator('#window').boundingBox(), windowBox, 'the window moved');
    assert.equal(await page.locator('#popis-formula').textContent(), 'y = 2·(x + 2)^(2/3) − 2');
    // The table as a screen reader finds it, with the spoken sentence.
    const table = page.getByRole('table', { name: 'Body základní křivky a jejich obrazy' });
    assert.equal(await table.getByRole('row').count(), 5);
    assert.deepEqual(await table.getByRole('row').nth(3).getByRole('cell').allTextContents(),
                     ['[8; 4]', '[6; 6]']);
    assert.match(await page.locator('#popis-spoken').textContent(),
                 /^y = 2 krát \(x \+ 2\) na dvě třetiny − 2 vznikne z y = x na dvě třetiny/);
    // Ten held steps of b with the preview on: the panel follows each.
    await page.locator('#menu-kresli').click();
    await page.locator('#nahled').click();
    await page.locator('#b').focus();
    for (let step = 1; step <= 10; step++) {
      await page.keyboard.press('ArrowUp');
      const b = step === 10 ? '1' : `1,${10 - step}`;
      await until(async () => (await page.locator('#popis-formula').textContent()) ===
                  `y = 2·(x + ${b})^(2/3) − 2`, 5000, `step ${step}`);
    }
    assert.deepEqual(await table.getByRole('row').nth(1).getByRole('cell').allTextContents(),
                     ['[0; 0]', '[−1; −2]']);
    // On a phone's width it stands below the window.
    await page.setViewportSize({ width: 360, height: 740 });
    const below = await page.locator('#popis').boundingBox();
    const windowThen = await page.locator('#window').boundingBox();
    assert.ok(below.y >= windowThen.y + windowThen.height - 1, `below: ${JSON.stringify(below)}`);
    await page.locator('#menu-kresli').click();
    await page.locator('#popis-item').click();
    assert.ok(await page.locator('#popis').isHidden(), 'the panel after it is closed');
    await context.close();
  });

  test('shows the whole window at a browser zoom of 200 % on a 1024 x 768 screen', async () => {
    // 200 % on 1024 x 768: 512 x 384 CSS pixels, two device pixels each.
    const context = await browser.newContext({ deviceScaleFactor: 2, viewport: { width: 512, height: 384 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await choosePlotting(page);
    await page.locator('#kresli').click();
    const box = await page.locator('#plot').boundingBox();
    assert.ok(box.width > 200, `a plot area ${box.width} px wide`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 512 && box.y + box.height <= 384,
              `the plot area at ${JSON.stringify(box)}`);
    for (const id of ['#status', '#kresli', '#scale']) {
      const part = await page.locator(id).boundingBox();
      assert.ok(part.y + part.height <= 384, `${id} below the window's bottom`);
    }
    await context.close();
  });

  test('reports a malformed entry and a fault, clears, and saves the picture', async () => {
    const { context, page } = await openPage(1);
    await choosePlotting(page);
    const dialog = page.locator('#report');
    await enter(page, ['2', '-2,5', '-2', '25']);
    const before = await shownPlot(page);
    await page.locator('#kresli').click();
    await dialog.waitFor({ state: 'visible' });
    assert.equal(await dialog.getAttribute('role'), 'dialog');
    assert.match(await page.locator('#report-message').textContent(),
                 /^V poli „b“ je „-2,5“: desetinným oddělovačem je tečka, ne čárka\./);
    await page.keyboard.press('Enter'); // OK
    await dialog.waitFor({ state: 'hidden' });
    // The field takes the focus once the dialog has closed (its close event comes after).
    await page.waitForFunction(() => document.activeElement.id === 'b', null, { timeout: 5000 });
    assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart,
                                                 document.activeElement.selectionEnd]), [0, 4]);
    assert.equal(differences(await shownPlot(page), before), '', 'a malformed entry drew');

    await enter(page, ['2', '-2', '-2', '0']);
    await page.locator('#scale').press('Enter');
    await dialog.waitFor({ state: 'visible' });
    assert.equal(await dialog.getAttribute('role'), 'alertdialog');
    assert.ok(await dialog.evaluate((d) => d.matches(':modal')), 'the fault dialog is not modal');
    assert.equal(await page.locator('#report-message').textContent(), 'Floating point division by zero.');
    assert.notEqual(await page.locator('#report-explanation').textContent(), '');
    await page.locator('#report button').click();
    assert.match(await page.locator('#plot-description').textContent(), /Kreslení skončilo chybou: Floating point division by zero\./);

    // Two curves, then "Vymaž": the empty plot area again.
    await enter(page, ['2', '-2', '-2', '25']);
    await page.locator('#kresli').click();
    const long = `-0.781${'0'.repeat(40)}`; // shown as its first 40 characters and "…"
    await enter(page, ['-2', long, '4', '25']);
    await page.locator('#kresli').click();
    assert.match(await page.locator('#plot-description').textContent(), /pro a = 2.*; pro a = -2/);
    assert.ok((await page.locator('#plot-description').textContent())
      .includes(`b = ${long.slice(0, 40)}…, c = 4`), 'a long entry is not cut short as reports cut it');
    // Ctrl+S opens the dialog with PNG chosen; Escape leaves it saving nothing, and Ctrl+S
    // again at once (before the closing's event has come) and Enter save one picture.
    const downloads = [];
    const counted = (download) => downloads.push(download);
    page.on('download', counted);
    await page.keyboard.press('Control+s');
    await page.locator('#save-dialog').waitFor({ state: 'visible', timeout: 5000 });
    await page.keyboard.press('Escape');
    await page.keyboard.press('Control+s');
    await page.locator('#save-dialog').waitFor({ state: 'visible', timeout: 5000 });
    await page.keyboard.press('Enter');
    await until(() => downloads.length > 0, 10000, 'the saved picture');
    const saved = path.join(work, 'saved.png');
    await downloads[0].saveAs(saved);
    await new Promise((resolve) => setTimeout(resolve, 500)); // time for a second download
    page.off('download', counted);
    assert.equal(downloads.length, 1, 'Escape saved a picture, or Enter saved two');
    const picture = decodePng(readFileSync(saved));
    assert.equal(picture.width, 457);
    assert.equal(picture.height, 286);
    assert.equal(differences(picture, await shownPlot(page)), '', 'the saved picture is not the shown one');
    await page.locator('#vymaz').click();
    const cleared = await shownPlot(page);
    assert.equal(countColour(cleared, Lime), 0, '"Vymaž" left a curve');
    assert.equal(await page.locator('#plot-description').textContent(), EmptyPlot);

    // The plot area's menu by the keyboard, and "Konec": the start-up look again.
    await page.locator('#plot').focus();
    await page.keyboard.press('Shift+F10');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plot-copy');
    await page.keyboard.press('Escape');
    await page.locator('#menu-soubor').click();
    await page.locator('#konec').click();
    await page.locator('#formula').waitFor({ state: 'visible' });
    assert.ok(await page.locator('#panel').isHidden());
    assert.equal(await page.locator('#b').inputValue(), '-2');
    await context.close();
  });

  test('plays the curve as the native WAV, and explores it by keys and the mouse', async () => {
    const { context, page } = await openPage(1);
    // What the page hands to Web Audio: each buffer started, as 16-bit samples (base64).
    await page.evaluate(() => {
      window.handed = [];
      window.stopped = 0;
      const { start, stop } = AudioBufferSourceNode.prototype;
      AudioBufferSourceNode.prototype.start = function (...args) {
        const { length, sampleRate } = this.buffer;
        const channels = [this.buffer.getChannelData(0), this.buffer.getChannelData(1)];
        const samples = new Int16Array(2 * length);
        for (let i = 0; i < 2 * length; i++) samples[i] = Math.round(channels[i % 2][i >> 1] * 32768);
        let bytes = '';
        const view = new Uint8Array(samples.buffer);
        for (let i = 0; i < view.length; i += 0x8000) {
          bytes += String.fromCharCode(...view.subarray(i, i + 0x8000));
        }
        window.handed.push({ sampleRate, samples: btoa(bytes) });
        return start.apply(this, args);
      };
      AudioBufferSourceNode.prototype.stop = function (...args) {
        window.stopped++;
        return stop.apply(this, args);
      };
    });
    const handed = async (count) => {
      await page.waitForFunction((n) => window.handed.length === n, count);
      const { sampleRate, samples } = await page.evaluate(() => window.handed.at(-1));
      assert.equal(sampleRate, 44100);
      return Buffer.from(samples, 'base64');
    };
    const live = page.locator('#plot-description');
    // The point explored: the plot area's value as a slider, and the status bar's line.
    const point = async () => page.locator('#plot').getAttribute('aria-valuetext');
    const statusLine = async () => page.locator('#status').textContent();
    await choosePlotting(page);
    const play = page.locator('#play');
    assert.equal(await play.getAttribute('aria-disabled'), 'true', 'nothing drawn yet');
    await page.locator('#kresli').click();
    assert.equal(await play.getAttribute('aria-disabled'), 'false');

    // H on the plot area: the curve, as the native tool's WAV has it; H again stops it.
    const wav = path.join(work, 'curve.wav');
    execFileSync(nativeTrace, ['--wav', wav, '2', '-2', '-2', '25'], { stdio: 'ignore' });
    await page.locator('#plot').focus();
    // The focus ring: 2 px of the ring's blue on the plot area's edge, on screen only (the
    // pictures saved below, with the focus there, are the native program's).
    const ringed = await shownPlot(page);
    for (const [x, y] of [[0, 100], [1, 100], [456, 100], [455, 100], [200, 0], [200, 1],
                          [300, 285], [300, 284]]) {
      assert.equal(colour(ringed, x, y), 0x0060df, `the focus ring at ${x},${y}`);
    }
    for (const [x, y] of [[2, 100], [454, 100], [200, 2], [300, 283]]) {
      assert.notEqual(colour(ringed, x, y), 0x0060df, `the focus ring is 2 px wide: ${x},${y}`);
    }
    await page.keyboard.press('h');
    const samples = await handed(1);
    assert.ok(samples.equals(readFileSync(wav).subarray(44)), 'the samples are not the WAV');
    await page.keyboard.press('h');
    assert.equal(await page.evaluate(() => window.stopped), 1, 'the second H did not stop it');

    // The keys step along the curve, the first point named after it; the slider's value and the
    // status bar say each point, a tone plays for each.
    let count = 1;
    for (const [key, text, column] of [
      ['Home', 'Křivka a = 2, b = -2, c = -2, měřítko 25: x = −1,92; y = −1,63', 180],
      ['ArrowRight', 'x = −1,88; y = −1,51', 181], ['ArrowLeft', 'x = −1,92; y = −1,63', 180],
      ['End', 'x = 5,72; y = 5,81', 371],
    ]) {
      await page.keyboard.press(key);
      await until(async () => (await point()) === text, 5000, `${key}: ${text}`);
      assert.equal(await statusLine(), text, `${key}: the status bar`);
      assert.equal(await page.locator('#plot').getAttribute('aria-valuenow'), String(column));
      assert.equal((await handed(++count)).length, 2 * 4410 * 2, `${key}: a tenth of a second`);
    }
    await page.keyboard.press('ArrowRight'); // past the top of the plot band: no tone
    await until(async () => (await point()) === 'mimo křivku', 5000, 'mimo křivku');
    assert.match(await live.textContent(), /^Křivka y = /, 'the description stays the curves\'');
    assert.equal(colour(await shownPlot(page), 372, 50), 0x00ffff, 'the marker at column 372');
    // PageUp and PageDown jump along the points of interest, each named; the vertex's column,
    // where the curve is not drawn yet, plays its signal alone, shorter than a tone.
    for (const [key, text, column] of [
      ['PageUp', 'Průsečík s osou y [0; 1,17]', 228], ['PageUp', 'Průsečík s osou x [−1; 0]', 203],
      ['PageUp', 'Vrchol [−2; −2]', 178], ['PageDown', 'Průsečík s osou x [−1; 0]', 203],
    ]) {
      await page.keyboard.press(key);
      await until(async () => (await point()) === text, 5000, `${key}: ${text}`);
      assert.equal(await statusLine(), text, `${key}: the status bar`);
      assert.equal(await page.locator('#plot').getAttribute('aria-valuenow'), String(column));
      const length = (await handed(++count)).length;
      if (column === 178) assert.ok(length > 0 && length < 2 * 4410 * 2, `${key}: ${length}`);
      else assert.equal(length, 2 * 4410 * 2, `${key}: a tenth of a second`);
    }
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'the page scrolled');
    // The focus leaves the plot area: the prompt is back in the status bar, and the marker
    // goes with the focus (pupils take it for a line of the plot).
    await page.keyboard.press('Tab');
    await until(async () => (await statusLine()) === Prompt, 5000, 'the prompt after Tab');
    assert.notEqual(colour(await shownPlot(page), 372, 50), 0x00ffff, 'the marker without the focus');
    // The mouse dragged along the plot area explores the columns under it.
    const box = await page.locator('#plot').boundingBox();
    await page.mouse.move(box.x + 228.5, box.y + 100);
    await page.mouse.down();
    await until(async () => (await point()) === 'x = 0; y = 1,17', 5000, 'column 228');
    await page.mouse.move(box.x + 300.5, box.y + 100, { steps: 5 });
    await until(async () => (await point()) === 'x = 2,88; y = 3,75', 5000, 'column 300');
    await page.mouse.up();
    // The marker is shown, never part of the picture that is saved.
    const shown = await shownPlot(page);
    assert.equal(colour(shown, 300, 50), 0x00ffff, 'the marker at column 300');
    const download = page.waitForEvent('download', { timeout: 10000 });
    await page.keyboard.press('Control+s');
    await page.locator('#save-ok').click();
    const saved = path.join(work, 'explored.png');
    await (await download).saveAs(saved);
    assert.equal(differences(decodePng(readFileSync(saved)), nativePicture(['2', '-2', '-2', '25'])),
      '', 'the saved picture holds the marker');
    // As an SVG, the same drawing, title and description as the trace tool writes, to the byte.
    const svgDownload = page.waitForEvent('download', { timeout: 10000 });
    await page.keyboard.press('Control+s');
    await page.getByLabel('Obrázek SVG, vektorový (*.svg)').check();
    await page.locator('#save-ok').click();
    const svg = path.join(work, 'explored.svg');
    await (await svgDownload).saveAs(svg);
    assert.equal((await svgDownload).suggestedFilename(), 'parabola.svg');
    const nativeSvg = path.join(work, 'native.svg');
    execFileSync(nativeTrace, ['--svg', nativeSvg, '2', '-2', '-2', '25'], { stdio: 'ignore' });
    assert.ok(readFileSync(svg).equals(readFileSync(nativeSvg)), "the page's SVG is not the trace tool's");

    // A curve wholly above the plot area: drawn, and the status bar and description say so.
    await page.locator('#c').fill('1000');
    await page.locator('#kresli').click();
    await until(async () => (await statusLine()) ===
                'Křivka leží celá nad oblastí grafu, a proto není vidět.', 5000, 'above the area');
    assert.match(await live.textContent(), /c = 1000, měřítko 25 \(mimo oblast grafu\)\. Význačné body/);
    assert.match(await live.textContent(), /vrchol \[−2; 1000\] \(mimo oblast grafu\)/);
    await page.locator('#vymaz').click();
    assert.equal(await play.getAttribute('aria-disabled'), 'true', 'after Vymaž');
    assert.equal(await statusLine(), Prompt, 'the prompt after Vymaž');
    await context.close();
  });

  // Each live region changes only where its text changes, and each thing is told once: a held
  // key's steps once they rest, a malformed text once it rests, a point explored by the plot
  // area's value alone, a draw by its new curve alone.
  test('tells each thing once, in one live region', async () => {
    const { context, page } = await openPage(1);
    await choosePlotting(page);
    assert.equal(await page.locator('#plot-description').getAttribute('aria-live'), null);
    assert.equal(await page.locator('#status').getAttribute('aria-live'), 'off');
    assert.equal(await page.locator('#said').getAttribute('aria-live'), 'polite');
    await page.evaluate(() => {
      window.changes = [];
      const observer = new MutationObserver((records) => {
        for (const record of records) {
          const region = record.target.closest ? record.target : record.target.parentElement;
          window.changes.push([region.id, region.textContent]);
        }
      });
      for (const id of ['said', 'status']) {
        observer.observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
      }
    });
    const told = async () => {
      await page.waitForTimeout(50); // the observer's records
      return page.evaluate(() => window.changes.splice(0).filter(([id]) => id === 'said').map(([, text]) => text));
    };
    const statusChanges = () => page.evaluate(() => window.changes.filter(([id]) => id === 'status').length);
    // Two curves: each draw tells its own curve alone.
    await page.locator('#kresli').click();
    await page.locator('#c').fill('1');
    await page.locator('#kresli').click();
    assert.deepEqual(await told(), [
      'Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, c = -2, měřítko 25.',
      'Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, c = 1, měřítko 25.']);
    // Twenty steps of b, as a held key gives them: the status bar's prompt is not rewritten,
    // and the preview is told once, after them.
    await page.locator('#b').focus();
    await page.evaluate(() => { window.changes.length = 0; });
    for (let i = 0; i < 20; i++) await page.keyboard.press('ArrowUp');
    assert.equal(await page.locator('#b').inputValue(), '0');
    assert.deepEqual(await told(), [], 'told while the key is held');
    await until(async () => (await page.locator('#said').textContent()).startsWith('Náhled: vrchol [0; 1]'),
                5000, 'the preview told at rest');
    assert.equal(await statusChanges(), 0, 'the status bar rewritten with the same prompt');
    // Typing a malformed text: one report, once it rests.
    await page.locator('#b').fill('');
    await page.evaluate(() => { window.changes.length = 0; });
    await page.keyboard.type('-1,5', { delay: 30 });
    await page.waitForTimeout(1000); // past the rest: a second report would show as nothing else does
    const typed = await told();
    assert.equal(typed.length, 1, `told while typing: ${typed.join(' | ')}`);
    assert.match(typed[0], /^V poli „b“ je „-1,5“/);
    // Exploring: the point is the plot area's value, and is not told again.
    await page.locator('#b').fill('-2');
    await page.locator('#plot').focus();
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.locator('#plot').getAttribute('aria-valuetext'), 'x = −1,88; y = 1,49');
    await page.waitForTimeout(700); // past the rest: what is not told can only be waited for
    assert.deepEqual(await told(), [], 'a point explored told in the live region too');
    await context.close();
  });

  test('draws the curves of a link, stops at a malformed or faulting one, and copies the link',
       async () => {
    // The native pictures of several curves: each curve's lime over the same plot area.
    const composite = (list) => {
      const pictures = list.map(nativePicture);
      const result = { ...pictures[0], rgba: Buffer.from(pictures[0].rgba) };
      for (const picture of pictures.slice(1)) {
        for (let i = 0; i < picture.rgba.length; i += 4) {
          if ((picture.rgba.readUInt32BE(i) >>> 8) === Lime) picture.rgba.copy(result.rgba, i, i, i + 4);
        }
      }
      return result;
    };
    const first = ['2', '-2', '-2', '25'], second = ['-1', '0.5', '3', '30'], third = ['1', '-20', '0', '5'];
    const cases = [
      { fragment: '#2,-2,-2,25', drawn: [first] },
      { fragment: '#2,-2,-2,25;-1,0.5,3,30;1,-20,0,5', drawn: [first, second, third] },
      { fragment: '#2,-2,-2,25;2,-2%2C5,-2,25;-1,0.5,3,30', drawn: [first], role: 'dialog',
        message: /^V poli „b“ je „-2,5“/, fields: ['2', '-2,5', '-2', '25'] },
      { fragment: '#2,-2,-2,25;2,-2,-2,0;-1,0.5,3,30', drawn: [first], role: 'alertdialog',
        message: /^Floating point division by zero\.$/, fields: ['2', '-2', '-2', '0'] },
    ];
    for (const { fragment, drawn, role, message, fields } of cases) {
      const context = await browser.newContext({ viewport: { width: 800, height: 620 } });
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      const page = await context.newPage();
      page.setDefaultTimeout(20000);
      await page.goto(url + fragment);
      await page.locator('#panel').waitFor({ state: 'visible' });
      if (role) {
        const dialog = page.locator('#report');
        await dialog.waitFor({ state: 'visible' });
        assert.equal(await dialog.getAttribute('role'), role, fragment);
        assert.match(await page.locator('#report-message').textContent(), message, fragment);
        await page.locator('#report button').click();
        await dialog.waitFor({ state: 'hidden' });
      } else {
        await page.waitForFunction((n) => (document.getElementById('plot-description').textContent
          .match(/pro a =/g) || []).length === n, drawn.length);
      }
      assert.equal(differences(await shownPlot(page), composite(drawn)), '', fragment);
      const values = await Promise.all(['a', 'b', 'c', 'scale'].map((id) => page.locator(`#${id}`).inputValue()));
      assert.deepEqual(values, fields ?? drawn.at(-1), `${fragment}: the fields`);
      // "Soubor › Kopírovat odkaz": the address of the curves drawn whole.
      await page.locator('#menu-soubor').click();
      await page.locator('#link').click();
      const link = await until(() => page.evaluate(() => navigator.clipboard.readText()), 5000, 'the link');
      const expected = drawn.map((texts) => texts.join(',')).join(';');
      assert.equal(link, `${url}#${expected}`, fragment);
      assert.equal(await page.locator('#status').textContent(),
                   'Odkaz na nakreslené křivky je ve schránce.', `${fragment}: the status bar`);
      // The plot area's "Kopírovat obrázek": the picture there, and the status bar says so.
      await page.locator('#plot').focus();
      await page.keyboard.press('Shift+F10');
      await page.locator('#plot-copy:focus').waitFor({ timeout: 5000 });
      await page.keyboard.press('Enter');
      await until(async () => (await page.locator('#status').textContent()) ===
                  'Obrázek grafu je ve schránce.', 10000, `${fragment}: the picture copied`);
      await context.close();
    }
  });

  test('sets a task to find by its entries, hints by the live region, and links it', async () => {
    const { context, page } = await openPage(1);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await choosePlotting(page);
    await page.locator('#kresli').click(); // a curve to bring back afterwards
    const before = await shownPlot(page);
    // By the keyboard: the menu's items as a screen reader finds them.
    await page.locator('#menu-kresli').click();
    await page.locator('#uroven-2').click();
    await page.locator('#menu-kresli').click();
    for (const [role, name] of [['menuitemcheckbox', 'Najdi křivku'],
                                ['menuitemradio', 'Úroveň 2: b a c']]) {
      assert.equal(await page.getByRole(role, { name }).count(), 1, `${role} ${name}`);
    }
    assert.equal(await page.getByRole('group', { name: 'Úroveň úlohy' }).getByRole('menuitemradio')
      .count(), 3);
    assert.equal(await page.locator('#uroven-2').getAttribute('aria-checked'), 'true');
    await page.locator('#najdi').click();
    assert.equal(await page.locator('#najdi').getAttribute('aria-checked'), 'true');
    assert.deepEqual(await Promise.all(['a', 'b', 'c', 'scale'].map(
      (id) => page.locator(`#${id}`).inputValue())), ['1', '0', '0', '25']);
    assert.equal(await page.locator('#status').textContent(),
                 'Najděte b a c oranžové křivky, zapište je do polí a klikněte na „Kresli“.');
    // (At least a unit of curve, 25 columns at this scale, and a target is random here.)
    await until(async () => countColour(await shownPlot(page), 0xff9933) >= 25, 5000, 'the target');
    const cdp = await context.newCDPSession(page);
    const description = async () => {
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      return nodes.find((n) => n.role?.value === 'slider' && n.name?.value === 'Graf')
        .description?.value;
    };
    assert.match(await description(), /Úloha „Najdi křivku“, úroveň 2: oranžově je zobrazena hledaná křivka/);
    // Three wrong answers, each hint told; then the solution.
    for (let tries = 1; tries <= 3; tries++) {
      assert.equal(await page.locator('#reseni').getAttribute('aria-disabled'), 'true');
      await page.locator('#kresli').click();
      await until(async () => (await page.locator('#said').textContent())
        .startsWith(`Ještě ne (${tries}. pokus)`), 5000, `the hint of try ${tries}`);
      assert.equal(await page.locator('#status').textContent(),
                   await page.locator('#said').textContent());
      assert.ok((await description()).endsWith(await page.locator('#said').textContent()));
    }
    await page.locator('#menu-kresli').click();
    await page.locator('#reseni').click();
    const solution = await page.locator('#said').textContent();
    const [, a, b, c] = solution.match(/^Řešení: a = (\S+), b = (\S+), c = (\S+)\.$/);
    assert.equal(a, '1');
    await enter(page, [a, b, c, '25']);
    await page.locator('#kresli').click();
    await until(async () => (await page.locator('#said').textContent()) ===
                'Správně! Na 4. pokus. Novou úlohu zadá „Další úloha“.', 5000, 'the right answer');
    // The task's link, for a class; the plain link has no target.
    await page.locator('#menu-soubor').click();
    await page.locator('#odkaz-ulohy').click();
    const link = await until(() => page.evaluate(() => navigator.clipboard.readText()), 5000, 'the link');
    assert.match(link, new RegExp(`^${url}#uloha=2,\\d+,25$`));
    assert.equal(await page.locator('#status').textContent(), 'Odkaz na úlohu je ve schránce.');
    assert.equal(new URL(page.url()).hash, new URL(link).hash, 'the address holds the task');
    // Leaving: the curve and the fields as they were.
    await page.locator('#menu-kresli').click();
    await page.locator('#najdi').click();
    assert.deepEqual(await Promise.all(['a', 'b', 'c', 'scale'].map(
      (id) => page.locator(`#${id}`).inputValue())), ['2', '-2', '-2', '25']);
    await until(async () => differences(await shownPlot(page), before) === '', 5000,
                'the plot as it was before practice');
    assert.equal(new URL(page.url()).hash, '#2,-2,-2,25');
    await context.close();
  });

  test('holds the picture\'s items in Soubor with their keys; Ctrl+C copies it on the plot area only', async () => {
    const context = await browser.newContext({ viewport: { width: 800, height: 620 } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await context.newPage();
    page.setDefaultTimeout(20000);
    await page.goto(url + '#2,-2,-2,25');
    await page.locator('#panel').waitFor({ state: 'visible' });
    const soubor = page.locator('#menu-soubor-items');
    for (const [id, key] of [['save', 'Ctrl+S'], ['copy', 'Ctrl+C']]) {
      assert.equal(await soubor.locator(`#${id}`).getAttribute('aria-disabled'), 'false', id);
      assert.equal(await soubor.locator(`#${id} .shortcut`).textContent(), key, id);
      assert.equal(await page.locator(`#plot-${id}`).getAttribute('aria-disabled'), 'false', id);
    }
    // In a field, Ctrl+C copies its text and leaves the status bar as it is.
    await page.locator('#a').focus();
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+c');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '2');
    assert.notEqual(await page.locator('#status').textContent(), 'Obrázek grafu je ve schránce.');
    await page.locator('#plot').focus();
    await page.keyboard.press('Control+c');
    await until(async () => (await page.locator('#status').textContent()) ===
                'Obrázek grafu je ve schránce.', 10000, 'the picture copied by Ctrl+C');
    await context.close();
  });

  test('prints the sheet: A4, the plot area sharp at 300 dpi, the entries', async () => {
    const { context, page } = await openPage(1);
    await choosePlotting(page);
    await page.locator('#kresli').click();
    await enter(page, ['-1', '0.5', '3', '30']);
    await page.locator('#kresli').click();
    // What the browser does when it prints, then Chromium's PDF printing.
    await page.evaluate(() => dispatchEvent(new Event('beforeprint')));
    const sheet = path.join(work, 'sheet.pdf');
    writeFileSync(sheet, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const checker = new URL('../../tests/shared/check_sheet.py', import.meta.url).pathname;
    execFileSync('python3', [checker, sheet, 'a = 2, b = −2, c = −2, měřítko 25',
                             'a = −1, b = 0.5, c = 3, měřítko 30'], { stdio: 'inherit', timeout: 120000 });
    // "Soubor › Tisk pro papír…": the same sheet in the paper sheet's colours, once (the
    // browser's print, stubbed here, says when it prints).
    await page.evaluate(() => {
      window.print = () => { window.printing = true; dispatchEvent(new Event('beforeprint')); };
    });
    await page.locator('#menu-soubor').click();
    await page.locator('#paper').click();
    assert.equal(await page.evaluate(() => window.printing), true, 'nothing printed');
    const paper = path.join(work, 'paper.pdf');
    writeFileSync(paper, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    execFileSync('python3', [checker, '--paper', paper, 'a = 2, b = −2, c = −2, měřítko 25',
                             'a = −1, b = 0.5, c = 3, měřítko 30'], { stdio: 'inherit', timeout: 120000 });
    await page.evaluate(() => { dispatchEvent(new Event('afterprint')); dispatchEvent(new Event('beforeprint')); });
    const again = path.join(work, 'again.pdf');
    writeFileSync(again, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    execFileSync('python3', [checker, again, 'a = 2, b = −2, c = −2, měřítko 25'],
                 { stdio: 'inherit', timeout: 120000 });
    // With the numbers and the grid, in the screen's colours and in the paper sheet's.
    for (const id of ['cisla', 'mrizka']) {
      await page.locator('#menu-kresli').click();
      await page.locator(`#${id}`).click();
    }
    await page.evaluate(() => { dispatchEvent(new Event('afterprint')); dispatchEvent(new Event('beforeprint')); });
    const guided = path.join(work, 'guided.pdf');
    writeFileSync(guided, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    execFileSync('python3', [checker, '--guides', guided, 'a = 2, b = −2, c = −2, měřítko 25'],
                 { stdio: 'inherit', timeout: 120000 });
    await page.evaluate(() => dispatchEvent(new Event('afterprint')));
    await page.locator('#menu-soubor').click();
    await page.locator('#paper').click();
    const guidedPaper = path.join(work, 'guided-paper.pdf');
    writeFileSync(guidedPaper, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    execFileSync('python3', [checker, '--paper', '--guides', guidedPaper,
                             'a = 2, b = −2, c = −2, měřítko 25'], { stdio: 'inherit', timeout: 120000 });
    await context.close();
  });

  test('prints a task: the pupil\'s sheet without its entries, the teacher\'s with them', async () => {
    const { context, page } = await openPage(1);
    await page.goto(`${url}#uloha=1,42,25`); // b = 3 (tests/core/PracticeTest.cpp)
    await page.waitForFunction(() => document.getElementById('najdi').getAttribute('aria-checked') === 'true');
    await page.evaluate(() => {
      window.print = () => { window.printing = true; dispatchEvent(new Event('beforeprint')); };
    });
    await page.locator('#menu-soubor').click();
    await page.locator('#tisk-ulohy').click();
    assert.equal(await page.evaluate(() => window.printing), true, 'nothing printed');
    const task = path.join(work, 'task.pdf');
    writeFileSync(task, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    await page.evaluate(() => dispatchEvent(new Event('afterprint')));
    const pages = execFileSync('pdfinfo', [task], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1];
    assert.equal(pages, '2');
    const text = (n) => execFileSync('pdftotext', ['-f', n, '-l', n, task, '-'], { encoding: 'utf8' });
    assert.match(text("1"), /Najděte b této křivky/);
    assert.doesNotMatch(text('1'), /b = 3/);
    assert.match(text('2'), /Řešení: a = 1, b = 3, c = 0, měřítko 25\./);
    // Each sheet on its own checked as "Tisk pro papír…" is: A4, sharp, numbers and grid.
    const checker = new URL('../../tests/shared/check_sheet.py', import.meta.url).pathname;
    for (const [n, line] of [['1', 'b = __________'],
                             ['2', 'Řešení: a = 1, b = 3, c = 0, měřítko 25.']]) {
      const one = path.join(work, `task-${n}.pdf`);
      execFileSync('pdfseparate', ['-f', n, '-l', n, task, one]);
      execFileSync('python3', [checker, '--paper', '--guides', one, line],
                   { stdio: 'inherit', timeout: 120000 });
    }
    // The pupil's plot is the sheet of the target drawn, with the numbers and the grid.
    await page.locator('#menu-kresli').click();
    await page.locator('#najdi').click();
    await page.locator('#scale').fill('25');
    await enter(page, ['1', '3', '0', '25']);
    await page.locator('#vymaz').click();
    await page.locator('#kresli').click();
    for (const id of ['cisla', 'mrizka']) { // on since the task's link opened
      assert.equal(await page.locator(`#${id}`).getAttribute('aria-checked'), 'true', id);
    }
    await page.locator('#menu-soubor').click();
    await page.locator('#paper').click();
    const drawn = path.join(work, 'target.pdf');
    writeFileSync(drawn, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const raster = (pdf) => decodePng(execFileSync('pdftocairo', ['-r', '100', '-png', '-singlefile',
                                                                  '-f', '1', '-l', '1', pdf, '-']));
    const [pupil, printed] = [raster(task), raster(drawn)];
    // Down to below the plot area (2.5 cm + 96 + 360 px of 297 mm): the same pixels.
    const rows = Math.round((96 + 96 + 360 + 8) / 96 * 100);
    const top = (picture) => picture.rgba.subarray(0, rows * picture.width * 4);
    assert.ok(top(pupil).equals(top(printed)), 'the pupil\'s plot is not the target\'s print');
    await context.close();
  });

  test('opens the guide by F1 anywhere and by Soubor › Nápověda, with headings and a table', async () => {
    const { context, page } = await openPage(1);
    await choosePlotting(page);
    await page.locator('#b').focus();
    const byKey = page.waitForEvent('popup');
    await page.keyboard.press('F1');
    const help = await byKey;
    await help.waitForLoadState();
    assert.equal(new URL(help.url()).pathname, new URL('napoveda.html', url).pathname);
    assert.equal(await page.locator('#b').inputValue(), '-2', 'F1 typed into the field');
    // As a screen reader finds it: headings, and the table of keys with its rows.
    assert.equal(await help.title(), 'Nápověda – Parabola');
    for (const name of ['Začínáme', 'Proč je nakreslena jen pravá polovina', 'Klávesy',
                        'Poslech a procházení křivky', 'Najdi křivku: procvičování']) {
      assert.equal(await help.getByRole('heading', { level: 2, name }).count(), 1, name);
    }
    assert.deepEqual(await axeViolations(help), [], 'the guide under axe-core');
    const keys = help.getByRole('table', { name: 'Všechny klávesy programu' });
    assert.ok(await keys.getByRole('row').count() > 15, 'the table of keys');
    assert.deepEqual(await keys.getByRole('row').nth(1).getByRole('cell').allTextContents(),
                     ['F1', 'kdekoli', 'otevře tuto nápovědu']);
    await help.close();
    const byMenu = page.waitForEvent('popup');
    await page.locator('#menu-soubor').click();
    await page.locator('#napoveda').click();
    await (await byMenu).waitForLoadState();
    await context.close();
  });

  test('keeps one menu bar item in the Tab order, and Tab leaves an open menu', async () => {
    const { context, page } = await openPage(1);
    const active = () => page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Tab');
    assert.equal(await active(), 'menu-soubor');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter'); // "Parabola"
    await page.locator('#panel').waitFor({ state: 'visible' });
    // Back from the first button: the menu bar item last used, the only one in the order.
    await page.locator('#kresli').focus();
    await page.keyboard.press('Shift+Tab');
    assert.equal(await active(), 'menu-kresli');
    assert.deepEqual(await page.$$eval('[role="menubar"] > li > button', (b) => b.map((t) => t.tabIndex)),
                     [-1, 0]);
    // Tab out of the open menu: it closes, and focus goes on to what follows the menu bar.
    await page.keyboard.press('ArrowDown');
    assert.equal(await active(), 'parabola');
    await page.keyboard.press('Tab');
    assert.equal(await active(), 'kresli');
    assert.ok(await page.locator('#menu-kresli-items').isHidden());
    // A click elsewhere closes the menu and forgets the field it would have gone back to.
    await page.locator('#b').focus();
    await page.keyboard.press('F10');
    assert.equal(await active(), 'menu-soubor');
    await page.locator('#plot').click();
    assert.ok(await page.locator('#menu-soubor-items').isHidden());
    await page.keyboard.press('F10');
    await page.keyboard.press('Escape');
    assert.equal(await active(), 'plot');
    await context.close();
  });

  test('says in the status bar when the plot module cannot load, and what to do', async () => {
    for (const [broken, wanted] of [
      [(context) => context.route('**/parabola.wasm', (route) => route.abort()), /nepodařilo spustit/],
      [(context) => context.route('**/parabola.js', (route) => route.abort()), /nepodařilo stáhnout/],
      [(context) => context.addInitScript(() => { delete globalThis.WebAssembly; }), /neumí WebAssembly/],
    ]) {
      const context = await browser.newContext({ serviceWorkers: 'block' });
      await broken(context);
      const page = await context.newPage();
      page.setDefaultTimeout(20000);
      await page.goto(url);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'failed');
      const text = await page.locator('#status').textContent();
      assert.match(text, wanted);
      assert.match(text, /načtěte stránku znovu|novějším prohlížeči/i);
      assert.ok(await page.locator('#status').evaluate((s) => s.scrollHeight <= s.clientHeight),
                'the status bar cuts the message');
      // The menus still work, and "Parabola" leaves the message where it is.
      await page.locator('#menu-kresli').click();
      await page.locator('#parabola').click();
      assert.ok(await page.locator('#panel').isHidden());
      assert.equal(await page.locator('#status').textContent(), text);
      await context.close();
    }
  });

  test('installs as an app, and works again with the server stopped', async () => {
    const { context, page } = await openPage(1);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the app manifest has errors');
    assert.match(manifest.data, /"name": "Parabola"/);
    const { name, files } = workerList(site);
    await workerReady(page);
    await until(() => page.evaluate(async ([name, count]) => (await caches.has(name)) &&
      (await (await caches.open(name)).keys()).length === count, [name, files.length]), 20000,
                `${files.length} files in the cache ${name}`);
    // What keeps the page from installing, but that the test's browser profile is private.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), [],
                     'the page cannot be installed as an app');
    await stopServer(server);
    const again = await context.newPage();
    await again.goto(url);
    await again.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await choosePlotting(again);
    await again.locator('#kresli').click();
    const expected = nativePicture(['2', '-2', '-2', '25']);
    assert.equal(differences(await shownPlot(again), expected), '', 'offline draw');
    // The guide, offline too, from F1.
    const guide = again.waitForEvent('popup');
    await again.keyboard.press('F1');
    const help = await guide;
    await help.waitForLoadState();
    assert.equal(await help.getByRole('heading', { level: 1 }).textContent(), 'Nápověda – Parabola');
    await context.close();
  });
});
