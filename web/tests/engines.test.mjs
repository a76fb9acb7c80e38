// The page in Gecko (Firefox) and WebKit (the engine of Safari and of every browser on an
// iPhone), used as a person uses it, by mouse and keyboard: the menus, a draw pixel-equal to
// the native trace tool's picture at ratio 1, a malformed entry's dialog, a fault's dialog and
// "Vymaž"; and in Chromium too, the page's address as it follows what is drawn, the preview, a
// task's link and the guide, online and offline. WebKit needs a
// display (scripts/web.sh runs this under Xvfb).
//   PARABOLA_WEB_BUILD=build-web PARABOLA_NATIVE_TRACE=build/tools/parabola-trace \
//   node web/tests/engines.test.mjs
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import path from 'node:path';
import { serve } from '../serve.mjs';
import {
  chromiumPage, firefox, servedBuild, stopServer, until, webkit,
} from './drivers.mjs';
import {
  EmptyPlot, Lime, Prompt, colour, countColour, differences, nativePicture,
} from './pictures.mjs';

const site = servedBuild('engines');
const { nativeTrace, work } = site;

// Entries whose curves cross the axes, run off the top and bottom, and stay within a column.
const Entries = [['2', '-2', '-2', '25'], ['-2', '-0.781', '4', '25'], ['1', '0', '0', '50'],
                 ['-3', '2.5', '6', '13']];

