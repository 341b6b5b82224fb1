// Tallyrun's service worker: the page and what installs it, kept on the device at install, so
// that the page starts with no network. The cache is named by the page's own digest: a new
// page is a new cache, and the old one goes.
const CACHE = 'tallyrun-{{VERSION}}';
const FILES = ['tallyrun.html', 'manifest.webmanifest', 'tallyrun.svg', 'tallyrun-256.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.match(event.request, {ignoreSearch: true})
        .then((cached) => cached ?? fetch(event.request)));
});
