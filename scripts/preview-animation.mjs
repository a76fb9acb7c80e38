// Makes docs/preview.png, docs/using.md's animated picture of "Kresli › Náhled": the page's own
// plot area in Chromium, the curve a = 2, b = 0, c = -2 at scale 25 drawn, and the preview as
// b steps from -3 to 3 and back, a frame every half unit.
//   scripts/web.sh --build-only && node scripts/preview-animation.mjs [BUILD_DIR] [OUT]
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from '../web/serve.mjs';
import { launchChromium } from '../web/tests/drivers.mjs';
import { decodePng } from '../web/tests/png.mjs';

const build = process.argv[2] || 'build-web';
const out = process.argv[3] || path.join(path.dirname(new URL(import.meta.url).pathname), '..',
                                         'docs', 'preview.png');
const FrameMs = 400;

// An animated PNG of RGBA frames of one size, shown in a loop, each for `ms`.
function animatedPng(frames, ms) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (name, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(name, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
  };
  const { width, height } = frames[0];
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8); // 8 bits, RGB
  const control = Buffer.alloc(8);
  control.writeUInt32BE(frames.length, 0); // played without end
  const chunks = [Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
                  chunk('IHDR', header), chunk('acTL', control)];
  let sequence = 0;
  frames.forEach((frame, index) => {
    const frameControl = Buffer.alloc(26);
    frameControl.writeUInt32BE(sequence++, 0);
    frameControl.writeUInt32BE(width, 4);
    frameControl.writeUInt32BE(height, 8);
    frameControl.writeUInt16BE(ms, 20);
    frameControl.writeUInt16BE(1000, 22);
    chunks.push(chunk('fcTL', frameControl));
    const rows = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const from = (y * width + x) * 4, to = y * (width * 3 + 1) + 1 + x * 3;
        frame.rgba.copy(rows, to, from, from + 3);
      }
    }
    const data = zlib.deflateSync(rows, { level: 9 });
    if (index === 0) {
      chunks.push(chunk('IDAT', data));
    } else {
      const numbered = Buffer.alloc(4);
      numbered.writeUInt32BE(sequence++, 0);
      chunks.push(chunk('fdAT', Buffer.concat([numbered, data])));
    }
  });
  chunks.push(chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat(chunks);
}

const server = await serve(path.join(build, 'site'));
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 800, height: 620 } });
  await page.goto(`http://localhost:${server.address().port}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.click('#menu-kresli');
  await page.click('#parabola');
  await page.fill('#b', '0');
  await page.click('#kresli');
  await page.click('#menu-kresli');
  await page.click('#nahled');
  const frames = [];
  const values = Array.from({ length: 13 }, (_, i) => String(-3 + i / 2));
  for (const b of [...values, ...values.slice(1, -1).reverse()]) {
    await page.fill('#b', b);
    await page.waitForTimeout(100);
    frames.push(decodePng(await page.locator('#plot').screenshot()));
  }
  writeFileSync(out, animatedPng(frames, FrameMs));
  console.log(`${out}: ${frames.length} frames of ${frames[0].width} x ${frames[0].height}`);
} finally {
  await browser.close();
  server.close();
}