async function session(browser) {
  const state = () => browser.evaluate(() => ({
    active: document.activeElement.id,
    ready: document.documentElement.dataset.ready,
    formula: !document.getElementById('formula').hidden,
    panel: !document.getElementById('panel').hidden,
    kresliOpen: !document.getElementById('menu-kresli-items').hidden,
    status: document.getElementById('status').textContent,
    dialog: document.getElementById('report').open,
    role: document.getElementById('report').getAttribute('role'),
    message: document.getElementById('report-message').textContent,
    description: document.getElementById('plot-description').textContent,
  }));
  const waitFor = (check, what) => until(async () => {
    const now = await state();
    return check(now) ? now : null;
  }, 20000, what);
  // The plot as the screen shows it, once the screen has caught up with the page (a screen
  // that X shows lags a frame or two behind): what `wrong` finds wrong with it, up to 10 s. A
  // screenshot that fails is tried again, and named if it is the last.
  const plotShows = async (wrong) => {
    let last = '';
    await until(async () => {
      try {
        last = wrong(await browser.picture('#plot'));
      } catch (error) {
        last = `no picture of the plot: ${error.message}`;
      }
      return !last;
    }, 10000, 'the plot').catch(() => {});
    return last;
  };

  await browser.open(site.url);
  await waitFor((s) => s.ready === 'true', 'the plot module');
  let s = await state();
  assert.ok(s.formula && !s.panel, 'the start-up look');

  // The keyboard: Tab reaches the menu bar, the arrows open "Kresli" and its "Parabola".
  await browser.press('Tab');
  assert.equal((await state()).active, 'menu-soubor');
  await browser.press('ArrowRight');
  assert.equal((await state()).active, 'menu-kresli');
  await browser.press('ArrowDown');
  s = await state();
  assert.ok(s.kresliOpen && s.active === 'parabola', 'ArrowDown opens "Kresli"');
  await browser.press('Escape');
  s = await state();
  assert.ok(!s.kresliOpen && s.active === 'menu-kresli', 'Escape closes the menu');

  // The mouse: "Kresli › Parabola".
  await browser.click('#menu-kresli');
  await browser.click('#parabola');
  s = await waitFor((t) => t.panel, 'the plotting look');
  assert.equal(s.status, Prompt);
  assert.equal(s.description, EmptyPlot);

  for (const entries of Entries) {
    await browser.click('#vymaz');
    for (const [id, text] of [['a', entries[0]], ['b', entries[1]], ['c', entries[2]],
                              ['scale', entries[3]]]) {
      await browser.fill(`#${id}`, text);
    }
    await browser.click('#kresli');
    await waitFor((t) => t.description.startsWith('Křivka'), `the draw of ${entries.join(' ')}`);
    const expected = nativePicture(nativeTrace, work, entries);
    assert.equal(await plotShows((shown) => differences(shown, expected)), '',
                 `${browser.name}: ${entries.join(' ')}`);
  }

  // The plot area clicked: its 2 px focus ring on the edge, and Home explores the last curve,
  // its point the slider's value and the status bar's line.
  await browser.click('#plot'); // at its middle, column 228: the marker is not on the ring
  const ring = 0x0060df;
  assert.equal(await plotShows((shown) => {
    for (const [x, y] of [[0, 100], [1, 100], [456, 100], [455, 100], [200, 0], [200, 285]]) {
      if (colour(shown, x, y) !== ring) return `no focus ring at ${x},${y}`;
    }
    return colour(shown, 2, 100) === ring ? 'the focus ring is wider than 2 px' : '';
  }), '', `${browser.name}: the focus ring`);
  await waitFor((t) => t.status.startsWith('Křivka a = '), 'the point clicked, after its curve');
  await browser.press('Home');
  s = await waitFor((t) => t.status.startsWith('x = '), 'the point explored by Home');
  const value = await browser.evaluate(() => document.getElementById('plot')
    .getAttribute('aria-valuetext'));
  assert.ok(value.startsWith('x = ') && s.status.startsWith(value),
            `${browser.name}: the slider's value ${value}, the status bar's ${s.status}`);

  // A malformed entry: its dialog, then the field with its text selected.
  await browser.fill('#b', '-2,5');
  await browser.click('#kresli');
  s = await waitFor((t) => t.dialog, 'the malformed entry\'s dialog');
  assert.equal(s.role, 'dialog');
  assert.match(s.message, /^V poli „b“ je „-2,5“: desetinným oddělovačem je tečka, ne čárka\./);
  await browser.press('Enter');
  await waitFor((t) => !t.dialog && t.active === 'b',
                'the dialog to close and field b to take the focus');

  // A fault: its dialog, with the explanation.
  await browser.fill('#b', '-2');
  await browser.fill('#scale', '0');
  await browser.click('#kresli');
  s = await waitFor((t) => t.dialog, 'the fault\'s dialog');
  assert.equal(s.role, 'alertdialog');
  assert.equal(s.message, 'Floating point division by zero.');
  await browser.click('#report button');
  // The page takes clicks again once the dialog has closed and given the focus back.
  s = await waitFor((t) => !t.dialog && t.active === 'kresli',
                    'the dialog to close and "Kresli" to take the focus back');
  assert.match(s.description, /Kreslení skončilo chybou: Floating point division by zero\./);

  // "Vymaž": the empty plot area again.
  await browser.click('#vymaz');
  await waitFor((t) => t.description === EmptyPlot, 'the description of the empty plot area');
  assert.equal(await plotShows((shown) => (countColour(shown, Lime) ? 'a curve' : '')), '',
               '"Vymaž" left a curve');
}

// The address holds the curves drawn since "Vymaž", after a link, every "Kresli" and "Vymaž",
// and none of it is a new entry in the history.
async function addressSession(browser) {
  const Link = '#2,-2,-2,25;-1,0.5,3,30';
  const address = () => browser.evaluate(() => ({
    hash: location.hash, href: location.href, entries: history.length,
    description: document.getElementById('plot-description').textContent,
  }));
  const drawn = (what, check) => until(async () => {
    const now = await address();
    return check(now) ? now : null;
  }, 20000, what);
  await browser.open(site.url + Link);
  let now = await drawn('the link\'s curves', (a) => a.description.includes('a = -1, b = 0.5'));
  assert.equal(now.hash, Link, `${browser.name}: after the link`);
  const entries = now.entries;

  const draw = async (texts, hash) => {
    for (const [id, text] of [['a', texts[0]], ['b', texts[1]], ['c', texts[2]],
                              ['scale', texts[3]]]) {
      await browser.fill(`#${id}`, text);
    }
    await browser.click('#kresli');
    now = await drawn(`${hash} in the address`, (a) => a.hash === hash);
    assert.equal(now.entries, entries, `${browser.name}: a draw added to the history`);
  };
  await draw(['1', '0', '0', '50'], `${Link};1,0,0,50`);
  await browser.click('#vymaz');
  now = await drawn('no fragment after "Vymaž"', (a) => a.hash === '');
  assert.equal(now.href, site.url, `${browser.name}: the address after "Vymaž"`);
  assert.equal(now.entries, entries, `${browser.name}: "Vymaž" added to the history`);
  await draw(['-3', '2.5', '6', '13'], '#-3,2.5,6,13');
  await draw(['2', '-2', '-2', '25'], '#-3,2.5,6,13;2,-2,-2,25');
}

