// Reads the opacities of a picture touched by its drawn pixels, off the page's main thread: a sheet's
// worth of pixels read there would hold up a frame on a phone. The pixels are read a band of rows at a
// time, so that beside the decoded picture only a band is held, not two more copies of the whole sheet.
var kBandRows = 64;
self.onmessage = function (e) {
  var serial = e.data.serial, url = e.data.url;
  fetch(url).then(function (r) { if (!r.ok) throw new Error(r.status); return r.blob(); })
    .then(function (b) { return createImageBitmap(b); })
    .then(function (bm) {
      var w = bm.width, h = bm.height, a = new Uint8Array(w * h);
      var c = new OffscreenCanvas(w, Math.min(kBandRows, h)), x = c.getContext('2d', { willReadFrequently: true });
      for (var y0 = 0; y0 < h; y0 += kBandRows) {
        var rows = Math.min(kBandRows, h - y0);
        x.clearRect(0, 0, w, rows);
        x.drawImage(bm, 0, y0, w, rows, 0, 0, w, rows);
        var d = x.getImageData(0, 0, w, rows).data, base = y0 * w;
        for (var i = 0, n = w * rows; i < n; ++i) a[base + i] = d[4 * i + 3];
      }
      bm.close();
      self.postMessage({ serial: serial, width: w, alpha: a }, [a.buffer]);
    }).catch(function () { self.postMessage({ serial: serial, alpha: null }); });
};
