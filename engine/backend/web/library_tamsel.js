// The functions of WebBridge.h, over the page's side in pre.js (TW).
mergeInto(LibraryManager.library, {
  tw_clock: function () { TW.pollPads(); return TW.now(); },
  tw_has_orientation: function () { return typeof DeviceOrientationEvent !== 'undefined'; },

  tw_image_request: function (serial, url, urgent) { TW.request(serial, UTF8ToString(url), urgent); },
  tw_image_has_pixels: function (serial) { var im = TW.images.get(serial); return im && TW.bitmapOf(serial, im) ? 1 : 0; },
  tw_image_release: function (serial) { TW.release(serial); },
  tw_image_state: function (serial) { var im = TW.images.get(serial); return im ? im.state : 0; },
  tw_image_take_done: function (out, maxPairs) {
    var n = Math.min(maxPairs, TW.done.length / 2);
    for (var i = 0; i < 2 * n; ++i) HEAP32[(out >> 2) + i] = TW.done[i];
    TW.done.splice(0, 2 * n);
    return n;
  },
  tw_image_alpha_at: function (serial, x, y) { return TW.alphaAt(serial, x, y); },
  tw_image_keep_alpha: function (serial, url) { TW.keepAlpha(serial, UTF8ToString(url)); },

  tw_text_width: function (text, size, bold) {
    var x = TW.measureCtx(), font = TW.font(size, bold);
    if (TW.measureFont !== font) { x.font = font; TW.measureFont = font; } // setting a font parses it each time
    return Math.round(x.measureText(UTF8ToString(text)).width);
  },
  tw_line_height: function (size, bold) { return TW.metrics(size, bold).height; },

  tw_frame_begin: function () {
    var x = TW.ctx;
    x.save();
    x.setTransform(1, 0, 0, 1, 0, 0);
    x.globalAlpha = 1; x.fillStyle = '#000'; x.fillRect(0, 0, TW.canvas.width, TW.canvas.height);
    TW.clipOn = false;
    TW.frames = (TW.frames || 0) + 1;
  },
  tw_clip: function (on, cx, cy, cw, ch) {
    var x = TW.ctx;
    if (!on && !TW.clipOn) return;
    if (on && TW.clipOn && TW.clipBox[0] === cx && TW.clipBox[1] === cy && TW.clipBox[2] === cw && TW.clipBox[3] === ch) return;
    x.restore(); x.save();
    TW.clipOn = !!on;
    if (on) {
      TW.clipBox = [cx, cy, cw, ch];
      x.setTransform(TW.scale, 0, 0, TW.scale, 0, 0);
      x.beginPath(); x.rect(cx, cy, cw, ch); x.clip();
    }
  },
  tw_draw_image: function (serial, m, sx, sy, sw, sh, dx, dy, dw, dh, alpha, r, g, b, opaque) {
    var im = TW.images.get(serial), bm = im && TW.bitmapOf(serial, im);
    if (!bm) return;
    var x = TW.ctx;
    TW.transform(m);
    x.globalAlpha = alpha;
    if (r === 255 && g === 255 && b === 255) x.drawImage(bm, sx, sy, sw, sh, dx, dy, dw, dh);
    else x.drawImage(TW.tintedFrame(serial, bm, sx, sy, sw, sh, r, g, b), 0, 0, sw, sh, dx, dy, dw, dh);
  },
  tw_fill_poly: function (m, pts, n, r, g, b, alpha) {
    var x = TW.ctx;
    TW.transform(m);
    x.globalAlpha = alpha; x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    x.beginPath(); TW.path(pts, n); x.fill();
  },
  tw_fill_ring: function (m, outer, inner, n, r, g, b, alpha) {
    var x = TW.ctx;
    TW.transform(m);
    x.globalAlpha = alpha; x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    x.beginPath(); TW.path(outer, n); TW.path(inner, n); x.fill('evenodd');
  },
  tw_draw_text: function (text, size, bold, m, tx, ty, r, g, b, alpha) {
    var x = TW.ctx;
    TW.transform(m);
    x.globalAlpha = alpha; x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    var font = TW.font(size, bold);
    if (x.font !== font) x.font = font;
    x.textBaseline = 'alphabetic';
    x.fillText(UTF8ToString(text), tx, ty + TW.metrics(size, bold).ascent);
  },
  tw_frame_end: function () { TW.ctx.restore(); TW.clipOn = false; TW.trimBitmaps(); TW.firstFrameAt = TW.firstFrameAt || performance.now(); },

  tw_audio_play: function (channel, url, stream, loops, group) { TW.playClip(channel, UTF8ToString(url), stream, loops, group); },
  tw_audio_stop: function (channel) { TW.stopClip(channel); },
  tw_audio_pause: function (paused) { TW.pauseSound(!!paused); },
  tw_audio_volume: function (group, volume) {
    TW.volumes[group] = volume;
    if (TW.gains[group]) TW.gains[group].gain.value = volume;
    TW.voices.forEach(function (v) { if (v.element && v.group === group) v.element.volume = volume; });
    var film = document.getElementById('film'); if (film && group === 0) film.volume = volume;
  },

  tw_video_play: function (url) { TW.playFilm(UTF8ToString(url)); },
  tw_video_stop: function () { TW.stopFilm(); },
  tw_video_take_event: function (message, size) {
    var e = TW.filmEvent; TW.filmEvent = 0;
    if (e === 2) stringToUTF8(TW.filmMessage, message, size);
    return e;
  },

  tw_alert_show: function (title, message, buttons) {
    TW.alertPressed = -1;
    TW.showAlert(UTF8ToString(title), UTF8ToString(message), UTF8ToString(buttons).split('\n'));
  },
  tw_alert_take: function () { var p = TW.alertPressed; TW.alertPressed = -1; return p; },

  tw_input_take: function (out, maxTriples) {
    var n = Math.min(maxTriples, TW.input.length / 3);
    for (var i = 0; i < 3 * n; ++i) HEAPF64[(out >> 3) + i] = TW.input[i];
    TW.input.splice(0, 3 * n);
    return n;
  },
  tw_set_full_screen: function (on) { TW.setFullScreen(!!on); },
  tw_full_screen: function () { return document.fullscreenElement ? 1 : 0; },

  tw_store_sync: function () { TW.sync(); },
});
