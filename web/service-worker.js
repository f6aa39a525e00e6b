// Keeps the site playable offline once loaded: every file the page fetched is stored, asked of
// the network first (so a new build is picked up at once) and served from the store when the
// network does not answer.
'use strict';
const STORE = 'game-site';
const SITE = ['./', 'index.html', 'page.js', 'game.js', 'game.wasm', 'game.data',
              'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(STORE).then((store) => store.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((stored) => stored || Response.error())),
  );
});
