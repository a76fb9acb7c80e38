// Keeps the page's files, so that once opened the page works with the network off. The build
// writes the list of files and the cache's name, which is made from the files' contents: a new
// build is a new cache, filled whole from the network (past the browser's HTTP cache) before it
// serves anything. Pages are served from one cache only, so a page never mixes the files of
// two versions; a new version takes over when the page that runs asks for it, once it has
// loaded everything, and the next visit gets it whole.
'use strict';
const Cache = '@CACHE_NAME@';
const Files = [@FILE_LIST@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then(async (cache) => {
    // One failed file fails the whole install, and the cache is dropped with it. The version
    // in the address keeps caches on the way (a proxy's, the browser's own) out of it too.
    try {
      await cache.addAll(Files.map((file) => new Request(`${file}?v=${Cache}`, { cache: 'reload' })));
    } catch (error) {
      await caches.delete(Cache);
      throw error;
    }
  }));
});

// The page asks once it has loaded what it runs on, or when nothing runs the old version.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== Cache).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

const scope = new URL(self.registration.scope);
const kept = new Set(Files.map((file) => new URL(file, scope).pathname));

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== scope.origin) return;
  const page = url.pathname === scope.pathname;
  if (!page && !kept.has(url.pathname)) return;
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const cached = await cache.match(page ? 'index.html' : url.pathname, { ignoreSearch: true });
    return cached || fetch(event.request);
  })());
});
