// The page's side of the web backend, run before the program: the canvas and its letter-box, input, the
// faces, pictures, sounds, films, the alert dialog and the documents folder on IndexedDB. The program
// reaches it through library_tamsel.js; everything here is plain browser API.
var TW = {
  STAGE_W: 1280, STAGE_H: 720, MAX_SCALE: 1,
  input: [],            // triples (kind, a, b), see WebInput.h
  clockStart: performance.now(), hiddenAt: -1, hiddenTotal: 0,
  images: new Map(),    // serial -> {bitmap, state, url}
  done: [],             // (serial, ok) pairs decoded since the program last asked
  fetching: 0, queue: [], urgent: [],
  ctx: null, canvas: null, scale: 1,
  tinted: new Map(),
  measure: null, heights: new Map(),
  storeOk: true,
};

TW.now = function () {
  var t = TW.hiddenAt >= 0 ? TW.hiddenAt : performance.now();
  return t - TW.clockStart - TW.hiddenTotal;
};

// --- The canvas, letter-boxed into the page at the device's pixel ratio.
TW.fit = function () {
  var c = TW.canvas; if (!c) return;
  var vw = window.innerWidth, vh = window.innerHeight;
  var s = Math.min(vw / TW.STAGE_W, vh / TW.STAGE_H);
  var w = Math.round(TW.STAGE_W * s), h = Math.round(TW.STAGE_H * s);
  // The pictures are drawn for 1280 x 720: a backing store past that only costs frames (a 3x phone spends
  // most of a frame handing a canvas of its full size to the compositor).
  var dpr = Math.min(window.devicePixelRatio || 1, TW.MAX_SCALE * TW.STAGE_W / Math.max(1, w));
  c.style.width = w + 'px'; c.style.height = h + 'px';
  c.style.left = Math.round((vw - w) / 2) + 'px'; c.style.top = Math.round((vh - h) / 2) + 'px';
  c.width = Math.round(w * dpr); c.height = Math.round(h * dpr);
  TW.scale = c.width / TW.STAGE_W;
  var v = document.getElementById('film');
  if (v) { v.style.width = c.style.width; v.style.height = c.style.height; v.style.left = c.style.left; v.style.top = c.style.top; }
  TW.input.push(9, 0, 0);
};

TW.toStage = function (e) {
  var r = TW.canvas.getBoundingClientRect();
  return [(e.clientX - r.left) / r.width * TW.STAGE_W, (e.clientY - r.top) / r.height * TW.STAGE_H];
};

// --- Input: pointers as touches (the first one down only), keys, gamepads, tilt, hidden and shown.
TW.pointer = null;
// Browsers hold sound back until the player first touches the page: the first touch lets it go, and music
// refused before then starts where it is.
TW.unlock = function () {
  if (TW.hiddenAt >= 0 || TW.paused) return;
  if (TW.audio && TW.audio.state === 'suspended') TW.audio.resume();
  TW.voices.forEach(function (v) {
    if (v.element && v.element.paused && !v.element.ended) v.element.play().catch(function () {});
  });
};
TW.keys = { ' ': 0, 'Enter': 0, 'Backspace': 1, 'Escape': 2, 'ArrowUp': 3, 'ArrowDown': 4, 'ArrowLeft': 5, 'ArrowRight': 6 };
TW.pad = { 0: 0, 1: 1, 9: 2, 12: 3, 13: 4, 14: 5, 15: 6 };
TW.padDown = {};
TW.pollPads = function () {
  if (!navigator.getGamepads) return;
  var pads = navigator.getGamepads();
  for (var i = 0; i < pads.length; ++i) {
    var p = pads[i]; if (!p) continue;
    for (var b in TW.pad) {
      var down = !!(p.buttons[b] && p.buttons[b].pressed), id = i + ':' + b;
      if (down !== !!TW.padDown[id]) { TW.padDown[id] = down; TW.input.push(5, TW.pad[b], down ? 1 : 0); }
    }
  }
};
TW.lastTilt = null;
TW.onOrientation = function (e) {
  if (e.beta == null || e.gamma == null) return;
  if (TW.lastTilt) TW.input.push(6, e.beta - TW.lastTilt[0], e.gamma - TW.lastTilt[1]);
  TW.lastTilt = [e.beta, e.gamma];
};
TW.hide = function () {
  if (TW.hiddenAt >= 0) return;
  TW.hiddenAt = performance.now();
  var v = document.getElementById('film'); if (v && !v.paused) { v.pause(); TW.filmPausedByHide = true; }
  TW.input.push(7, 0, 0);
  if (Module._tamsel_web_tick) Module._tamsel_web_tick();
};
TW.show = function () {
  if (TW.hiddenAt < 0) return;
  TW.hiddenTotal += performance.now() - TW.hiddenAt;
  TW.hiddenAt = -1;
  var v = document.getElementById('film'); if (v && TW.filmPausedByHide) { TW.filmPausedByHide = false; v.play().catch(function () {}); }
  TW.input.push(8, 0, 0);
};

