// SPDX-License-Identifier: GPL-3.0-or-later
// The page's copy for offline use, when it is published over http(s): the
// page and its few files, kept at the first visit and served from the copy
// (the page holds everything it runs, so the copy is the whole app). The
// copy's name is the page's version: a new page brings a new copy and the old
// one goes.
const COPIA = 'vren-VERSAO';
const ARQUIVOS = ['./', './index.html', './manifest.webmanifest', './icone.svg'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(COPIA).then((c) => c.addAll(ARQUIVOS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((nomes) => Promise.all(nomes.filter((n) => n.startsWith('vren-') && n !== COPIA).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(COPIA)
    .then((c) => c.match(e.request, { ignoreSearch: true }))
    .then((r) => r || fetch(e.request)));
});