// The preview, "Kresli › Náhled": for the worked entries and twenty drawn at random, what it
// shows in its colour is what "Kresli" then draws in lime, and the rest of what it shows (the
// vertex's cross and label) lies by the vertex; a malformed text or a fault shows none and
// says why in the status bar; Up steps a field; the resting preview is announced politely;
// and the address does not hold it.
const PreviewColour = 0x008000;
function previewEntries() {
  let seed = 20261218;
  const next = (low, high) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return low + (seed % (high - low + 1));
  };
  const entries = [['2', '-2', '-2', '25']];
  for (let i = 0; i < 20; i++) {
    const tenths = next(-60, 60);
    entries.push([String(next(-4, 4)), (tenths / 10).toFixed(1), String(next(-4, 4)),
                  String(next(10, 40))]);
  }
  return entries;
}

async function previewSession(browser) {
  const state = () => browser.evaluate(() => ({
    ready: document.documentElement.dataset.ready,
    panel: !document.getElementById('panel').hidden,
    checked: document.getElementById('nahled').getAttribute('aria-checked'),
    status: document.getElementById('status').textContent,
    said: document.getElementById('said').textContent,
    dialog: document.getElementById('report').open,
    description: document.getElementById('plot-description').textContent,
    b: document.getElementById('b').value,
    scale: document.getElementById('scale').value,
    hash: location.hash,
  }));
  const waitFor = (check, what) => until(async () => {
    const now = await state();
    return check(now) ? now : null;
  }, 20000, what);
  // The plot as the screen shows it once `ready` finds it so and it has settled: the same in
  // two pictures in turn (a screen that X shows lags a frame or two behind the page).
  const shown = async (ready, what) => {
    let picture = null, last = null;
    await until(async () => {
      last = picture;
      try {
        picture = await browser.picture('#plot');
      } catch {
        return false;
      }
      return ready(picture) && last !== null && last.rgba.equals(picture.rgba);
    }, 10000, what).catch(() => {});
    return picture;
  };
  const enter = async (texts) => {
    for (const [id, text] of [['a', texts[0]], ['b', texts[1]], ['c', texts[2]],
                              ['scale', texts[3]]]) {
      await browser.fill(`#${id}`, text);
    }
  };

  await browser.open(site.url);
  await waitFor((s) => s.ready === 'true', 'the plot module');
  await browser.click('#menu-kresli');
  await browser.click('#parabola');
  await waitFor((s) => s.panel, 'the plotting look');
  const empty = await shown((p) => countColour(p, Lime) === 0, 'the empty plot area');
  await browser.click('#menu-kresli');
  await browser.click('#nahled');
  await waitFor((s) => s.checked === 'true', 'Náhled on');

  for (const entries of previewEntries()) {
    const line = `${browser.name}: ${entries.join(' ')}`;
    await browser.click('#vymaz');
    await enter(entries);
    const { status } = await waitFor((s) => s.b === entries[1] && s.scale === entries[3],
                                     'the entries');
    const inArea = status === Prompt;
    const preview = await shown((p) => (countColour(p, PreviewColour) > 0) === inArea &&
                                       countColour(p, Lime) === 0, `the preview of ${line}`);
    await browser.click('#kresli');
    await waitFor((s) => s.description.startsWith('Křivka'), `the draw of ${line}`);
    const drawn = await shown((p) => countColour(p, PreviewColour) === 0 &&
                                     (countColour(p, Lime) > 0) === inArea, `the draw of ${line}`);
    let wrong = 0, curve = 0;
    for (let y = 0; y < drawn.height; y++) {
      for (let x = 0; x < drawn.width; x++) {
        const previewed = colour(preview, x, y) === PreviewColour;
        const lime = colour(drawn, x, y) === Lime;
        const marked = !previewed && colour(preview, x, y) !== colour(empty, x, y);
        curve += lime;
        if (lime !== previewed && !marked) wrong++;
      }
    }
    assert.equal(curve > 0, inArea, `${line}: the status bar says ${status}`);
    assert.equal(wrong, 0, `${line}: pixels of the preview that Kresli did not draw, or not`);
    assert.equal(countColour(drawn, PreviewColour), 0, `${line}: the preview gave way`);
  }

  // No preview for a malformed text or a fault: the status bar says why, and no dialog opens.
  await browser.fill('#b', '-2,5');
  let s = await waitFor((t) => t.status.startsWith('V poli „b“ je „-2,5“'), 'the report');
  assert.ok(!s.dialog, `${browser.name}: a dialog for the preview`);
  await browser.fill('#b', '-2');
  await browser.fill('#scale', '0');
  s = await waitFor((t) => t.status.startsWith('Floating point division by zero.'), 'the fault');
  assert.ok(!s.dialog && !s.status.includes('\n'), `${browser.name}: the fault's line`);

  // Up steps b, and the resting preview is announced; the address holds the drawn only.
  await browser.fill('#scale', '25');
  await browser.fill('#a', '2');
  await browser.fill('#c', '-2');
  await browser.click('#b');
  await browser.press('ArrowUp');
  s = await waitFor((t) => t.b === '-1.9', 'b stepped to -1.9');
  s = await waitFor((t) => t.said.startsWith('Náhled: vrchol [−1,9; −2], křivka v oblasti grafu'),
                    'the announcement');
  assert.ok(!s.hash.includes('-1.9'), `${browser.name}: the preview in the address`);
}

