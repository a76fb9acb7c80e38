// The page on phones and tablets, in Chromium's mobile emulation (touch, a mobile viewport),
// each started at the device's own scale, as a real screen of that scale is: a whole session
// by taps and typing, the sizes of text and targets with the page's zoom applied, the plot
// area on the screen's own pixels and nothing wider than the screen.
//   PARABOLA_WEB_BUILD=build-web PARABOLA_NATIVE_TRACE=build/tools/parabola-trace \
//   node web/tests/touch.test.mjs          (PARABOLA_WEB_SCREENSHOTS=DIR keeps a picture each)
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { launchChromium, servedBuild, until } from './drivers.mjs';
import { decodePng } from './png.mjs';
import {
  Lime, Prompt, Yellow, colour, countColour, differences, foreignColours, nativePicture,
} from './pictures.mjs';

const shots = process.env.PARABOLA_WEB_SCREENSHOTS;
const site = servedBuild('touch');
const { nativeTrace, work } = site;

const Devices = [
  { name: 'small-phone', width: 320, height: 568, scale: 2 },
  { name: 'small-phone-landscape', width: 568, height: 320, scale: 2 },
  { name: 'phone-portrait', width: 360, height: 800, scale: 3 },
  { name: 'iphone-se', width: 375, height: 667, scale: 2 },
  { name: 'pixel-7', width: 412, height: 915, scale: 2.625 },
  { name: 'phone-landscape', width: 800, height: 360, scale: 3 },
  { name: 'tablet', width: 810, height: 1080, scale: 2 },
  // As WebKit (Safari, every iPhone browser) has it: no box in device pixels to observe.
  { name: 'pixel-7-without-device-boxes', width: 412, height: 915, scale: 2.625, deviceBoxes: false },
];

// Makes the browser lack ResizeObserver's device-pixel-content-box, as WebKit does.
function withoutDeviceBoxes() {
  const observe = ResizeObserver.prototype.observe;
  ResizeObserver.prototype.observe = function (target, options) {
    if (options?.box === 'device-pixel-content-box') throw new TypeError('unsupported box');
    return observe.call(this, target, options);
  };
}

