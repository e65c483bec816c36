// Keeps the site for playing offline. The cache is named after the build, so
// a new build is fetched on the next start and the old cache removed.
const CACHE = 'sixrooms-@BUILD@';
const FILES = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'sixrooms.js', 'sixrooms.wasm',
               'sixrooms.data', 'icons/icon-192.png', 'icons/icon-512.png', 'pages/walkthrough.html',
               'pages/privacy.html'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache, else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((kept) => kept || fetch(event.request)));
});
