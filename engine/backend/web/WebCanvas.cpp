/*
 * Walks the display tree from the root and turns each visible object into bridge calls in stage
 * coordinates. Position, opacity and clip are passed down the walk by value, so siblings cannot
 * disturb one another. The walk runs twice per frame, first to check that the pictures' pixels are
 * at hand and then to draw, with probing_ telling the shared methods which pass they are in.
 */
#include "engine/backend/web/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backend/common/DrawByKind.h"
#include "engine/backend/common/ShapeOutlines.h"
#include "engine/backend/common/Texture.h"
#include "engine/backend/web/WebBridge.h"
#include "engine/backend/web/WebGraphics.h"

namespace engine {

namespace {

struct Matrix {
    double v[6];
    explicit Matrix(const Affine& m) : v{m.a, m.b, m.c, m.d, m.e, m.f} {}
};

// Combines the colour's own alpha with the inherited one: a colour alpha of 51 under 0.5 gives
// 0.1.
double opacity(Color c, double alpha) { return std::clamp(alpha * c.a / 255.0, 0.0, 1.0); }

std::vector<double> flat(const std::vector<Point>& pts) {
    std::vector<double> out;
    out.reserve(pts.size() * 2);
    for (const auto& p : pts) out.insert(out.end(), {p.x, p.y});
    return out;
}

} // namespace

// The probing pass issues no drawing calls, so when a decoded picture lacks its pixels the frame
// is given up before tw_frame_begin() and the canvas is left as it was. False tells the caller to
// try again.
bool WebCanvas::draw(const Group& root) {
    waiting_.clear();
    heldBack_ = false;
    probing_ = true;
    drawObject(root, Affine{}, 1.0, Clip{});
    probing_ = false;
    if (heldBack_) return false;
    // The drawing pass meets the same unready pictures again; without this they would be listed
    // twice.
    waiting_.clear();
    tw_frame_begin();
    drawObject(root, Affine{}, 1.0, Clip{});
    tw_frame_end();
    return true;
}

// Whole pixels, as the window's clip rectangle.
void WebCanvas::setClip(const Clip& clip) {
    // Edges round outwards so no partly covered pixel is lost: x from 10.4 to 20.2 becomes 10 with
    // a width of 11.
    if (clip.on)
        tw_clip(1, std::floor(clip.x0), std::floor(clip.y0), std::ceil(clip.x1) - std::floor(clip.x0),
                std::ceil(clip.y1) - std::floor(clip.y0));
    else
        tw_clip(0, 0, 0, 0, 0);
}

// A mask clips to its bounding box on the stage, inside any clip already in force; false when nothing is left.
bool WebCanvas::clipFor(const DisplayObject& o, const Affine& m, Clip& clip) const {
    const double rad = o.maskRotation * std::numbers::pi / 180;
    const double cs = std::cos(rad), sn = std::sin(rad);
    // Read from right to left: the mask is scaled and turned about its own centre, moved to its
    // place, then carried by the object's matrix. The offset counts from the anchor, so a 200 wide
    // object with anchorX 0.5 and maskX 10 has its mask centred at x = 110.
    const Affine maskM = m * Affine{1, 0, 0, 1, o.anchorX * o.width + o.maskX, o.anchorY * o.height + o.maskY} *
                         Affine{cs * o.maskScaleX, sn * o.maskScaleX, -sn * o.maskScaleY, cs * o.maskScaleY, 0, 0};
    const double hw = o.maskWidth / 2, hh = o.maskHeight / 2;
    Point c[4] = {maskM.apply(-hw, -hh), maskM.apply(hw, -hh), maskM.apply(-hw, hh), maskM.apply(hw, hh)};
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // Intersecting with the outer clip means a nested mask can only narrow the area, never widen
    // it.
    if (clip.on) x0 = std::max(x0, clip.x0), y0 = std::max(y0, clip.y0), x1 = std::min(x1, clip.x1), y1 = std::min(y1, clip.y1);
    if (x1 <= x0 || y1 <= y0) return false;
    clip = Clip{true, x0, y0, x1, y1};
    return true;
}

// Returning early drops everything beneath the object too, in both passes, so a hidden picture
// never holds a frame back. Alphas multiply on the way down: 0.5 inside 0.5 draws at 0.25.
void WebCanvas::drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha, const Clip& outer) {
    if (!o.isVisible || o.isRemoved()) return;
    const double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
    if (alpha <= 0) return;
    const Affine m = parent * localTransform(o);
    Clip clip = outer;
    if (o.hasMask && !clipFor(o, m, clip)) return;
    // Set for every object, masked or not, because the previous object's clip would otherwise
    // still be in force.
    if (!probing_) setClip(clip);
    DrawByKind::draw(*this, o, m, alpha, clip);
}

