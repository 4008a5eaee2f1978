// The page's service worker. From the first visit on, the page and its whole asset pack come from one
// cache named by the build's content, so the game starts and plays with the network off; a new build
// served fills a cache of its own, and the old ones go once it takes over.
// finish-page.mjs writes the cache's name and its files in place of the two marks below.
const cacheName = '@CACHE_NAME@';
const files = @FILES@;

self.addEventListener('install', (event) => {
  // Asked anew, so a server's caching rules never hand an older file to a newer build's cache.
  const requests = files.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('pyjama-party-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = (await cache.match(request, { ignoreSearch: true })) ??
      (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return kept ?? fetch(request);
  })());
});
