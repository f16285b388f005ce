// The page around the game: sizes the canvas, shows the splash and notices, and offers the driver
// protocol to tests and tools as hotel.driver("state").
"use strict";
(function () {
  var canvas = document.getElementById("canvas");
  var splash = document.getElementById("splash");
  var statusLine = document.getElementById("status");
  var progress = document.getElementById("progress");
  var fatal = document.getElementById("fatal");
  var notice = document.getElementById("notice");
  var kPortrait = 9 / 16;  // the narrowest shape the game is laid out for, used to letter-box landscape
  var kMaxPixelRatio = 2;
  var kPixelBudget = 2.2e6;  // drawing-buffer pixels: a 1080x1920 phone's, with some room

  // Fills the screen in portrait; a landscape screen gets a portrait game in the middle, letter-boxed.
  function fit() {
    var width = window.innerWidth, height = window.innerHeight;
    if (width > height) width = Math.round(height * kPortrait);
    // At most two device pixels a CSS pixel, and no more than kPixelBudget in all: a ratio-3 phone
    // would shade more than twice the pixels for edges the eye does not tell apart.
    var ratio = Math.min(window.devicePixelRatio || 1, kMaxPixelRatio);
    ratio = Math.min(ratio, Math.sqrt(kPixelBudget / Math.max(1, width * height)));
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    canvas.style.left = Math.round((window.innerWidth - width) / 2) + "px";
    canvas.style.top = "0px";
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
  }
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  fit();

  // No pinch zoom, double-tap zoom or long-press menu over the game.
  ["gesturestart", "gesturechange", "dblclick", "contextmenu"].forEach(function (name) {
    document.addEventListener(name, function (event) { event.preventDefault(); }, { passive: false });
  });
  document.addEventListener("touchmove", function (event) { event.preventDefault(); }, { passive: false });

  var noticeTimer = 0;
  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = "block";
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.style.display = "none"; }, 8000);
  }

  // One tab plays the save at a time (Web Locks): the tab holding the lock writes; another one says
  // so, never writes, and offers to take the save over. Without the API every tab writes, as before.
  // The game starts once the answer is known, so no frame saves before it.
  var anotherTab = document.getElementById("another-tab");
  var saveLock = "unknown";  // "held", "elsewhere", "none" (no Web Locks), or "unknown" (no answer yet)
  var lockAnswered;
  var lockKnown = new Promise(function (resolve) { lockAnswered = resolve; });
  function playedElsewhere() {
    saveLock = "elsewhere";
    anotherTab.style.display = "flex";
    lockAnswered();
  }
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request("hotel.save", { ifAvailable: true }, function (lock) {
      if (!lock) {
        playedElsewhere();
        return undefined;
      }
      saveLock = "held";
      lockAnswered();
      return new Promise(function () {});  // held for as long as the page lives
    }).catch(playedElsewhere);  // another tab took the save over
  } else {
    saveLock = "none";
    lockAnswered();
  }
  document.getElementById("play-here").addEventListener("click", function () {
    // Takes the save over, then starts again from what the other tab saved.
    navigator.locks.request("hotel.save", { steal: true }, function () {
      location.reload();
      return new Promise(function () {});
    });
  });
  function mayWrite() { return saveLock === "held" || saveLock === "none"; }

  // The save's second copy, in IndexedDB: every commit is written there too, in a transaction with
  // strict durability, which is on disk once it completes (local storage gets there a while later,
  // and a killed browser loses what it had not written). One transaction at a time; a commit made
  // meanwhile waits, and only the newest waiting one is written.
  var kDatabase = "hotel", kCopies = "saves", kCopyKey = "hotel.prefs";
  var database = null;
  var writing = false, waiting = null;
  function openDatabase() {
    return new Promise(function (resolve) {
      if (!window.indexedDB) { resolve(null); return; }
      var request;
      try { request = indexedDB.open(kDatabase, 1); } catch (error) { resolve(null); return; }
      request.onupgradeneeded = function () { request.result.createObjectStore(kCopies); };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { console.warn("no IndexedDB copy of the save: " + request.error); resolve(null); };
      request.onblocked = function () { resolve(null); };
    });
  }
  function readCopy(db) {
    return new Promise(function (resolve) {
      if (!db) { resolve(null); return; }
      try {
        var get = db.transaction(kCopies, "readonly").objectStore(kCopies).get(kCopyKey);
        get.onsuccess = function () { resolve(get.result || null); };
        get.onerror = function () { resolve(null); };
      } catch (error) { resolve(null); }
    });
  }
  function writeNext() {
    if (writing || !waiting || !database || !mayWrite()) return;
    var copy = waiting;
    waiting = null;
    writing = true;
    try {
      var transaction = database.transaction(kCopies, "readwrite", { durability: "strict" });
      transaction.objectStore(kCopies).put(copy, kCopyKey);
      transaction.oncomplete = function () { writing = false; writeNext(); };
      transaction.onerror = transaction.onabort = function () {
        writing = false;
        console.warn("the IndexedDB copy of save " + copy.sequence + " failed: " + transaction.error);
        writeNext();
      };
    } catch (error) {
      writing = false;
      console.warn("the IndexedDB copy of save " + copy.sequence + " failed: " + error);
    }
  }
  function saveCopy(sequence, text) {
    if (!mayWrite()) return;
    var copy = { sequence: sequence, text: text };
    window.Module.hotelSavedCopy = copy;
    waiting = copy;
    writeNext();
  }
  // Before the game starts: the lock's answer and the IndexedDB copy.
  var saveReady = lockKnown.then(openDatabase).then(function (db) {
    database = db;
    return readCopy(db);
  }).then(function (copy) {
    if (copy && typeof copy.text === "string") window.Module.hotelSavedCopy = copy;
  });

  // The settings' "Back up" downloads the save as a file; "Restore" asks for such a file and hands
  // its text to the game, which checks it and replaces the save (hotel_restore_backup).
  var kLargestBackup = 16 * 1024 * 1024;  // bytes; a save is a few kilobytes
  function offerBackup(text) {
    var stamp = new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
    link.download = "hotel-backup-" + stamp + ".json";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }
  var backupInput = document.createElement("input");
  backupInput.type = "file";
  backupInput.id = "restore-backup";
  backupInput.accept = ".json,application/json";
  backupInput.style.display = "none";
  document.body.appendChild(backupInput);
  backupInput.addEventListener("change", function () {
    var file = backupInput.files && backupInput.files[0];
    backupInput.value = "";
    if (!file) return;
    // Too large to be a save: handed over as an empty text, which the game refuses in its words.
    var read = file.size > kLargestBackup ? Promise.resolve("") : file.text();
    read.then(function (text) {
      var size = Module.lengthBytesUTF8(text) + 1;
      var pointer = Module._malloc(size);
      Module.stringToUTF8(text, pointer, size);
      var notice = Module.UTF8ToString(Module._hotel_restore_backup(pointer));
      Module._free(pointer);
      if (notice) showNotice(notice);
    });
  });
  function chooseBackup() { backupInput.click(); }

  // The page's own words come from the game's string tables, in the player's language, once the
  // game plays; until then (and without the game) in English.
  function gameText(key, english, argument) {
    if (!hotel.started) return english;
    var text = Module.ccall("hotel_text", "string", ["string", "string"], [key, argument || ""]);
    return text && text !== key ? text : english;
  }
  function wordPage() {
    anotherTab.querySelector("p").textContent = gameText("page.another_tab", "The game is open in another tab");
    document.getElementById("play-here").textContent = gameText("page.play_here", "Play here");
  }
  var kUpdatedNotice = "Updated: tap to restart";
  // Stays until tapped; the tap loads the new build.
  function showUpdated() {
    clearTimeout(noticeTimer);
    notice.textContent = gameText("page.updated", kUpdatedNotice);
    notice.style.display = "block";
    notice.style.pointerEvents = "auto";
    notice.addEventListener("click", function () { window.location.reload(); });
    hotel.updated = true;
  }

  var resolveReady;
  var hotel = window.hotel = {
    playing: false,
    timing: {},
    // One driver command line, e.g. "state"; the answer is the same JSON line as the desktop driver's.
    driver: function (line) {
      if (!hotel.started) return JSON.stringify({ ok: false, error: "the game has not started" });
      return Module.ccall("hotel_driver", "string", ["string"], [String(line)]);
    },
    // Milliseconds the game's last frame took to run and draw.
    frameMilliseconds: function () { return hotel.started ? Module._hotel_frame_milliseconds() : 0; },
    // "held" while this tab plays the save, "elsewhere" while another tab does.
    saveLock: function () { return saveLock; },
    // Resolves when the first frame of play is drawn.
    ready: new Promise(function (resolve) { resolveReady = resolve; }),
  };

  var totalDependencies = 0;
  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { if (text) statusLine.textContent = text.replace(/\(.*\)/, ""); },
    monitorRunDependencies: function (left) {
      totalDependencies = Math.max(totalDependencies, left);
      var done = totalDependencies ? (totalDependencies - left) / totalDependencies : 1;
      progress.style.width = Math.round(100 * done) + "%";
    },
    hotelNotice: showNotice,
    // Whether this tab may write the save (it holds it, or the browser cannot say).
    hotelMayWrite: mayWrite,
    hotelSaveCopy: saveCopy,
    hotelOfferBackup: offerBackup,
    hotelChooseBackup: chooseBackup,
    preRun: [function () {
      Module.addRunDependency("hotel-save");
      saveReady.then(function () { Module.removeRunDependency("hotel-save"); });
    }],
    hotelEvent: function (name, detail) {
      if (name === "started") {
        hotel.started = true;
        hotel.timing.started = performance.now();
      } else if (name === "playing") {
        hotel.playing = true;
        hotel.timing.playing = performance.now();
        splash.style.display = "none";
        wordPage();
        resolveReady();
      } else if (name === "fatal") {
        fatal.textContent = gameText("page.stopped", "The game stopped: " + detail, detail);
        fatal.style.display = "flex";
        splash.style.display = "none";
        hotel.error = detail;
      }
    },
  };
  window.addEventListener("error", function (event) {
    if (!hotel.playing && !hotel.error) statusLine.textContent = "Could not start: " + event.message;
  });

  // Ask the browser not to evict the save under storage pressure.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      // A page that already had a worker is running an older build: once the new one is kept,
      // say so, and a tap starts it.
      var hadWorker = !!navigator.serviceWorker.controller;
      navigator.serviceWorker.register("service-worker.js").then(function (registration) {
        registration.addEventListener("updatefound", function () {
          var worker = registration.installing;
          if (!worker || !hadWorker) return;
          worker.addEventListener("statechange", function () {
            if (worker.state === "activated") showUpdated();
          });
        });
      }).catch(function (error) {
        console.warn("no offline copy: " + error);
      });
    });
  }
})();
