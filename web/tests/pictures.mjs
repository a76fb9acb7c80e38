// What the page's tests compare the page's plot with: the native trace tool's pictures, and
// the palette that a sharp plot area holds nothing but.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { decodePng } from './png.mjs';

export const Black = 0x000000, White = 0xffffff, Yellow = 0xffff00, Lime = 0x00ff00;
export const Palette = [Black, White, Yellow, Lime];
export const Prompt = 'Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).';
export const EmptyPlot = 'Prázdná oblast grafu s osou x a osou y.';

// The native tool's picture of the plot area for the entries, or null when it writes none.
export function nativePicture(tool, folder, entries) {
  const file = path.join(folder, `native-${entries.join('_').replace(/[^\w.-]/g, 'x')}.png`);
  try {
    execFileSync(tool, ['--png', file, ...entries], { stdio: 'ignore', timeout: 60000 });
  } catch { /* a fault writes the picture too, with exit code 1 */ }
  return existsSync(file) ? decodePng(readFileSync(file)) : null;
}

// '' where the two pictures are equal, else how many pixels differ and where the first is.
export function differences(shown, expected) {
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

export const colour = (image, x, y) => image.rgba.readUInt32BE((y * image.width + x) * 4) >>> 8;

// The colours of a picture that are not the palette's: a blurred or resampled plot has some.
export function foreignColours(image) {
  const found = new Set();
  for (let i = 0; i < image.rgba.length; i += 4) {
    const c = image.rgba.readUInt32BE(i) >>> 8;
    if (!Palette.includes(c)) found.add(c);
  }
  return [...found];
}

export function countColour(image, wanted) {
  let count = 0;
  for (let i = 0; i < image.rgba.length; i += 4) count += image.rgba.readUInt32BE(i) >>> 8 === wanted;
  return count;
}