void WebCanvas::drawImage(const DisplayObject& o, const TexturePtr& texture, const FrameRect& fr, const Affine& m,
                          double alpha) {
    if (!texture || texture->failed()) return;
    // A picture still loading is left out and listed as waiting, but does not hold the frame back;
    // only a ready one without pixels does that.
    if (!texture->ready()) {
        waiting_.push_back(texture);
        return;
    }
    if (probing_) {
        if (!tw_image_has_pixels(static_cast<int>(texture->serial()))) heldBack_ = true;
        return;
    }
    const double lw = fr.logicalWidth(), lh = fr.logicalHeight();
    if (fr.width <= 0 || fr.height <= 0 || lw <= 0 || lh <= 0) return;
    // The logical box is stretched to the object's size; a trimmed frame's pixels sit at their offset in it.
    const double sx = o.width / lw, sy = o.height / lh;
    // For example, a logical width of 100 on an object 200 wide gives sx = 2, so a trimmed frame
    // 50 wide at sourceX 10 lands at x = 20, 100 wide.
    const double ox = fr.trimmed ? fr.sourceX : 0, oy = fr.trimmed ? fr.sourceY : 0;
    const Matrix mm(m);
    tw_draw_image(static_cast<int>(texture->serial()), mm.v, fr.x, fr.y, fr.width, fr.height, ox * sx, oy * sy,
                  fr.width * sx, fr.height * sy, opacity(o.tint, alpha), o.tint.r, o.tint.g, o.tint.b,
                  texture->opaque() ? 1 : 0);
}

void WebCanvas::drawText(const Text& t, const Affine& m, double alpha) {
    if (probing_) return;
    const double lh = fonts_.lineHeight(t.fontSize(), t.bold());
    const Matrix mm(m);
    for (size_t i = 0; i < t.lines().size(); ++i) {
        const std::string& line = t.lines()[i];
        // An empty line draws nothing but keeps its row, since the height below comes from the
        // index.
        if (line.empty()) continue;
        const double w = fonts_.textWidth(line, t.fontSize(), t.bold());
        double x = 0;
        if (t.align() == TextAlign::Center) x = (t.width - w) / 2;
        else if (t.align() == TextAlign::Right) x = t.width - w;
        tw_draw_text(line.c_str(), t.fontSize(), t.bold() ? 1 : 0, mm.v, x, lh * static_cast<double>(i), t.color.r,
                     t.color.g, t.color.b, opacity(t.color, alpha));
    }
}

void WebCanvas::fill(const std::vector<Point>& local, const Affine& m, Color c, double alpha) {
    if (probing_) return;
    if (local.size() < 3) return;
    const Matrix mm(m);
    const auto pts = flat(local);
    tw_fill_poly(mm.v, pts.data(), static_cast<int>(local.size()), c.r, c.g, c.b, opacity(c, alpha));
}

void WebCanvas::ring(const std::vector<Point>& outer, const std::vector<Point>& inner, const Affine& m, Color c,
                     double alpha) {
    if (probing_) return;
    // The bridge takes a single point count for both outlines, so they must be equally long.
    if (outer.size() < 3 || inner.size() != outer.size()) return;
    const Matrix mm(m);
    const auto o = flat(outer), i = flat(inner);
    tw_fill_ring(mm.v, o.data(), i.data(), static_cast<int>(outer.size()), c.r, c.g, c.b, opacity(c, alpha));
}

void WebCanvas::drawRect(const Rect& r, const Affine& m, double alpha) {
    const double w = r.width, h = r.height;
    if (r.fill.a > 0) fill({{0, 0}, {w, 0}, {w, h}, {0, h}}, m, r.fill, alpha);
    // The stroke comes after the fill and so lies over it where the two overlap.
    if (r.strokeWidth > 0 && r.stroke.a > 0) {
        const StrokeBand band = outlines::rectStroke(r);
        ring(band.outer, band.inner, m, r.stroke, alpha);
    }
}

void WebCanvas::drawRoundedRect(const RoundedRect& r, const Affine& m, double alpha) {
    if (r.fill.a > 0) fill(outlines::rounded(0, 0, r.width, r.height, r.cornerRadius), m, r.fill, alpha);
    if (r.strokeWidth > 0 && r.stroke.a > 0) {
        const StrokeBand band = outlines::roundedStroke(r);
        ring(band.outer, band.inner, m, r.stroke, alpha);
    }
}

void WebCanvas::drawLine(const Line& l, const Affine& m, double alpha) {
    // An empty outline means there is nothing to draw.
    if (const auto corners = outlines::line(l); !corners.empty()) fill(corners, m, l.color, alpha);
}

} // namespace engine