TW.installInput = function () {
  var c = TW.canvas;
  c.addEventListener('pointerdown', function (e) {
    TW.unlock();
    if (TW.pointer !== null) return;
    TW.pointer = e.pointerId;
    c.setPointerCapture && c.setPointerCapture(e.pointerId);
    var p = TW.toStage(e); TW.input.push(1, p[0], p[1]); e.preventDefault();
  });
  c.addEventListener('pointermove', function (e) {
    if (e.pointerId !== TW.pointer) return;
    var p = TW.toStage(e); TW.input.push(2, p[0], p[1]);
  });
  var up = function (kind) {
    return function (e) {
      if (e.pointerId !== TW.pointer) return;
      TW.pointer = null;
      var p = TW.toStage(e); TW.input.push(kind, p[0], p[1]);
      if (kind === 3) TW.gesture();
    };
  };
  c.addEventListener('pointerup', up(3));
  c.addEventListener('pointercancel', up(4));
  c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  window.addEventListener('keydown', function (e) {
    TW.unlock();
    if (e.key === 'F11') { e.preventDefault(); TW.setFullScreen(!document.fullscreenElement); return; }
    if (!(e.key in TW.keys)) return;
    e.preventDefault();
    if (!e.repeat) { TW.input.push(5, TW.keys[e.key], 1); TW.gesture(); }
  });
  window.addEventListener('keyup', function (e) { if (e.key in TW.keys) TW.input.push(5, TW.keys[e.key], 0); });
  window.addEventListener('resize', TW.fit);
  document.addEventListener('fullscreenchange', TW.fit);
  document.addEventListener('visibilitychange', function () { document.hidden ? TW.hide() : TW.show(); });
  window.addEventListener('pagehide', function (e) {
    TW.hide();
    if (!e.persisted) { TW.input.push(10, 0, 0); if (Module._tamsel_web_tick) Module._tamsel_web_tick(); } // for good
  });
  window.addEventListener('pageshow', function () { if (!document.hidden) TW.show(); });
  if (typeof DeviceOrientationEvent !== 'undefined') {
    window.addEventListener('deviceorientation', TW.onOrientation);
    // Some phones send readings only once the player allowed them; the question may only come with a touch.
    if (typeof DeviceOrientationEvent.requestPermission === 'function') {
      TW.askOrientation = function () { DeviceOrientationEvent.requestPermission().catch(function () {}); };
    }
  }
};

// The browser lets a page go full screen only inside the handler of the player's own gesture, and the game
// hears a touch on its next frame: a request made outside one waits for the end of the touch (or the key).
TW.wantFullScreen = null;
TW.setFullScreen = function (on) {
  TW.wantFullScreen = !!on;
  TW.applyFullScreen(navigator.userActivation ? navigator.userActivation.isActive : false);
};
TW.applyFullScreen = function (inGesture) {
  var on = TW.wantFullScreen, el = document.documentElement;
  if (on === null) return;
  if (on === !!document.fullscreenElement) { TW.wantFullScreen = null; return; }
  if (!on) { TW.wantFullScreen = null; if (document.exitFullscreen) document.exitFullscreen().catch(function () {}); return; }
  if (!el.requestFullscreen) { TW.wantFullScreen = null; TW.input.push(9, 0, 0); return; } // the game hears it stays windowed
  if (!inGesture) return;
  TW.wantFullScreen = null;
  el.requestFullscreen({ navigationUI: 'hide' }).catch(function (e) {
    console.warn('full screen refused: ' + e);
    TW.input.push(9, 0, 0);
  });
};
// Inside a gesture's handler (a touch counts as one only once the finger lifts): the tilt question, the
// sound, and the game takes what is queued at once, so that what it asks for (full screen) is asked while
// the browser still allows it.
TW.gesture = function () {
  if (TW.askOrientation) { TW.askOrientation(); TW.askOrientation = null; }
  TW.unlock();
  if (Module._tamsel_web_input) Module._tamsel_web_input();
  TW.applyFullScreen(true);
};

