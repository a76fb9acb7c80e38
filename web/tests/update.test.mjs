// An update of the page, as a pupil who has it for offline use gets it: the page built, opened,
// built again with a change and opened again. The page that was open runs one version whole,
// the next visit runs the new version whole, online and offline, and the old cache is gone.
//   PARABOLA_WEB_BUILD=build-web node web/tests/update.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, test } from 'node:test';
import { serve } from '../serve.mjs';
import { launchChromium, stopServer, until, workerList, workerReady } from './drivers.mjs';

const build = process.env.PARABOLA_WEB_BUILD;
if (!build || !existsSync(path.join(build, 'site', 'sw.js'))) {
  throw new Error(`update.test: no built site in ${build}`);
}
const web = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const work = mkdtempSync(path.join(tmpdir(), 'parabola-update-'));
after(() => rmSync(work, { recursive: true, force: true }));

// The second version: the same build with a change in the page's script, the module's script
// and the module itself (a custom section, which changes nothing it does), and its service
// worker written again by the build's own step.
function secondVersion(first, second) {
  cpSync(first, second, { recursive: true });
  appendFileSync(path.join(second, 'app.js'), "\ndocument.documentElement.dataset.app = '2';\n");
  appendFileSync(path.join(second, 'parabola.js'), "\ndocument.documentElement.dataset.module = '2';\n");
  const name = Buffer.from('parabola-version-2');
  appendFileSync(path.join(second, 'parabola.wasm'),
                 Buffer.concat([Buffer.from([0, name.length + 1, name.length]), name]));
  execFileSync('cmake', [`-DSITE=${second}`, `-DFILES=${workerList(first).files.join(',')}`,
                         `-DTEMPLATE=${path.join(web, 'sw.js')}`, '-P', path.join(web, 'worker.cmake')]);
}

const digests = (site) => Object.fromEntries(workerList(site).files.map((file) =>
  [file, createHash('sha256').update(readFileSync(path.join(site, file))).digest('hex')]));

// Waits until the page's origin has exactly these caches.
const cachesAre = (page, names) => until(async () => JSON.stringify(await page.evaluate(
  () => caches.keys())) === JSON.stringify(names), 30000, `the caches ${names}`);

// What the open page runs, and what its service worker serves for each file.
async function loaded(page, files) {
  await page.waitForFunction(() => ['true', 'failed'].includes(document.documentElement.dataset.ready));
  return page.evaluate(async (files) => {
    const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
    const served = {};
    for (const file of files) {
      const response = await fetch(file);
      served[file] = hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
    }
    const { dataset } = document.documentElement;
    return { ready: dataset.ready, app: dataset.app ?? '1', module: dataset.module ?? '1', served,
             caches: await caches.keys() };
  }, files);
}

test('an update replaces the page whole, online and offline, and drops the old cache', { timeout: 300000 }, async () => {
  const first = path.join(work, 'first'), second = path.join(work, 'second');
  const live = path.join(work, 'live');
  cpSync(path.join(build, 'site'), first, { recursive: true });
  secondVersion(first, second);
  const [one, two] = [workerList(first), workerList(second)];
  assert.notEqual(one.name, two.name, 'a changed build keeps its cache name');
  cpSync(first, live, { recursive: true });

  let server = await serve(live);
  const url = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  try {
    const context = await browser.newContext();
    let page = await context.newPage();
    page.setDefaultTimeout(30000);
    await page.goto(url);
    await workerReady(page);
    await cachesAre(page, [one.name]);
    let seen = await loaded(page, one.files);
    assert.deepEqual(seen.served, digests(first));
    await page.close();

    // The server gets the second version; the next visit still runs the first, whole, while
    // the second is fetched behind it, and takes over once that page has loaded.
    rmSync(live, { recursive: true });
    cpSync(second, live, { recursive: true });
    page = await context.newPage();
    page.setDefaultTimeout(30000);
    await page.goto(url);
    seen = await loaded(page, []);
    assert.equal(seen.ready, 'true');
    assert.equal(seen.app, seen.module, 'the page runs two versions at once');
    await cachesAre(page, [two.name]);
    await page.close();

    // Online, then with the server stopped: the second version, every file of it.
    for (const state of ['online', 'offline']) {
      if (state === 'offline') {
        await stopServer(server);
        server = null;
      }
      page = await context.newPage();
      page.setDefaultTimeout(30000);
      await page.goto(url);
      seen = await loaded(page, two.files);
      assert.deepEqual([seen.ready, seen.app, seen.module], ['true', '2', '2'], state);
      assert.deepEqual(seen.served, digests(second), `${state}: files not of the second version`);
      assert.deepEqual(seen.caches, [two.name], `${state}: the old cache is still there`);
      await page.locator('#menu-kresli').click();
      await page.locator('#parabola').click();
      await page.locator('#kresli').click();
      await page.waitForFunction(() => document.getElementById('plot-description').textContent
        .startsWith('Křivka'));
      await page.close();
    }
    await context.close();
  } finally {
    await browser.close();
    server?.close();
  }
});
