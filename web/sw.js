// Keeps the page's files, so that once opened the page works with the network off: each
// request is answered from the cache at once, and the cache is brought up to date from the
// network behind it (the next visit shows a new version).
'use strict';
const Cache = 'parabola-v2';
const Files = [
  './', 'index.html', 'style.css', 'app.js', 'parabola.js', 'parabola.wasm', 'formula.bmp',
  'formula@1.25x.png', 'formula@1.5x.png', 'formula@1.75x.png', 'formula@2x.png', 'formula@3x.png',
  'manifest.webmanifest', 'icons/48.png', 'icons/128.png', 'icons/256.png', 'icons/icon.svg',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== Cache).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(Cache).then(async (cache) => {
    const cached = await cache.match(event.request, { ignoreSearch: true });
    const fresh = fetch(event.request)
      .then((response) => {
        if (response.ok) cache.put(event.request, response.clone());
        return response;
      })
      .catch(() => undefined);
    if (cached) {
      event.waitUntil(fresh);
      return cached;
    }
    return (await fresh) || Response.error();
  }));
});
