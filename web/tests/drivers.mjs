// The page's other browser engines behind one small interface, so that one session runs in
// each: Gecko (Debian's firefox-esr over WebDriver BiDi, with puppeteer-core) and WebKit
// (Debian's WebKitWebDriver driving WebKitGTK's MiniBrowser, with selenium-webdriver; it needs
// a display, such as Xvfb's). Chromium's own tests use playwright-core's interface, from
// launchChromium; chromiumPage puts it behind the small one.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import net from 'node:net';
import { chromium } from 'playwright-core';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';
import { decodePng } from './png.mjs';
import { Builder, By, Key } from 'selenium-webdriver';

const Timeout = 20000;

// Debian's Chromium, headless, with nothing that reaches the network by itself. A display
// scale (`--force-device-scale-factor`) makes it report the plot's box in device pixels as a
// real screen of that scale does, which device emulation alone does not.
export const ChromiumFlags = [
  '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--font-render-hinting=none',
];
export function launchChromium(scale) {
  const args = scale ? [...ChromiumFlags, `--force-device-scale-factor=${scale}`] : ChromiumFlags;
  return chromium.launch({
    executablePath: process.env.PARABOLA_CHROMIUM || '/usr/bin/chromium', args, timeout: 60000,
  });
}

// Calls `check` until it returns something true, at most `ms` milliseconds.
export async function until(check, ms, what) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${ms} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Chromium behind the same interface as the other engines, for the tests that run in each;
// with `cpuThrottle`, its processor slowed that many times (as a phone's is, for bench/web).
export async function chromiumPage(cpuThrottle = 0) {
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: { width: 800, height: 620 } });
  page.setDefaultTimeout(Timeout);
  if (cpuThrottle) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuThrottle });
  }
  return {
    name: cpuThrottle ? `Chromium ${cpuThrottle}x` : 'Chromium',
    open: (url) => page.goto(url),
    evaluate: (script) => page.evaluate(script),
    click: (selector) => page.click(selector),
    press: (key) => page.keyboard.press(key),
    fill: (selector, text) => page.fill(selector, text),
    picture: async (selector) => decodePng(await page.locator(selector).screenshot()),
    close: () => browser.close(),
  };
}

export async function firefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true, timeout: 60000,
    executablePath: process.env.PARABOLA_FIREFOX || '/usr/bin/firefox-esr',
  });
  const page = await browser.newPage();
  page.setDefaultTimeout(Timeout);
  await page.setViewport({ width: 800, height: 620 });
  return {
    name: 'Firefox',
    open: (url) => page.goto(url),
    evaluate: (script) => page.evaluate(script),
    click: (selector) => page.click(selector),
    press: (key) => page.keyboard.press(key),
    fill: (selector, text) => page.locator(selector).fill(text),
    picture: async (selector) => decodePng(Buffer.from(await (await page.$(selector)).screenshot())),
    close: () => browser.close(),
  };
}

const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  }).on('error', reject);
});

const Keys = {
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, F10: Key.F10, ArrowRight: Key.ARROW_RIGHT,
  ArrowLeft: Key.ARROW_LEFT, ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, Home: Key.HOME,
  End: Key.END, F1: Key.F1,
};

// The X display's picture, and a box of the page's cut out of it: the page's title bar (the
// only place in its colour) tells where the page's view is on the screen.
const screenshot = () => decodePng(execFileSync('import', ['-window', 'root', 'png:-'],
                                                { maxBuffer: 64 << 20, timeout: 30000 }));
const TitleColour = 0x2b5797;
function cropped(screen, x, y, width, height, titleX, titleY) {
  const at = (px, py) => screen.rgba.readUInt32BE((py * screen.width + px) * 4) >>> 8;
  let origin = null;
  for (let py = 0; py < screen.height && !origin; py++) {
    for (let px = 0; px < screen.width; px++) {
      if (at(px, py) === TitleColour) {
        origin = [px - titleX, py - titleY];
        break;
      }
    }
  }
  if (!origin) throw new Error('the page is not on the screen');
  const [left, top] = [origin[0] + x, origin[1] + y];
  if (left < 0 || top < 0 || left + width > screen.width || top + height > screen.height) {
    throw new Error(`the box ${width} x ${height} at ${left}, ${top} is off the screen`);
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; row++) {
    const from = ((top + row) * screen.width + left) * 4;
    screen.rgba.copy(rgba, row * width * 4, from, from + width * 4);
  }
  return { width, height, rgba };
}