// "Kresli › Čísla na osách" and "Kresli › Mřížka": their pixels only where the plot area is
// black, every drawn pixel kept, and the area as before once they are off.
async function guidesSession(browser) {
  // The plot area once `ready` finds it so and two pictures in turn agree (a screen that X
  // shows lags a frame or two behind the page).
  const settled = async (ready, what) => {
    let last = null;
    return until(async () => {
      const picture = await browser.picture('#plot').catch(() => null);
      const done = picture && ready(picture) && last && last.rgba.equals(picture.rgba);
      last = picture;
      return done ? picture : null;
    }, 10000, `${browser.name}: ${what}`);
  };
  await browser.open(site.url);
  await until(() => browser.evaluate(() => document.documentElement.dataset.ready === 'true'),
              30000, 'the plot module');
  await browser.click('#menu-kresli');
  await browser.click('#parabola');
  await browser.click('#kresli');
  const bare = await settled((p) => countColour(p, Lime) > 0, 'the curve');
  for (const id of ['#cisla', '#mrizka']) {
    await browser.click('#menu-kresli');
    await browser.click(id);
  }
  const shown = await settled((p) => countColour(p, 0x404040) > 0, 'the grid');
  let covered = 0, foreign = 0;
  for (let y = 0; y < bare.height; y++) {
    for (let x = 0; x < bare.width; x++) {
      const was = colour(bare, x, y), is = colour(shown, x, y);
      if (was !== 0) covered += is !== was;
      else foreign += ![0, 0xc0c0c0, 0x404040, 0xff80ff].includes(is); // 0xff80ff: points ringed
    }
  }
  assert.equal(covered, 0, `${browser.name}: drawn pixels covered`);
  assert.equal(foreign, 0, `${browser.name}: colours neither the numbers' nor the grid's`);
  assert.ok(countColour(shown, 0xc0c0c0) > 0, `${browser.name}: no numbers`);
  assert.ok(countColour(shown, 0xff80ff) > 0, `${browser.name}: no points of interest ringed`);
  for (const id of ['#cisla', '#mrizka']) {
    await browser.click('#menu-kresli');
    await browser.click(id);
  }
  await settled((p) => differences(p, bare) === '', 'the plot area as before');
  // "Kresli › Základní křivka": the parent curve and the matching points where the area is
  // black, every drawn pixel kept; off again, the area as before.
  await browser.click('#menu-kresli');
  await browser.click('#zakladni');
  const parented = await settled((p) => countColour(p, 0x7070ff) > 100, 'the parent curve');
  assert.ok(countColour(parented, 0xb0b0ff) > 10, `${browser.name}: no matching points`);
  let over = 0;
  for (let y = 0; y < bare.height; y++) {
    for (let x = 0; x < bare.width; x++) {
      over += colour(bare, x, y) !== 0 && colour(parented, x, y) !== colour(bare, x, y);
    }
  }
  assert.equal(over, 0, `${browser.name}: the parent curve over the drawing`);
  await browser.click('#menu-kresli');
  await browser.click('#zakladni');
  await settled((p) => differences(p, bare) === '', 'the plot area without the parent curve');
}

