// Serves a built page folder on localhost, compressed where the browser takes gzip:
//   node web/serve.mjs [FOLDER] [PORT]      (default build-web/site, 8080)
// Imported, serve(folder, port) starts the same server and resolves to it once it listens
// (port 0: any free port, in server.address().port).
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.bmp': 'image/bmp',
};
const Compressible = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.svg', '.bmp']);

export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://localhost');
      let file = path.join(root, decodeURIComponent(url.pathname));
      // Only the folder itself: not a sibling whose name begins with the folder's name.
      const inside = path.relative(root, file);
      if (inside === '..' || inside.startsWith(`..${path.sep}`) || path.isAbsolute(inside)) {
        throw new Error('outside the folder');
      }
      if ((await fs.stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const type = path.extname(file);
      const headers = { 'Content-Type': Types[type] || 'application/octet-stream',
                        'Cache-Control': 'no-cache' };
      const gzip = Compressible.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
      if (gzip) headers['Content-Encoding'] = 'gzip';
      response.writeHead(200, headers);
      if (request.method === 'HEAD') return response.end();
      const stream = createReadStream(file);
      (gzip ? stream.pipe(zlib.createGzip({ level: 9 })) : stream).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build-web/site';
  const server = await serve(folder, Number(process.argv[3] || 8080));
  console.log(`Parabola: http://localhost:${server.address().port}/ (${folder}); Ctrl+C ends`);
}
