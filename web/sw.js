// Offline play: the page's own files are kept at install; every picture, sound and film fetched later is
// kept as it comes, so what was played once plays again without a network. A new build (a new VERSION)
// starts a fresh cache.
const VERSION = '@VERSION@';
const CACHE = 'tamsel-' + VERSION;
const SHELL = ['./', 'index.html', 'tamsel.js', 'tamsel.wasm', 'tamsel.data', 'manifest.webmanifest',
               'alpha-worker.js', 'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf', 'icons/icon-128.png', 'icons/icon-256.png'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tamsel-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Films are fetched in ranges by the <video> element: those go to the network (and fail offline, which the
// game answers with its alert); everything else is answered from the cache first.
self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || req.headers.has('range')) return;
  e.respondWith(caches.open(CACHE).then((c) => c.match(req, { ignoreSearch: true }).then((hit) => hit ||
    fetch(req).then((res) => {
      if (res.ok && res.status === 200) c.put(req, res.clone());
      return res;
    }))));
});
