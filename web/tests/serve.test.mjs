// The local server serves its folder and nothing beside or above it, however the path is
// written: a sibling folder whose name begins with the folder's name, "..", encoded or not.
//   node web/tests/serve.test.mjs
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../serve.mjs';

const work = mkdtempSync(path.join(tmpdir(), 'parabola-serve-'));
const site = path.join(work, 'site');
mkdirSync(site);
mkdirSync(path.join(work, 'site-private'));
writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>page</title>\n');
writeFileSync(path.join(site, 'notes..txt'), 'two dots in a name\n');
writeFileSync(path.join(work, 'site-private', 'key.txt'), 'secret\n');
writeFileSync(path.join(work, 'key.txt'), 'secret\n');

let server;
before(async () => { server = await serve(site); });
after(() => {
  server.close();
  rmSync(work, { recursive: true, force: true });
});

// The status and body of a GET of `target`, sent as written (no client normalises it).
function get(target) {
  return new Promise((resolve, reject) => {
    const sent = request({ host: '127.0.0.1', port: server.address().port, path: target,
                           timeout: 10000 }, (response) => {
      let body = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body }));
    });
    sent.on('timeout', () => sent.destroy(new Error(`no answer for ${target} in 10 s`)));
    sent.on('error', reject);
    sent.end();
  });
}

test('the folder\'s own files are served', async () => {
  for (const [target, text] of [['/', 'page'], ['/index.html', 'page'],
                                ['/notes..txt', 'two dots']]) {
    const { status, body } = await get(target);
    assert.equal(status, 200, target);
    assert.match(body, new RegExp(text), target);
  }
});

test('nothing outside the folder is served', async () => {
  for (const target of ['/..%2Fsite-private/key.txt', '/../site-private/key.txt',
                        '/%2E%2E%2Fsite-private%2Fkey.txt', '/..%2Fkey.txt', '/../key.txt',
                        '/%2E%2E%2F', '/%2E%2E%2Fsite-private', '/..%5Ckey.txt',
                        '/%2Fetc%2Fpasswd', '/%E0%A4%A']) {
    const { status, body } = await get(target);
    assert.equal(status, 404, target);
    assert.doesNotMatch(body, /secret|root:/, target);
  }
});
