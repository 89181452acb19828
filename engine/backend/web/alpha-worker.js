// Reads the opacities of a picture touched by its drawn pixels, off the page's main thread: a sheet's
// worth of pixels read there would hold up a frame on a phone.
self.onmessage = function (e) {
  var serial = e.data.serial, url = e.data.url;
  fetch(url).then(function (r) { if (!r.ok) throw new Error(r.status); return r.blob(); })
    .then(function (b) { return createImageBitmap(b); })
    .then(function (bm) {
      var c = new OffscreenCanvas(bm.width, bm.height), x = c.getContext('2d');
      x.drawImage(bm, 0, 0);
      var d = x.getImageData(0, 0, bm.width, bm.height).data, a = new Uint8Array(bm.width * bm.height);
      for (var i = 0; i < a.length; ++i) a[i] = d[4 * i + 3];
      self.postMessage({ serial: serial, width: bm.width, alpha: a }, [a.buffer]);
      bm.close();
    }).catch(function () { self.postMessage({ serial: serial, alpha: null }); });
};
