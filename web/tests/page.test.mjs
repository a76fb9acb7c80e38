// The page in Debian's Chromium, used as a person uses it, with keyboard and mouse: the
// start-up look, "Kresli › Parabola" and a draw (pixel-equal to the native trace tool's
// picture at ratio 1, sharp at 1.5 and 2), a malformed entry, a fault and its dialog,
// "Vymaž", saving, the accessibility tree, and the page again with the server stopped.
//   PARABOLA_WEB_BUILD=build-web PARABOLA_NATIVE_TRACE=build/tools/parabola-trace \
//   PARABOLA_TRACE_ENTRIES=build-cross/entries.txt node web/tests/page.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { decodePng } from './png.mjs';

const build = process.env.PARABOLA_WEB_BUILD;
const nativeTrace = process.env.PARABOLA_NATIVE_TRACE;
const entriesFile = process.env.PARABOLA_TRACE_ENTRIES;
for (const [name, value] of Object.entries({ build, nativeTrace, entriesFile })) {
  if (!value || !existsSync(value)) throw new Error(`page.test: ${name} is missing (${value})`);
}
// The examples (one of them malformed, which draws nothing), then 21 random entries.
const PixelEntries = Number(process.env.PARABOLA_WEB_PIXEL_ENTRIES || 31);
const Prompt = 'Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).';
export const ChromiumFlags = [
  '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--font-render-hinting=none',
];
const work = mkdtempSync(path.join(tmpdir(), 'parabola-web-'));
let server, browser, url;

before(async () => {
  server = await serve(build);
  url = `http://localhost:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.PARABOLA_CHROMIUM || '/usr/bin/chromium',
    args: ChromiumFlags, timeout: 60000,
  });
});
after(async () => {
  await browser?.close();
  if (server?.listening) server.close();
  rmSync(work, { recursive: true, force: true });
});

// The native tool's picture of the plot area for the entries, or null when it writes none.
function nativePicture(entries) {
  const file = path.join(work, `native-${entries.join('_').replace(/[^\w.-]/g, 'x')}.png`);
  try {
    execFileSync(nativeTrace, ['--png', file, ...entries], { stdio: 'ignore', timeout: 60000 });
  } catch { /* a fault writes the picture too, with exit code 1 */ }
  return existsSync(file) ? decodePng(readFileSync(file)) : null;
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

function differences(shown, expected) {
  assert.equal(shown.width, expected.width);
  assert.equal(shown.height, expected.height);
  let count = 0, first = null;
  for (let i = 0; i < shown.rgba.length; i += 4) {
    if (shown.rgba.readUInt32BE(i) !== expected.rgba.readUInt32BE(i)) {
      count++;
      first ??= `${(i / 4) % shown.width},${Math.floor(i / 4 / shown.width)}`;
    }
  }
  return count ? `${count} pixels differ, the first at ${first}` : '';
}

const colour = (image, x, y) => image.rgba.readUInt32BE((y * image.width + x) * 4) >>> 8;
const Black = 0x000000, White = 0xffffff, Yellow = 0xffff00, Lime = 0x00ff00;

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
      ['button', 'Kresli'], ['button', 'Vymaž'], ['image', 'Graf'], ['status', ''],
    ]) {
      assert.ok(named(role, name) || (role === 'status' && nodes.some((n) => n.role?.value === 'status')),
                `no ${role} "${name}" in the accessibility tree`);
    }
    const plot = nodes.find((n) => n.role?.value === 'image' && n.name?.value === 'Graf');
    assert.equal(plot.description?.value, 'Prázdná oblast grafu s osou x a osou y.');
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
      const colours = new Set();
      for (let y = 0; y < shown.height; y++) {
        for (let x = 0; x < shown.width; x++) colours.add(colour(shown, x, y));
      }
      assert.deepEqual([...colours].filter((c) => ![Black, White, Yellow, Lime].includes(c)), [],
                       'colours that the picture does not hold: blurred');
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
      assert.ok(colours.has(Lime), 'no curve');
      await context.close();
    });
  }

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
    assert.equal(await page.evaluate(() => document.activeElement.id), 'b');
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
    await enter(page, ['-2', '-0.781', '4', '25']);
    await page.locator('#kresli').click();
    assert.match(await page.locator('#plot-description').textContent(), /pro a = 2.*; pro a = -2/);
    const download = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    const saved = path.join(work, 'saved.png');
    await (await download).saveAs(saved);
    const picture = decodePng(readFileSync(saved));
    assert.equal(picture.width, 457);
    assert.equal(picture.height, 286);
    assert.equal(differences(picture, await shownPlot(page)), '', 'the saved picture is not the shown one');
    await page.locator('#vymaz').click();
    const cleared = await shownPlot(page);
    let lime = 0;
    for (let i = 0; i < cleared.rgba.length; i += 4) lime += cleared.rgba.readUInt32BE(i) >>> 8 === Lime;
    assert.equal(lime, 0, '"Vymaž" left a curve');
    assert.equal(await page.locator('#plot-description').textContent(), 'Prázdná oblast grafu s osou x a osou y.');

    // The plot area's menu by the keyboard, and "Konec": the start-up look again.
    await page.locator('#plot').focus();
    await page.keyboard.press('Shift+F10');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Kopírovat obrázek');
    await page.keyboard.press('Escape');
    await page.locator('#menu-soubor').click();
    await page.locator('#konec').click();
    await page.locator('#formula').waitFor({ state: 'visible' });
    assert.ok(await page.locator('#panel').isHidden());
    assert.equal(await page.locator('#b').inputValue(), '-2');
    await context.close();
  });

  test('installs as an app, and works again with the server stopped', async () => {
    const { context, page } = await openPage(1);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the app manifest has errors');
    assert.match(manifest.data, /"name": "Parabola"/);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && !(await caches.has('parabola-v2')); i++) {
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    });
    await page.waitForFunction(async () => (await (await caches.open('parabola-v2')).keys()).length >= 17);
    // What keeps the page from installing, but that the test's browser profile is private.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), [],
                     'the page cannot be installed as an app');
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections?.();
    const again = await context.newPage();
    await again.goto(url);
    await again.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await choosePlotting(again);
    await again.locator('#kresli').click();
    const expected = nativePicture(['2', '-2', '-2', '25']);
    assert.equal(differences(await shownPlot(again), expected), '', 'offline draw');
    await context.close();
  });
});