const engines = { firefox, webkit };
// A task's link for a class opens the same target in every engine: the first of seed 42 at
// level 3 is a = −2, b = 0, c = 5 (tests/core/PracticeTest.cpp), in the target's orange where
// "Kresli" draws that curve in lime; its entries are nowhere in the page; the right answer
// covers it, and the address keeps the task.
const TargetColour = 0xff9933;
async function taskSession(browser) {
  const state = () => browser.evaluate(() => ({
    practice: document.getElementById('najdi').getAttribute('aria-checked'),
    level: document.getElementById('uroven-3').getAttribute('aria-checked'),
    status: document.getElementById('status').textContent,
    said: document.getElementById('said').textContent,
    description: document.getElementById('plot-description').textContent,
    fields: ['a', 'b', 'c', 'scale'].map((id) => document.getElementById(id).value),
    hash: location.hash,
    text: document.body.innerText,
  }));
  const waitFor = (check, what) => until(async () => {
    const now = await state();
    return check(now) ? now : null;
  }, 20000, what);
  const Link = '#uloha=3,42,25';
  await browser.open(site.url + Link);
  let now = await waitFor((s) => s.practice === 'true', 'practice from the link');
  assert.equal(now.level, 'true', `${browser.name}: the link's level`);
  assert.deepEqual(now.fields, ['1', '0', '0', '25']);
  assert.equal(now.hash, `${Link}&cisla&mrizka`); // a task opens with them on
  assert.match(now.description, /hledaná křivka/);
  assert.doesNotMatch(now.text + now.description, /a = -2|b = 0,|c = 5/);
  const target = nativePicture(nativeTrace, work, ['-2', '0', '5', '25']);
  const empty = nativePicture(nativeTrace, work, ['1', '0', '-100', '25']); // below the area
  let wrong = '';
  await until(async () => {
    const shown = await browser.picture('#plot');
    let differing = 0, orange = 0;
    for (let y = 0; y < shown.height; y++) {
      for (let x = 0; x < shown.width; x++) {
        const curve = colour(target, x, y) === Lime && colour(empty, x, y) === 0;
        differing += curve !== (colour(shown, x, y) === TargetColour);
        orange += colour(shown, x, y) === TargetColour;
      }
    }
    wrong = differing || orange < 100 ? `${differing} pixels differ, ${orange} orange` : '';
    return !wrong;
  }, 10000, 'the target').catch(() => {});
  assert.equal(wrong, '', `${browser.name}: the target`);
  // A wrong answer's hint, heard; then the right one.
  await browser.fill('#a', '2');
  await browser.click('#kresli');
  now = await waitFor((s) => s.status.startsWith('Ještě ne'), 'the hint');
  assert.equal(now.status, 'Ještě ne (1. pokus): Křivka má klesat, ne stoupat.');
  await waitFor((s) => s.said === now.status, 'the hint told');
  for (const [id, text] of [['a', '-2'], ['b', '0'], ['c', '5']]) await browser.fill(`#${id}`, text);
  await browser.click('#kresli');
  now = await waitFor((s) => s.status.startsWith('Správně!'), 'the right answer');
  assert.equal(now.hash, `${Link}&cisla&mrizka`, `${browser.name}: the address after the answer`);
  assert.equal(await plotShowsNo(browser, TargetColour), '', `${browser.name}: the answer`);
}

