// Keeps a copy of the whole build, so the game starts offline once it has been opened. The build
// script puts the build's id into the cache name: a new build brings a new worker, which fetches
// the new files and drops the old copy.
"use strict";
var kCache = "hotel-__BUILD_ID__";
var kFiles = ["./", "index.html", "hotel-page.js", "hotel.js", "hotel.wasm", "hotel.data",
              "manifest.webmanifest", "icon-192.png", "icon-512.png"];

// Each file from the server itself ("reload"), never from the browser's HTTP cache: a host that
// lets hotel.wasm be cached for a long time must not put an old one under the new build's name.
self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return Promise.all(kFiles.map(function (file) {
      return fetch(new Request(file, { cache: "reload" })).then(function (response) {
        if (!response.ok) throw new Error(file + ": HTTP " + response.status);
        return cache.put(file, response);
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf("hotel-") === 0 && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The copy first (it is the build this worker came with), the network for anything else.
self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (copy) {
      return copy || fetch(request);
    });
  }));
});