export async function webkit() {
  const binary = process.env.PARABOLA_MINIBROWSER ||
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
  if (!existsSync(binary)) throw new Error(`webkit: no MiniBrowser at ${binary}`);
  const port = await freePort();
  const service = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const exited = new Promise((resolve) => service.once('exit', resolve));
  const stop = async () => {
    if (service.exitCode === null) service.kill();
    await exited;
  };
  let driver;
  try {
    await until(() => new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => resolve(socket.end() && true))
        .on('error', () => resolve(false));
    }), 20000, 'WebKitWebDriver');
    driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary, args: ['--automation'] },
    }).build();
  } catch (error) {
    await stop();
    throw error;
  }
  await driver.manage().setTimeouts({ script: Timeout, pageLoad: 60000 });
  return {
    name: 'WebKit',
    open: (url) => driver.get(url),
    evaluate: (script) => driver.executeScript(script),
    click: async (selector) => (await driver.findElement(By.css(selector))).click(),
    press: (key) => driver.actions().sendKeys(Keys[key] ?? key).perform(),
    fill: async (selector, text) => {
      const field = await driver.findElement(By.css(selector));
      await field.clear();
      await field.sendKeys(text);
    },
    // WebKitGTK's own screenshots of an element are offset under Xvfb; the screen is not.
    picture: async (selector) => {
      const [x, y, width, height, titleX, titleY] = await driver.executeScript((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        const title = document.querySelector('.title').getBoundingClientRect();
        return [box.x, box.y, box.width, box.height, title.x, title.y].map(Math.round);
      }, selector);
      return cropped(screenshot(), x, y, width, height, titleX, titleY);
    },
    close: async () => {
      await driver.quit().catch(() => {});
      await stop();
    },
  };
}

// The cache's name and the files that a built site's service worker keeps.
export function workerList(site) {
  const worker = readFileSync(path.join(site, 'sw.js'), 'utf8');
  const name = worker.match(/^const Cache = '(parabola-[0-9a-f]{16})';$/m)?.[1];
  const files = worker.match(/^const Files = \[(.*)\];$/m)?.[1].match(/'[^']+'/g)?.map((f) => f.slice(1, -1));
  if (!name || !files?.length) throw new Error(`no cache name or files in ${site}/sw.js`);
  return { name, files };
}

// What a test file needs around its tests: the built page served on localhost (url, once the
// tests run) and a scratch folder, both gone afterwards, and the native trace tool.
//   PARABOLA_WEB_BUILD: the web build folder; PARABOLA_NATIVE_TRACE: the native parabola-trace
export function servedBuild(name) {
  const build = process.env.PARABOLA_WEB_BUILD, nativeTrace = process.env.PARABOLA_NATIVE_TRACE;
  for (const [what, value] of Object.entries({ build, nativeTrace })) {
    if (!value || !existsSync(value)) throw new Error(`${name}: ${what} is missing (${value})`);
  }
  const setup = { nativeTrace, work: mkdtempSync(path.join(tmpdir(), `parabola-${name}-`)), url: '' };
  let server;
  before(async () => {
    server = await serve(path.join(build, 'site'));
    setup.url = `http://localhost:${server.address().port}/`;
  });
  after(() => {
    server?.close();
    rmSync(setup.work, { recursive: true, force: true });
  });
  return setup;
}

// Stops a server at once: Node.js 18 waits for every kept-alive connection to end first.
export async function stopServer(server) {
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections?.();
  await closed;
}

// The page's service worker, once it is active (within 20 s).
export const workerReady = (page) => page.evaluate(() => Promise.race([
  navigator.serviceWorker.ready,
  new Promise((resolve, reject) => setTimeout(() => reject(new Error('no service worker in 20 s')), 20000)),
]));