// '' once the plot shows no pixel of `colour` (within 10 s), else what it shows.
async function plotShowsNo(browser, wanted) {
  let last = '';
  await until(async () => {
    const count = countColour(await browser.picture('#plot'), wanted);
    last = count ? `${count} pixels of ${wanted.toString(16)}` : '';
    return !last;
  }, 10000, 'the plot').catch(() => {});
  return last;
}

// The guide: F1 on the page opens napoveda.html (window.open, recorded here: the drivers differ
// in how they follow a new tab), a page of the site with its headings and table of keys.
async function guideSession(browser) {
  await browser.open(site.url);
  await until(() => browser.evaluate(() => document.documentElement.dataset.ready === 'true'),
              20000, 'the plot module');
  await browser.evaluate(() => {
    window.opened = [];
    window.open = (address) => { window.opened.push(address); return null; };
  });
  await browser.click('#title'); // the page has the keyboard
  await browser.press('F1');
  await until(() => browser.evaluate(() => window.opened.join(' ') === 'napoveda.html'), 5000,
              'F1 to open the guide');
  await browser.open(`${site.url}napoveda.html`);
  const guide = await until(() => browser.evaluate(() => document.readyState === 'complete' && ({
    title: document.title,
    headings: document.querySelectorAll('h2').length,
    keys: document.querySelectorAll('#keys tbody tr').length,
  })), 20000, 'the guide');
  assert.deepEqual(guide, { title: 'Nápověda – Parabola', headings: 10, keys: 18 },
                   `${browser.name}: the guide`);
  // Offline: from a server of its own, once the service worker holds every file, then stopped.
  const folder = path.join(process.env.PARABOLA_WEB_BUILD, 'site');
  const own = await serve(folder);
  const address = `http://localhost:${own.address().port}/`;
  try {
    await browser.open(address);
    // (The worker's cache takes its files all at once, or none.)
    await until(() => browser.evaluate(() => caches.match('napoveda.html', { ignoreSearch: true })
      .then((kept) => Boolean(kept))), 30000, `${browser.name}: the page's files kept`);
  } finally {
    await stopServer(own);
  }
  await browser.open(`${address}napoveda.html`);
  const offline = await until(() => browser.evaluate(() => document.readyState === 'complete' &&
    document.title), 20000, 'the guide offline');
  assert.equal(offline, 'Nápověda – Parabola', `${browser.name}: the guide offline`);
}

const chosen = (process.env.PARABOLA_ENGINES || 'firefox,webkit').split(',');
describe('the page in every engine', { timeout: 600000 }, () => {
  for (const name of chosen) {
    test(`${name}: a session by mouse and keyboard`, async () => {
      const browser = await engines[name]();
      try {
        await session(browser);
      } finally {
        await browser.close();
      }
    });
  }
  for (const [name, launch] of Object.entries({ chromium: chromiumPage, ...engines })) {
    if (name !== 'chromium' && !chosen.includes(name)) continue;
    test(`${name}: the preview is what Kresli draws`, async () => {
      const browser = await launch();
      try {
        await previewSession(browser);
      } finally {
        await browser.close();
      }
    });
    test(`${name}: the address holds what is drawn`, async () => {
      const browser = await launch();
      try {
        await addressSession(browser);
      } finally {
        await browser.close();
      }
    });
    test(`${name}: F1 opens the guide`, async () => {
      const browser = await launch();
      try {
        await guideSession(browser);
      } finally {
        await browser.close();
      }
    });
    test(`${name}: a task's link opens the same target`, async () => {
      const browser = await launch();
      try {
        await taskSession(browser);
      } finally {
        await browser.close();
      }
    });
    test(`${name}: the numbers and the grid lie beneath the drawing`, async () => {
      const browser = await launch();
      try {
        await guidesSession(browser);
      } finally {
        await browser.close();
      }
    });
  }
});