// --- Pictures: fetched when first needed, decoded by createImageBitmap off the main thread, a few at a time.
TW.maxFetches = 4;
TW.request = function (serial, url, urgent) {
  var im = TW.images.get(serial);
  if (im && urgent) im.urgent = true;
  if (im) { if (urgent && im.state === 0 && !im.started) { TW.urgent.push(serial); TW.pumpSoon(); } return; }
  TW.images.set(serial, { url: url, state: 0, bitmap: null, started: false, urgent: !!urgent, drawnFrame: -1 });
  (urgent ? TW.urgent : TW.queue).push(serial);
  TW.pumpSoon();
};
// A scene that makes its pictures makes them all in one frame; each fetch() costs the main thread a little,
// so they are started in tasks of their own, two at a time, rather than inside the program's frame.
TW.kFetchesPerTask = 2;
TW.pumpChannel = null; TW.pumpQueued = false;
TW.pumpSoon = function () {
  if (TW.pumpQueued) return;
  TW.pumpQueued = true;
  if (!TW.pumpChannel) {
    TW.pumpChannel = new MessageChannel();
    TW.pumpChannel.port1.onmessage = function () { TW.pumpQueued = false; TW.pump(TW.kFetchesPerTask); };
  }
  TW.pumpChannel.port2.postMessage(0);
};
TW.pump = function (most) {
  for (var started = 0; TW.fetching < TW.maxFetches && (TW.urgent.length || TW.queue.length); ) {
    if (started === most) { TW.pumpSoon(); return; }
    var serial = TW.urgent.length ? TW.urgent.shift() : TW.queue.shift();
    var im = TW.images.get(serial);
    if (!im || im.started) continue;
    im.started = true; TW.fetching++; started++;
    (function (serial, im) {
      var b0 = null;
      fetch(im.url).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.blob();
      }).then(function (b) { b0 = b; return createImageBitmap(b); }).then(function (bm) {
        if (TW.images.get(serial) !== im) { bm.close(); return; }
        im.bitmap = bm; im.blob = b0; im.state = 1; im.drawnAt = im.urgent ? performance.now() : 0; TW.decodedBytes += TW.bytesOf(bm);
        TW.done.push(serial, 1); TW.trimBitmaps();
      }).catch(function (e) {
        if (TW.images.get(serial) !== im) return;
        console.warn('picture ' + im.url + ': ' + e);
        im.state = -1; TW.done.push(serial, 0);
      }).finally(function () { TW.fetching--; TW.pumpSoon(); });
    })(serial, im);
  }
};
// Closing a bitmap takes the main thread a moment; a scene that goes drops all of its pictures in one frame
// (the one that builds the next scene), so they are closed a few frames later, not right after it.
TW.toClose = []; TW.kCloseLaterMs = 200;
TW.release = function (serial) {
  var im = TW.images.get(serial);
  if (!im) return;
  if (im.bitmap) {
    TW.decodedBytes -= TW.bytesOf(im.bitmap);
    if (TW.toClose.push(im.bitmap) === 1) setTimeout(function () { TW.toClose.splice(0).forEach(function (b) { b.close(); }); }, TW.kCloseLaterMs);
  }
  TW.images.delete(serial);
  TW.tinted.forEach(function (v, k) { if (k.startsWith(serial + ':')) TW.tinted.delete(k); });
};
// Decoded pixels are what a page holds most of: past a budget, the bitmaps longest off the stage (not in the
// frame last drawn, nor waited for when fetched) are closed and only their file's bytes kept; drawn again, a
// picture is decoded anew (off the main thread) and the stage drawn again once it is back.
TW.kDecodedBudget = 24 << 20; TW.kOffStageMs = 1000; TW.decodedBytes = 0;
TW.bytesOf = function (bm) { return bm.width * bm.height * 4; };
TW.trimBitmaps = function () {
  if (TW.decodedBytes <= TW.kDecodedBudget) return;
  var now = performance.now(), idle = [];
  TW.images.forEach(function (im) { if (im.bitmap && im.blob && im.drawnFrame !== TW.frames && now - im.drawnAt >= TW.kOffStageMs) idle.push(im); });
  idle.sort(function (a, b) { return a.drawnAt - b.drawnAt; });
  for (var i = 0; i < idle.length && TW.decodedBytes > TW.kDecodedBudget; ++i) {
    TW.decodedBytes -= TW.bytesOf(idle[i].bitmap);
    idle[i].bitmap.close(); idle[i].bitmap = null;
  }
};
// The bitmap of a closed picture the stage asks for again; false until it is back.
TW.bitmapOf = function (serial, im) {
  im.drawnAt = performance.now(); im.drawnFrame = TW.frames;
  if (im.bitmap) return im.bitmap;
  if (im.state !== 1 || !im.blob || im.redecoding) return null;
  im.redecoding = true;
  createImageBitmap(im.blob).then(function (bm) {
    im.redecoding = false;
    if (TW.images.get(serial) !== im || im.bitmap) { bm.close(); return; }
    im.bitmap = bm; im.drawnAt = performance.now(); TW.decodedBytes += TW.bytesOf(bm);
    TW.done.push(serial, 1); // the program hears of it and draws the stage again
    TW.trimBitmaps();
  }).catch(function (e) {
    // Gone for good: drawn as a picture that failed, so the stage is not held back for it again.
    im.redecoding = false; im.state = -1; console.warn('picture ' + im.url + ': ' + e);
  });
  return null;
};
// A picture touched by its drawn pixels has its opacities read by a worker as soon as it is known; a touch
// that comes before they have (rare) reads its one pixel from a readable copy here.
TW.alphaWorker = null;
TW.keepAlpha = function (serial, url) {
  var im = TW.images.get(serial);
  if (!im || im.alphaAsked || typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined') return;
  im.alphaAsked = true;
  if (!TW.alphaWorker) {
    TW.alphaWorker = new Worker('alpha-worker.js');
    TW.alphaWorker.onmessage = function (e) {
      var it = TW.images.get(e.data.serial);
      // Once the opacities are known, a readable copy made for an early touch (a whole picture) goes.
      if (it && e.data.alpha) { it.alpha = e.data.alpha; it.alphaWidth = e.data.width; it.readable = null; }
    };
  }
  TW.alphaWorker.postMessage({ serial: serial, url: url });
};
TW.alphaAt = function (serial, px, py) {
  var im = TW.images.get(serial);
  if (im && im.alpha) return im.alpha[py * im.alphaWidth + px];
  if (!im || (!im.bitmap && !im.readable)) return -1;
  if (!im.readable) {
    var c = new OffscreenCanvas(im.bitmap.width, im.bitmap.height);
    im.readable = c.getContext('2d', { willReadFrequently: true });
    im.readable.drawImage(im.bitmap, 0, 0);
  }
  return im.readable.getImageData(px, py, 1, 1).data[3];
};

// --- Text in the packaged DejaVu faces, measured as the desktop measures it (whole pixels).
TW.font = function (size, bold) { return (bold ? 'bold ' : '') + size + 'px TamselSans'; };
TW.measureCtx = function () {
  if (!TW.measure) TW.measure = new OffscreenCanvas(4, 4).getContext('2d');
  return TW.measure;
};
TW.metrics = function (size, bold) {
  var key = size * 2 + (bold ? 1 : 0), m = TW.heights.get(key);
  if (!m) {
    var x = TW.measureCtx(); x.font = TW.font(size, bold); TW.measureFont = TW.font(size, bold);
    var t = x.measureText('Hg');
    m = { ascent: Math.ceil(t.fontBoundingBoxAscent), height: Math.ceil(t.fontBoundingBoxAscent + t.fontBoundingBoxDescent) };
    TW.heights.set(key, m);
  }
  return m;
};

// --- Drawing.
TW.transform = function (m) {
  var s = TW.scale, x = TW.ctx;
  x.setTransform(s * HEAPF64[m >> 3], s * HEAPF64[(m >> 3) + 1], s * HEAPF64[(m >> 3) + 2], s * HEAPF64[(m >> 3) + 3],
                 s * HEAPF64[(m >> 3) + 4], s * HEAPF64[(m >> 3) + 5]);
};
TW.tintedFrame = function (serial, bm, sx, sy, sw, sh, r, g, b) {
  var key = serial + ':' + sx + ',' + sy + ',' + sw + ',' + sh + ':' + r + ',' + g + ',' + b, c = TW.tinted.get(key);
  if (!c) {
    c = new OffscreenCanvas(Math.max(1, sw), Math.max(1, sh));
    var x = c.getContext('2d');
    x.drawImage(bm, sx, sy, sw, sh, 0, 0, sw, sh);
    x.globalCompositeOperation = 'multiply'; x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')'; x.fillRect(0, 0, sw, sh);
    x.globalCompositeOperation = 'destination-in'; x.drawImage(bm, sx, sy, sw, sh, 0, 0, sw, sh);
    TW.tinted.set(key, c);
  }
  return c;
};
TW.path = function (p, n) {
  var x = TW.ctx, k = p >> 3;
  x.moveTo(HEAPF64[k], HEAPF64[k + 1]);
  for (var i = 1; i < n; ++i) x.lineTo(HEAPF64[k + 2 * i], HEAPF64[k + 2 * i + 1]);
  x.closePath();
};

// --- Sound: three gain groups; clips decoded whole, music through a media element.
TW.audio = null; TW.gains = []; TW.volumes = [1, 1, 1]; TW.buffers = new Map(); TW.voices = new Map();
TW.audioContext = function () {
  if (!TW.audio) {
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return null;
    TW.audio = new AC();
    for (var g = 0; g < 3; ++g) { var n = TW.audio.createGain(); n.gain.value = TW.volumes[g]; n.connect(TW.audio.destination); TW.gains.push(n); }
  }
  return TW.audio;
};
// Decoded clips are kept for a replay, the most recently played first, up to a budget of samples: a
// chapter's voice lines decoded whole would otherwise pile up for as long as the page lives.
TW.kBufferBudget = 24 << 20; TW.bufferBytes = 0;
TW.buffer = function (url) {
  var e = TW.buffers.get(url);
  if (e) { TW.buffers.delete(url); TW.buffers.set(url, e); return e.promise; }
  e = { bytes: 0 };
  e.promise = fetch(url).then(function (r) { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
    .then(function (a) { return TW.audioContext().decodeAudioData(a); })
    .then(function (buf) {
      if (TW.buffers.get(url) === e) { e.bytes = buf.length * buf.numberOfChannels * 4; TW.bufferBytes += e.bytes; TW.trimBuffers(); }
      return buf;
    });
  e.promise.catch(function (err) { console.warn('sound ' + url + ': ' + err); if (TW.buffers.get(url) === e) TW.buffers.delete(url); });
  TW.buffers.set(url, e);
  return e.promise;
};
// The oldest clips go first; one still playing keeps its samples through its node either way.
TW.trimBuffers = function () {
  var it = TW.buffers.keys();
  while (TW.bufferBytes > TW.kBufferBudget && TW.buffers.size > 1) {
    var url = it.next().value, e = TW.buffers.get(url);
    TW.buffers.delete(url); TW.bufferBytes -= e.bytes;
  }
};
TW.playClip = function (channel, url, stream, loops, group) {
  var ac = TW.audioContext(); if (!ac) return;
  var voice = { url: url, stopped: false, node: null, element: null };
  TW.voices.set(channel, voice);
  if (stream) {
    var el = new Audio(url);
    el.loop = loops !== 0; el.volume = TW.volumes[group]; voice.element = el; voice.group = group;
    if (TW.hiddenAt < 0 && !TW.paused) el.play().catch(function () {});
    return;
  }
  var asked = ac.currentTime;
  TW.buffer(url).then(function (buf) {
    if (voice.stopped) return;
    var src = ac.createBufferSource();
    src.buffer = buf; src.loop = loops !== 0;
    src.connect(TW.gains[group]);
    // A clip that came late starts where the game's clock already is, so it ends with the game's notice.
    var late = Math.max(0, ac.currentTime - asked);
    if (loops === 0 && late >= buf.duration) return;
    src.start(0, src.loop ? late % buf.duration : late);
    voice.node = src;
  }).catch(function () {});
};
TW.stopClip = function (channel) {
  var v = TW.voices.get(channel); if (!v) return;
  v.stopped = true;
  if (v.node) { try { v.node.stop(); } catch (e) {} v.node.disconnect(); }
  if (v.element) { v.element.pause(); v.element.src = ''; }
  TW.voices.delete(channel);
};
TW.paused = false;
TW.pauseSound = function (on) {
  TW.paused = on;
  if (TW.audio) on ? TW.audio.suspend() : TW.audio.resume();
  TW.voices.forEach(function (v) { if (v.element) on ? v.element.pause() : v.element.play().catch(function () {}); });
};

// --- Films: a <video> element over the canvas.
TW.filmEvent = 0; TW.filmMessage = '';
TW.playFilm = function (url) {
  var v = document.getElementById('film');
  TW.filmEvent = 0;
  v.onended = function () { TW.filmEvent = 1; };
  v.onerror = function () { TW.filmEvent = 2; TW.filmMessage = (v.error && v.error.message) || 'the browser cannot play it'; };
  v.src = url; v.volume = TW.volumes[0]; v.style.display = 'block';
  if (TW.hiddenAt < 0) v.play().catch(function (e) {
    // A browser that refuses sound before a touch plays the film without it.
    if (e && e.name === 'NotAllowedError') { v.muted = true; v.play().catch(function () {}); }
  });
};
TW.stopFilm = function () {
  var v = document.getElementById('film');
  v.onended = v.onerror = null; v.pause(); v.removeAttribute('src'); v.load(); v.style.display = 'none';
};

// --- The alert dialog.
TW.alertPressed = -1;
TW.showAlert = function (title, message, buttons) {
  var box = document.getElementById('alert');
  box.querySelector('.title').textContent = title;
  box.querySelector('.message').textContent = message;
  var row = box.querySelector('.buttons'); row.textContent = '';
  buttons.forEach(function (label, i) {
    var b = document.createElement('button'); b.textContent = label;
    b.addEventListener('click', function () { box.style.display = 'none'; TW.alertPressed = i; });
    row.appendChild(b);
  });
  box.style.display = 'flex';
};

// --- The notice line of the page (a store that refuses, a failed start).
TW.notice = function (text) {
  var n = document.getElementById('notice');
  if (n) { n.textContent = text; n.style.display = 'block'; setTimeout(function () { n.style.display = 'none'; }, 8000); }
  console.warn(text);
};

// --- The documents folder on IndexedDB: read in before the program starts, written through after commits.
TW.syncing = false; TW.syncAgain = false;
TW.sync = function () {
  if (!TW.storeOk) return;
  if (TW.syncing) { TW.syncAgain = true; return; }
  TW.syncing = true;
  FS.syncfs(false, function (err) {
    TW.syncing = false;
    if (err) { TW.storeRefused(err); return; }
    if (TW.syncAgain) { TW.syncAgain = false; TW.sync(); }
    TW.synced = (TW.synced || 0) + 1;
  });
};
TW.storeRefused = function (err) {
  if (!TW.storeOk) return;
  TW.storeOk = false;
  TW.notice('This browser does not keep saved games (' + (err && (err.message || err.name || err.errno) || 'storage refused') +
            '): you can play on, but progress ends with this page.');
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/documents');
  var idb = typeof indexedDB !== 'undefined';
  if (idb) {
    try { FS.mount(IDBFS, {}, '/documents'); } catch (e) { idb = false; }
  }
  if (!idb) { TW.storeRefused({ message: 'no IndexedDB' }); return; }
  addRunDependency('documents');
  FS.syncfs(true, function (err) {
    if (err) TW.storeRefused(err);
    removeRunDependency('documents');
  });
});
Module.preRun.push(function () {
  // The faces must be there before the first text is measured.
  addRunDependency('fonts');
  var faces = [new FontFace('TamselSans', 'url(fonts/DejaVuSans.ttf)'),
               new FontFace('TamselSans', 'url(fonts/DejaVuSans-Bold.ttf)', { weight: 'bold' })];
  Promise.all(faces.map(function (f) { return f.load(); })).then(function (loaded) {
    loaded.forEach(function (f) { document.fonts.add(f); });
  }).catch(function (e) { TW.notice('The game\'s fonts did not load (' + e + '); texts may look wrong.'); })
    .finally(function () { removeRunDependency('fonts'); });
});
Module.preRun.push(function () {
  TW.canvas = document.getElementById('stage');
  TW.ctx = TW.canvas.getContext('2d', { alpha: false });
  TW.fit();
  TW.installInput();
});

// The test hook: the same JSON as the headless driver's dump.
window.tamselTest = {
  dump: function () { return JSON.parse(UTF8ToString(Module._tamsel_dump())); },
  command: function (line) { return Module.ccall('tamsel_command', 'string', ['string'], [line]); },
  frames: function () { return TW.frames || 0; },
  synced: function () { return TW.synced || 0; },
  // Every commit so far is in the store (or the store refused).
  storeSettled: function () { return !TW.storeOk || (!TW.syncing && !TW.syncAgain && TW.synced > 0); },
  storeOk: function () { return TW.storeOk; },
};
