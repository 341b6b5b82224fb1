// Tallyrun's service worker: the page and what installs it, kept on the device at install, so
// that the page starts with no network. The cache is named by the page's own digest: a new
// page is a new cache, and the old one goes. The files are fetched past the browser's HTTP
// cache, which could otherwise hand a new release the old page for as long as it keeps it.
const CACHE = 'tallyrun-{{VERSION}}';
const FILES = ['tallyrun.html', 'manifest.webmanifest', 'tallyrun.svg', 'tallyrun-256.png'];

async function precache() {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(async (file) => {
        const response = await fetch(new Request(file, {cache: 'reload'}));
        if (!response.ok) throw new Error(`${file}: ${response.status}`);
        await cache.put(file, response);
    }));
}

self.addEventListener('install', (event) => {
    event.waitUntil(precache().then(() => self.skipWaiting()));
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
