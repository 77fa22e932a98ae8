// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site on the device after the first visit, so the page
// starts with no network. Each build has its own cache, named by a version
// drawn from the site's files (build_pages.mjs fills in both below); a new
// version fetches everything afresh and then deletes the old caches.

const kVersion = '@VERSION@';
const kFiles = ['@FILES@'];
const kCachePrefix = 'bramblejoy-';
const kCacheName = kCachePrefix + kVersion;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCacheName);
    // Fresh from the server, not from the browser's HTTP cache.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's own files come from the cache (the page's address with or
// without its ?speed= and ?trace); anything else goes to the network. A
// request that asks to check with the server (the page loading its disk
// again at the insert-disk prompt) goes to the network first, and to the
// cache only when the network fails.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    if (request.cache === 'no-cache') {
      try {
        return await fetch(request);
      } catch (error) {
        const kept = await cache.match(request, { ignoreSearch: true });
        if (kept) return kept;
        throw error;
      }
    }
    const kept = await cache.match(request, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});
