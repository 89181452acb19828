/*
 * Draws SVG text onto a canvas with librsvg and cairo. The canvas pixels are copied into a cairo
 * surface, the document is rendered over them, and the result is copied back only if rendering
 * succeeded. The two copies also convert between the canvas's straight alpha and cairo's
 * premultiplied alpha. Documents with lettering take turns under one lock; others render in
 * parallel.
 */
#include "tools/assetgen/svg/SvgRender.h"

#include <mutex>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace assetgen {

namespace {
// Text goes through pango and fontconfig, whose shared caches we would rather not race on.
std::mutex& textLock() {
    static std::mutex m;
    return m;
}
// Rounds to the nearest step. The clamp matters when alpha is divided out, where rounding can push
// a channel slightly above 1.
uint8_t byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The canvas into cairo's premultiplied ARGB surface of the same size.
void premultiplyInto(const Canvas& c, cairo_surface_t* surface) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = c.width(), h = c.height();
    const auto& px = c.bytes();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = &px[(size_t(y) * w + x) * 4];
            uint32_t a = s[3];
            // Integer division cuts the fraction: 200 at alpha 128 is stored as 100 and comes back
            // as 199. Opaque pixels survive the round trip unchanged.
            uint32_t r = s[0] * a / 255, g = s[1] * a / 255, b = s[2] * a / 255;
            // Cairo's ARGB32 pixel is one native-endian 32-bit word with alpha on top, and rows
            // lie stride bytes apart, which need not be width * 4.
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
}

// The surface back into the canvas, straight alpha again.
void unpremultiplyFrom(cairo_surface_t* surface, Canvas& c) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = c.width(), h = c.height();
    auto& out = c.bytes();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            float a = float(p >> 24) / 255.0f;
            uint8_t* d = &out[(size_t(y) * w + x) * 4];
            // No colour can be recovered at zero alpha, and the division below would be by zero.
            if (a <= 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            d[0] = byte(float((p >> 16) & 255) / 255.0f / a);
            d[1] = byte(float((p >> 8) & 255) / 255.0f / a);
            d[2] = byte(float(p & 255) / 255.0f / a);
            d[3] = byte(a);
        }
}
} // namespace

// Declares the xlink namespace, which Doc::document does not, so a body may use xlink:href.
std::string svgDocument(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">" + body + "</svg>";
}

bool drawSvg(Canvas& c, const std::string& doc, std::string& error) {
    // Created unlocked and taken only if the text holds "<text"; once taken it is held until
    // return, covering both parsing and rendering.
    std::unique_lock<std::mutex> lock(textLock(), std::defer_lock);
    if (doc.find("<text") != std::string::npos) lock.lock();
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &gerr);
    if (!handle) {
        error = std::string("svg: ") + (gerr ? gerr->message : "unreadable document");
        if (gerr) g_error_free(gerr);
        return false;
    }
    const int w = c.width(), h = c.height();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // The canvas goes in premultiplied, so the document is drawn over it the way cairo composes.
    premultiplyInto(c, surface);
    // Cairo must be told that its pixels were changed directly, or it may work from stale
    // contents.
    cairo_surface_mark_dirty(surface);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_destroy(cr);
    // Completes pending drawing before the pixel memory is read.
    cairo_surface_flush(surface);
    if (ok) {
        // Only a successful render is copied back, so a failure halfway leaves the canvas
        // untouched too.
        unpremultiplyFrom(surface, c);
    } else {
        error = std::string("svg: ") + (gerr ? gerr->message : "cannot render");
    }
    if (gerr) g_error_free(gerr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}

// If drawing fails, the caller gets the plain black canvas.
Canvas renderScreen(const svg::Doc& doc) {
    Canvas c(1280, 720, rgb(0x000000));
    std::string error;
    drawSvg(c, doc.document(1280, 720), error);
    return c;
}

} // namespace assetgen