// Each visible element's box and text size, as the screen shows them (the page's zoom
// applied), for the checks below.
function measure() {
  const zoom = visualViewport.scale;
  const seen = (element) => element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility !== 'hidden';
  // The size as painted: the edges on whole device pixels.
  const painted = (from, to) => (Math.round(to * devicePixelRatio) -
                                 Math.round(from * devicePixelRatio)) / devicePixelRatio;
  const box = (element) => {
    const r = element.getBoundingClientRect();
    return { width: painted(r.left, r.right) * zoom, height: painted(r.top, r.bottom) * zoom,
             left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  };
  const targets = [...document.querySelectorAll(
    '[role="menubar"] button, [role="menuitem"], input, button')].filter(seen)
    .map((e) => ({ id: e.id || e.textContent, ...box(e) }));
  const texts = [...document.querySelectorAll('body *')].filter((e) => seen(e) &&
    [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) &&
    !e.closest('.visually-hidden'))
    .map((e) => ({ id: e.id || e.tagName, size: parseFloat(getComputedStyle(e).fontSize) * zoom,
                   field: e.tagName === 'INPUT' }));
  const fields = [...document.querySelectorAll('input')].filter(seen)
    .map((e) => ({ id: e.id, size: parseFloat(getComputedStyle(e).fontSize) * zoom }));
  const plot = document.getElementById('plot');
  return {
    zoom, targets, texts, fields,
    scrollWidth: document.documentElement.scrollWidth, innerWidth, innerHeight,
    plot: seen(plot) ? { ...box(plot), pixels: [plot.width, plot.height] } : null,
    dialog: document.getElementById('report').open ? box(document.getElementById('report')) : null,
  };
}

function checkSizes(sizes, device) {
  assert.equal(sizes.zoom, 1, 'the page is zoomed');
  assert.ok(sizes.scrollWidth <= sizes.innerWidth, `${sizes.scrollWidth} px wide on a ` +
            `${sizes.innerWidth} px screen: sideways scrolling`);
  for (const t of sizes.targets) {
    assert.ok(t.width >= 44 && t.height >= 44,
              `${device.name}: "${t.id}" is ${t.width.toFixed(1)} x ${t.height.toFixed(1)} px`);
  }
  for (const t of sizes.texts) assert.ok(t.size >= 14, `${device.name}: ${t.id}'s text is ${t.size} px`);
  for (const f of sizes.fields) assert.ok(f.size >= 16, `${device.name}: field ${f.id} is ${f.size} px`);
}

// Whether the screen holds the canvas's pixels unchanged at its place, which the browser
// snaps to a whole device pixel next to (left, top).
function shownWhole(screen, canvas, left, top) {
  for (const dy of [0, -1, 1]) {
    for (const dx of [0, -1, 1]) {
      const x0 = Math.round(left) + dx, y0 = Math.round(top) + dy;
      if (x0 < 0 || y0 < 0 || x0 + canvas.width > screen.width || y0 + canvas.height > screen.height) continue;
      let same = true;
      for (let y = 0; y < canvas.height && same; y++) {
        const from = ((y0 + y) * screen.width + x0) * 4;
        same = screen.rgba.subarray(from, from + canvas.width * 4)
          .equals(canvas.rgba.subarray(y * canvas.width * 4, (y + 1) * canvas.width * 4));
      }
      if (same) return true;
    }
  }
  return false;
}

// A long press of a finger, as the screen reports it: down, still for 800 ms, up.
async function longPress(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await new Promise((resolve) => setTimeout(resolve, 800));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

describe('the page on touch screens', { timeout: 900000 }, () => {
  for (const device of Devices) {
    test(`${device.name}: ${device.width} x ${device.height} at ${device.scale}`, async (t) => {
      const browser = await launchChromium(device.scale);
      try {
        const context = await browser.newContext({
          viewport: { width: device.width, height: device.height }, deviceScaleFactor: device.scale,
          isMobile: true, hasTouch: true, acceptDownloads: true, serviceWorkers: 'block',
        });
        if (device.deviceBoxes === false) await context.addInitScript(withoutDeviceBoxes);
        const page = await context.newPage();
        page.setDefaultTimeout(20000);
        await page.goto(site.url);
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        checkSizes(await page.evaluate(measure), device);

        // "Kresli › Parabola" by taps; its menu open is measured too, and lies within the view,
        // its last item reached by scrolling the menu alone.
        await page.locator('#menu-kresli').tap();
        checkSizes(await page.evaluate(measure), device);
        const menu = await page.locator('#menu-kresli-items').evaluate((element) => {
          const last = element.querySelector('#reseni');
          last.scrollIntoView({ block: 'nearest' });
          return { bottom: element.getBoundingClientRect().bottom, height: innerHeight,
                   last: last.getBoundingClientRect().bottom, scrolled: scrollY };
        });
        assert.ok(menu.bottom <= menu.height, `the Kresli menu ends at ${menu.bottom} of ${menu.height} px`);
        assert.ok(menu.last <= menu.height, 'its last item is not in the view');
        assert.equal(menu.scrolled, 0, 'the page scrolled, not the menu');
        await page.locator('#parabola').tap();
        await page.locator('#panel').waitFor({ state: 'visible' });
        assert.equal(await page.locator('#status').textContent(), Prompt);
        // The text keyboard (a minus sign and "e"), no corrections, Enter that draws.
        for (const field of ['a', 'b', 'c', 'scale']) {
          assert.deepEqual(await page.locator(`#${field}`).evaluate((f) => [
            f.type, f.inputMode, f.getAttribute('autocorrect'), f.autocapitalize, f.enterKeyHint,
          ]), ['text', '', 'off', 'none', 'go']);
        }
        const entries = ['-2', '-0.781e0', '4', '25'];
        for (const [id, text] of [['a', entries[0]], ['b', entries[1]], ['c', entries[2]],
                                  ['scale', entries[3]]]) {
          await page.locator(`#${id}`).tap();
          await page.keyboard.press('Control+a');
          await page.keyboard.type(text);
        }
        await page.locator('#kresli').tap();
        await page.waitForFunction(() => document.getElementById('plot-description').textContent
          .startsWith('Křivka'));
        const sizes = await page.evaluate(measure);
        checkSizes(sizes, device);
        const least = (list, key) => Math.min(...list.map((item) => item[key])).toFixed(1);
        t.diagnostic(`${device.name}: zoom ${sizes.zoom}, text from ${least(sizes.texts, 'size')} px, ` +
          `fields ${least(sizes.fields, 'size')} px, targets from ${least(sizes.targets, 'width')} x ` +
          `${least(sizes.targets, 'height')} px, plot ${sizes.plot.width.toFixed(1)} x ` +
          `${sizes.plot.height.toFixed(1)} CSS px = ${sizes.plot.pixels.join(' x ')} device pixels ` +
          `(ratio ${(sizes.plot.pixels[0] / 457).toFixed(2)}), page ${sizes.scrollWidth} px wide`);

        // The plot area: as large as the screen allows, whole on the screen, at 457 : 286.
        const { plot } = sizes;
        if (device.width < device.height) {
          assert.ok(plot.width >= 0.9 * device.width, `the plot is ${plot.width} px wide`);
        } else {
          assert.ok(plot.height >= 0.6 * device.height, `the plot is ${plot.height} px high`);
        }
        assert.ok(plot.left >= 0 && plot.top >= 0 && plot.right <= device.width &&
                  plot.bottom <= device.height, `the plot is not whole on the screen: ${JSON.stringify(plot)}`);
        assert.ok(Math.abs(plot.pixels[0] / plot.pixels[1] - 457 / 286) < 0.01, 'the plot is distorted');

        // Painted on the screen's own pixels: the canvas holds what the screen shows, pixel
        // for pixel, in the palette's colours, with axes of one width along their length.
        assert.equal(plot.pixels[0], Math.round(plot.width * device.scale), 'canvas vs screen width');
        const held = decodePng(Buffer.from((await page.locator('#plot').evaluate(
          (canvas) => canvas.toDataURL('image/png'))).split(',')[1], 'base64'));
        const screen = decodePng(await page.screenshot({ scale: 'device' }));
        assert.ok(shownWhole(screen, held, plot.left * device.scale, plot.top * device.scale),
                  'the screen does not show the canvas pixel for pixel');
        assert.deepEqual(foreignColours(held), [], 'colours outside the palette');
        assert.ok(countColour(held, Lime) > 0, 'no curve');
        const ratio = held.width / 457, axis = Math.round(ratio), widths = new Set();
        for (let y = 0; y < held.height; y += 3) {
          if (Math.abs(y - (245 - 99) * ratio) < 4 * axis || y < 4 * axis || y > held.height - 4 * axis) continue;
          let run = 0, curve = false;
          for (let x = Math.floor(220 * ratio); x < Math.floor(236 * ratio); x++) {
            run += colour(held, x, y) === Yellow;
            curve ||= colour(held, x, y) === Lime;
          }
          if (run && !curve) widths.add(run);
        }
        assert.deepEqual([...widths], [axis], `the vertical axis is not ${axis} pixels wide all along`);
        if (shots) writeFileSync(path.join(shots, `${device.name}.png`), await page.screenshot());

        // A long press opens the plot area's menu; saving gives the 457 x 286 picture.
        await longPress(page, plot.left + plot.width / 2, plot.top + plot.height / 3);
        await page.locator('#plot-menu').waitFor({ state: 'visible' });
        checkSizes(await page.evaluate(measure), device);
        const keysShown = (id) => page.locator(id).evaluate((element) => element.innerText
          .match(/Ctrl\S*/g) ?? []);
        assert.deepEqual(await keysShown('#plot-menu'), [], 'a phone shows keyboard shortcuts');
        await page.locator('#plot-save').tap();
        await page.locator('#save-dialog').waitFor({ state: 'visible' });
        assert.deepEqual(await keysShown('#save-dialog'), [], 'a phone shows keyboard shortcuts');
        const download = page.waitForEvent('download', { timeout: 10000 });
        await page.locator('#save-ok').tap();
        const saved = path.join(work, `${device.name}.png`);
        await (await download).saveAs(saved);
        assert.equal(differences(decodePng(readFileSync(saved)), nativePicture(nativeTrace, work, entries)), '',
                     'the saved picture');

        // The steppers: the field last tapped, a tap a step, held they repeat; the preview on.
        await page.locator('#b').tap();
        const stepper = (id) => page.locator(id).evaluate((button) => {
          const box = button.getBoundingClientRect();
          return { text: button.textContent, label: button.getAttribute('aria-label'),
                   left: box.left, right: box.right, top: box.top, bottom: box.bottom };
        });
        const up = await stepper('#step-up');
        assert.deepEqual([up.text, up.label], ['+ b', 'Zvětšit b o krok']);
        assert.ok(up.left >= 0 && up.right <= device.width && up.bottom <= device.height,
                  `${device.name}: the stepper is off the screen: ${JSON.stringify(up)}`);
        await page.locator('#step-up').tap();
        await page.locator('#step-up').tap();
        assert.equal(await page.locator('#b').inputValue(), '-0.581e0', 'two taps on "+ b"');
        assert.equal(await page.locator('#nahled').getAttribute('aria-checked'), 'true');
        await page.locator('#scale').tap();
        assert.equal((await stepper('#step-down')).text, '− Měřítko');
        const box = await page.locator('#step-down').boundingBox();
        const cdp = await page.context().newCDPSession(page);
        const at = [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }];
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
        await new Promise((resolve) => setTimeout(resolve, 1000));
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        const scale = Number(await page.locator('#scale').inputValue());
        assert.ok(scale <= 20 && scale >= 10, `${device.name}: held for 1 s, the scale went to ${scale}`);
        checkSizes(await page.evaluate(measure), device);

        // Typing "-3,5" with the preview on: the status bar's messages come and go (a comma is
        // no decimal point), and the plot area keeps its place and size at every key.
        const plotBox = () => page.locator('#plot').evaluate((canvas) => {
          const { left, top, width, height } = canvas.getBoundingClientRect();
          return { left, top, width, height };
        });
        const kept = await plotBox();
        await page.locator('#b').tap();
        await page.keyboard.press('Control+a');
        const said = new Set();
        for (const key of '-3,5') {
          await page.keyboard.type(key);
          await page.evaluate(() => new Promise(requestAnimationFrame)); // the key's frame
          said.add(await page.locator('#status').textContent());
          assert.deepEqual(await plotBox(), kept, `${device.name}: the plot area moved at "${key}"`);
        }
        assert.ok(said.size > 1, 'the status bar said one thing all along');

        // A fault's dialog fits the screen, its button within reach.
        await page.locator('#scale').tap();
        await page.keyboard.press('Control+a');
        await page.keyboard.type('0');
        await page.locator('#kresli').tap();
        await page.locator('#report').waitFor({ state: 'visible' });
        const { dialog } = await page.evaluate(measure);
        assert.ok(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= device.width &&
                  dialog.bottom <= device.height, `the dialog does not fit: ${JSON.stringify(dialog)}`);
        checkSizes(await page.evaluate(measure), device);
        await page.locator('#report button').tap();
        await page.locator('#report').waitFor({ state: 'hidden' });
        await context.close();
      } finally {
        await browser.close();
      }
    });
  }

  // A task for a class from its link, solved by taps alone: the target b = 3 of the link's seed
  // (tests/core/PracticeTest.cpp), reached in steps of 0.1 by "+ b", then "Kresli".
  for (const device of Devices.filter((d) => ['small-phone', 'pixel-7'].includes(d.name))) {
    test(`${device.name}: a level-1 task from its link, solved by taps`, async () => {
      const browser = await launchChromium(device.scale);
      try {
        const context = await browser.newContext({
          viewport: { width: device.width, height: device.height }, deviceScaleFactor: device.scale,
          isMobile: true, hasTouch: true, serviceWorkers: 'block',
        });
        const page = await context.newPage();
        page.setDefaultTimeout(20000);
        await page.goto(`${site.url}#uloha=1,42,25`);
        await page.waitForFunction(() => document.getElementById('najdi')
          .getAttribute('aria-checked') === 'true');
        assert.deepEqual(await Promise.all(['a', 'b', 'c', 'scale'].map(
          (id) => page.locator(`#${id}`).inputValue())), ['1', '0', '0', '25']);
        assert.match(await page.locator('#status').textContent(), /^Najděte b oranžové křivky/);
        await page.locator('#b').tap();
        for (let tap = 1; tap <= 20; tap++) await page.locator('#step-up').tap();
        await page.locator('#kresli').tap();
        await page.waitForFunction(() => document.getElementById('status').textContent
          .startsWith('Ještě ne'));
        assert.equal(await page.locator('#status').textContent(),
                     'Ještě ne (1. pokus): Vrchol má ležet víc vpravo.');
        for (let tap = 1; tap <= 10; tap++) await page.locator('#step-up').tap();
        assert.equal(await page.locator('#b').inputValue(), '3');
        await page.locator('#kresli').tap();
        await page.waitForFunction(() => document.getElementById('status').textContent
          .startsWith('Správně!'));
        assert.equal(await page.locator('#status').textContent(),
                     'Správně! Na 2. pokus. Novou úlohu zadá „Další úloha“.');
        // The right answer covers the target: none of its orange is left.
        const held = async () => decodePng(Buffer.from((await page.locator('#plot').evaluate(
          (canvas) => canvas.toDataURL('image/png'))).split(',')[1], 'base64'));
        await until(async () => {
          const shown = await held();
          return countColour(shown, 0xff9933) === 0 && countColour(shown, Lime) > 0;
        }, 5000, 'the answer over the target');
        // "Další úloha" by taps.
        await page.locator('#menu-kresli').tap();
        await page.locator('#dalsi').tap();
        await page.waitForFunction(() => document.getElementById('status').textContent
          .startsWith('Najděte'));
        await until(async () => countColour(await held(), 0xff9933) >= 25, 5000, 'a new target');
        await context.close();
      } finally {
        await browser.close();
      }
    });
  }
});
