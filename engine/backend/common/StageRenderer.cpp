/*
 * Draws a tree of display objects through an SDL renderer, hardware or software. draw clears the
 * stage and starts drawObject at the root, which works out transform, opacity and clip for one
 * object and passes them to DrawByKind; the draw methods here turn pictures, text and shapes into
 * box copies or triangles. Pictures become SDL textures through upload or, a band at a time,
 * uploadSome; both fill textures_, where textureFor looks while drawing, noting in waiting_ those
 * not there yet. Text lines have their own cache, lines_. purge runs last in each frame and frees
 * what is no longer needed.
 */
#include "engine/backend/common/StageRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/backend/common/Coverage.h"
#include "engine/backend/common/DrawByKind.h"
#include "engine/backend/common/ShapeOutlines.h"
#include "engine/backend/common/SurfaceTriangles.h"
#include "engine/backend/common/Texture.h"
#include "engine/backend/common/TtfFonts.h"

namespace engine {

// The clip in force: none, or an axis-aligned stage rectangle (masks are clipped by their bounding box).
struct StageRenderer::Clip {
    bool on = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

namespace {

// No rotation, no mirroring: a box stays a box on the stage.
bool isBox(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }
// Turned by a quarter turn or mirrored at most: the renderer draws such a quad as one copy, whole.
bool keepsAxes(const Affine& m) {
    // The cosine of a quarter turn comes out near 6e-17 and not as 0, so an exact comparison would
    // miss it.
    constexpr double kEpsilon = 1e-9;
    return (std::abs(m.b) < kEpsilon && std::abs(m.c) < kEpsilon) || (std::abs(m.a) < kEpsilon && std::abs(m.d) < kEpsilon);
}

SDL_Vertex vertex(const Affine& m, double x, double y, double u, double v, Color c, double alpha) {
    Point p = m.apply(x, y);
    SDL_Vertex out;
    out.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    // The object's opacity and the colour's own are multiplied: 0.5 with a colour alpha of 128
    // gives 64. Clamping keeps the cast to 8 bits in range.
    const double a = std::clamp(alpha * c.a / 255.0, 0.0, 1.0);
    out.color = {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a * 255))};
    out.tex_coord = {static_cast<float>(u), static_cast<float>(v)};
    return out;
}

// Triangles take their colour and alpha from the vertices alone, and blend: a shape without a texture
// uses the renderer's blend mode, which the clear leaves at "none".
void blendedGeometry(SDL_Renderer* renderer, SDL_Texture* tex) {
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

} // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, TtfFonts& fonts, bool waitForPixels)
    : renderer_(renderer), fonts_(fonts), waitForPixels_(waitForPixels) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// On the software renderer pictures are kept where they can be read back (a streaming texture is its
// pixels), so turned ones can be drawn straight into the surface; elsewhere a plain texture.
SDL_Texture* StageRenderer::makeTexture(SDL_Surface& pixels) {
    // SDL_UpdateTexture below copies bytes without converting them, so only ARGB8888 pixels may
    // take the streaming way; for others SDL picks and converts the format.
    if (!software_ || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) return SDL_CreateTextureFromSurface(renderer_, &pixels);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels.w, pixels.h);
    if (t && SDL_UpdateTexture(t, nullptr, pixels.pixels, pixels.pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

// Textures die with their SDL renderer, so this must run while renderer_ still exists. The
// textures still being filled in partial_ belong to this class too.
StageRenderer::~StageRenderer() {
    for (auto& [k, c] : textures_) SDL_DestroyTexture(c.texture);
    for (auto& [k, p] : partial_) SDL_DestroyTexture(p.texture);
    for (auto& [k, l] : lines_)
        if (l.texture) SDL_DestroyTexture(l.texture);
}

void StageRenderer::draw(const Group& root) {
    ++frame_;
    waiting_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawObject(root, Affine{}, 1.0, Clip{});
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Comes after the drawing, because textLine hands out pointers into lines_, whose entries
    // purge may erase.
    purge();
}

void StageRenderer::purge() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The cache holds its pictures weakly: once nobody else owns one, its SDL texture is freed
        // at the end of the next draw.
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Text lines not drawn for a while are dropped (typed or counted texts change often).
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last drawn in frame 100 is kept through frame 130 and freed at the end of frame
        // 131.
        if (frame_ - it->second.lastUsed > 30) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

bool StageRenderer::holds(const Texture& texture) const { return textures_.count(texture.serial()) != 0; }

bool StageRenderer::upload(const TexturePtr& texture) {
    if (!texture) return false;
    if (holds(*texture)) return true;
    // Unless waitForPixels_ is set, a picture whose pixels are not there yet is turned down rather
    // than asked for them, and can be tried again in a later frame.
    if (!waitForPixels_ && !texture->hasPixels()) return false;
    SDL_Surface* pixels = texture->pixels();
    if (!pixels) return false;
    SDL_Texture* t = makeTexture(*pixels);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A picture with transparent pixels gets its map of them (JPEGs have none).
    textures_[texture->serial()] = {texture, t, texture->opaque(), texture->opaque() ? Coverage() : Coverage(*pixels)};
    return true;
}

bool StageRenderer::failedUpload(const Texture& texture) const { return failed_.count(texture.serial()) != 0; }

// Moves a picture to the renderer over several calls, each stopping once budgetMs is spent. True
// means the texture is ready to draw; false means either that more calls are needed or that it
// failed, and failedUpload tells which. The failure mark is cleared at the start of each call, so
// it speaks of the latest one. The texture must not be null.
bool StageRenderer::uploadSome(const TexturePtr& texture, double budgetMs) {
    failed_.erase(texture->serial());
    if (holds(*texture)) return true;
    SDL_Surface* pixels = texture->hasPixels() ? texture->pixels() : nullptr;
    if (!pixels) {
        failed_[texture->serial()] = true;
        return false;
    }
    constexpr int kBandRows = Coverage::kCell * 8;
    if (pixels->h <= kBandRows * 2) {
        if (!upload(texture)) failed_[texture->serial()] = true;
        return !failedUpload(*texture);
    }
    auto it = partial_.find(texture->serial());
    if (it == partial_.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        if (!t) {
            failed_[texture->serial()] = true;
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        partial_.emplace(texture->serial(), Partial{t, 0, Coverage()});
        return false; // making room for it is this frame's share
    }
    Partial& part = it->second;
    const auto start = std::chrono::steady_clock::now();
    // At least one band is copied per call, so even a budget of 0 gets there: a picture of 40 cell
    // rows makes five bands, so the first call creates the texture and the sixth returns true.
    do {
        const int rows = std::min(kBandRows, pixels->h - part.rowsDone);
        const SDL_Rect band{0, part.rowsDone, pixels->w, rows};
        SDL_UpdateTexture(part.texture, &band, static_cast<uint8_t*>(pixels->pixels) + size_t(part.rowsDone) * size_t(pixels->pitch),
                          pixels->pitch);
        // Bands begin on a cell border, since kBandRows is a multiple of kCell; the last one may
        // end inside a cell, so its end is rounded up.
        if (!texture->opaque())
            part.coverage.addRows(*pixels, part.rowsDone / Coverage::kCell, (part.rowsDone + rows + Coverage::kCell - 1) / Coverage::kCell);
        part.rowsDone += rows;
    } while (part.rowsDone < pixels->h &&
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() < budgetMs);
    if (part.rowsDone < pixels->h) return false;
    // From here on the texture is owned by textures_ and drawn like one from upload; erasing the
    // partial_ entry drops only the record of it.
    textures_[texture->serial()] = {texture, part.texture, texture->opaque(), std::move(part.coverage)};
    partial_.erase(it);
    return true;
}

// Gives the SDL texture, or null, in which case the picture is left out of this frame. One still
// on its way goes to waiting_, which draw empties at the start of each frame; one that reports a
// failed decode is not listed after an upload attempt.
SDL_Texture* StageRenderer::textureFor(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto it = textures_.find(texture->serial());
    if (it != textures_.end()) return it->second.texture;
    if (partial_.count(texture->serial())) { // on its way a band at a time: not drawn yet
        waiting_.push_back(texture);
        return nullptr;
    }
    if (uploadWhileDrawing_ && upload(texture)) return textures_[texture->serial()].texture;
    if (!texture->failed()) waiting_.push_back(texture);
    return nullptr;
}

// Finds a rendered line by text, size and weight, or renders it now. Colour is not part of the
// key, as drawText applies it when copying. A line that gives no texture is stored too, so it is
// not rendered again each frame while it stays in use.
StageRenderer::TextLine* StageRenderer::textLine(const std::string& line, int size, bool bold) {
    auto key = std::make_tuple(line, size, bold);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        TextLine tl;
        if (SDL_Surface* s = fonts_.renderLine(line, size, bold)) {
            tl.texture = SDL_CreateTextureFromSurface(renderer_, s);
            tl.width = s->w;
            tl.height = s->h;
            SDL_FreeSurface(s);
            if (tl.texture) SDL_SetTextureBlendMode(tl.texture, SDL_BLENDMODE_BLEND);
        }
        it = lines_.emplace(key, tl).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void StageRenderer::drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha, const Clip& outer) {
    if (!o.isVisible || o.isRemoved()) return;
    // Opacity multiplies down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25.
    const double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
    if (alpha <= 0) return;
    const Affine m = parent * localTransform(o);
    Clip clip = outer;
    if (o.hasMask) {
        const double rad = o.maskRotation * std::numbers::pi / 180;
        const double cs = std::cos(rad), sn = std::sin(rad);
        // Read from the right: the mask is scaled and turned about its own centre, moved to the
        // object's anchor plus the mask offset, then taken to the stage. A 200 x 100 object
        // anchored at 0.5, 0.5 with no offset has its mask centred on (100, 50).
        const Affine maskM = m * Affine{1, 0, 0, 1, o.anchorX * o.width + o.maskX, o.anchorY * o.height + o.maskY} *
                             Affine{cs * o.maskScaleX, sn * o.maskScaleX, -sn * o.maskScaleY, cs * o.maskScaleY, 0, 0};
        const double hw = o.maskWidth / 2, hh = o.maskHeight / 2;
        Point c[4] = {maskM.apply(-hw, -hh), maskM.apply(hw, -hh), maskM.apply(-hw, hh), maskM.apply(hw, hh)};
        double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        // A mask can only narrow the clip it inherits: 60 to 180 within an outer 0 to 100 leaves
        // 60 to 100.
        if (clip.on) x0 = std::max(x0, clip.x0), y0 = std::max(y0, clip.y0), x1 = std::min(x1, clip.x1), y1 = std::min(y1, clip.y1);
        if (x1 <= x0 || y1 <= y0) return; // masked away entirely
        clip = Clip{true, x0, y0, x1, y1};
    }
    // Kept besides the renderer's own clip for drawIntoSurface, which writes pixels past the
    // renderer. Both are set for every object reaching this point, masked or not, so the clip of
    // one drawn before never stays in force.
    clipOn_ = clip.on;
    if (clip.on) {
        // Rounded outwards so that partly covered edge pixels stay: 10.4 to 20.2 gives x 10 and
        // width 11.
        clipRect_ = SDL_Rect{static_cast<int>(std::floor(clip.x0)), static_cast<int>(std::floor(clip.y0)),
                             static_cast<int>(std::ceil(clip.x1) - std::floor(clip.x0)),
                             static_cast<int>(std::ceil(clip.y1) - std::floor(clip.y0))};
        SDL_RenderSetClipRect(renderer_, &clipRect_);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    DrawByKind::draw(*this, o, m, alpha, clip);
}

void StageRenderer::quad(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1, double u0,
                         double v0, double u1, double v1, Color c, double alpha) {
    SDL_Vertex v[4] = {vertex(m, x0, y0, u0, v0, c, alpha), vertex(m, x1, y0, u1, v0, c, alpha),
                       vertex(m, x1, y1, u1, v1, c, alpha), vertex(m, x0, y1, u0, v1, c, alpha)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    blendedGeometry(renderer_, tex);
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void StageRenderer::drawImage(const DisplayObject& o, const TexturePtr& texture, const FrameRect& fr, const Affine& m,
                              double alpha) {
    SDL_Texture* tex = textureFor(texture);
    if (!tex || fr.width <= 0 || fr.height <= 0) return;
    const double lw = fr.logicalWidth(), lh = fr.logicalHeight();
    if (lw <= 0 || lh <= 0) return;
    // The logical box is stretched to the object's size; a trimmed frame's pixels sit at their offset in it.
    const double sx = o.width / lw, sy = o.height / lh;
    // With a logical box 100 wide drawn 200 wide, sx is 2; a frame trimmed at sourceX 10 then has
    // its left edge at 20.
    const double ox = fr.trimmed ? fr.sourceX : 0, oy = fr.trimmed ? fr.sourceY : 0;
    const double tw = texture->width(), th = texture->height();
    // textureFor gave a texture, so the entry exists and the lookup adds none.
    const Cached& cached = textures_[texture->serial()];
    const bool box = isBox(m);
    // A copy at the picture's own size is cut at whole pixels, so its pieces land where the whole would; a
    // scaled copy stays whole (its pieces would round apart). A turned picture goes cell by cell: each
    // triangle costs the software renderer its bounding box, and cells on one grid share their corners, so
    // no seam opens between them (longer runs would meet in T-junctions).
    const bool unscaled = box && std::abs(m.a * sx - 1) < 1e-9 && std::abs(m.d * sy - 1) < 1e-9;
    const bool whole = box ? !unscaled : keepsAxes(m);
    const std::vector<Coverage::Piece> pieces =
        whole ? std::vector<Coverage::Piece>{{fr.x, fr.y, fr.x + fr.width, fr.y + fr.height, false}}
              : cached.coverage.pieces(fr.x, fr.y, fr.width, fr.height, box ? 1 << 20 : 1);
    // Turned pieces go to the renderer in one batch of triangles.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const auto& p : pieces) {
        const double x0 = (ox + p.x0 - fr.x) * sx, y0 = (oy + p.y0 - fr.y) * sy;
        const double x1 = (ox + p.x1 - fr.x) * sx, y1 = (oy + p.y1 - fr.y) * sy;
        if (box) {
            copyBox(tex, m, x0, y0, x1, y1, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0, o.tint, alpha,
                    cached.opaque || p.solid);
            continue;
        }
        const double u0 = p.x0 / tw, v0 = p.y0 / th, u1 = p.x1 / tw, v1 = p.y1 / th;
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {vertex(m, x0, y0, u0, v0, o.tint, alpha), vertex(m, x1, y0, u1, v0, o.tint, alpha),
                                         vertex(m, x1, y1, u1, v1, o.tint, alpha), vertex(m, x0, y1, u0, v1, o.tint, alpha)});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (vertices.empty()) return;
    blendedGeometry(renderer_, tex);
    if (drawIntoSurface(tex, vertices, indices)) return;
    SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The renderer's triangles blend pixel by pixel with two divisions each; the same pixels come out far
// cheaper drawn here straight into its surface, once what it was asked to draw before is drawn.
bool StageRenderer::drawIntoSurface(SDL_Texture* tex, const std::vector<SDL_Vertex>& vertices,
                                    const std::vector<int>& indices) {
    if (!surface_ || !software_) return false;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    // SDL queues its drawing. Without the flush, objects drawn earlier would land on top of the
    // pixels written here.
    SDL_RenderFlush(renderer_);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    const PixelsView picture{static_cast<const uint32_t*>(pixels), pitch, w, h};
    const bool drawn = drawTrianglesInto(*surface_, clipOn_ ? &clipRect_ : nullptr, picture, vertices.data(),
                                         indices.data(), static_cast<int>(indices.size()));
    SDL_UnlockTexture(tex);
    return drawn;
}

// A box that stays a box on the stage (no rotation, no mirroring) is one copy or fill: far cheaper than two
// triangles on a software renderer. False when the transform needs triangles.
bool StageRenderer::copyBox(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1, int srcX,
                            int srcY, int srcW, int srcH, Color c, double alpha, bool opaque) {
    if (!isBox(m)) return false;
    const Point p0 = m.apply(x0, y0), p1 = m.apply(x1, y1);
    const SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(p1.x - p0.x),
                        static_cast<float>(p1.y - p0.y)};
    const double a = std::clamp(alpha * c.a / 255.0, 0.0, 1.0);
    const Uint8 a8 = static_cast<Uint8>(std::lround(a * 255));
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer_, a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, a8);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    const SDL_Rect src{srcX, srcY, srcW, srcH};
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, a8);
    // Only an opaque piece at full opacity may overwrite what is below it: at alpha 0.5, a8 is 128
    // and even an opaque picture must blend.
    SDL_SetTextureBlendMode(tex, opaque && a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    return true;
}

void StageRenderer::drawText(const Text& t, const Affine& m, double alpha) {
    const double lh = fonts_.lineHeight(t.fontSize(), t.bold());
    for (size_t i = 0; i < t.lines().size(); ++i) {
        TextLine* line = textLine(t.lines()[i], t.fontSize(), t.bold());
        if (!line->texture) continue;
        double x = 0;
        if (t.align() == TextAlign::Center) x = (t.width - line->width) / 2;
        else if (t.align() == TextAlign::Right) x = t.width - line->width;
        const double y = lh * static_cast<double>(i);
        if (!copyBox(line->texture, m, x, y, x + line->width, y + line->height, 0, 0, line->width, line->height,
                     t.color, alpha, false))
            quad(line->texture, m, x, y, x + line->width, y + line->height, 0, 0, 1, 1, t.color, alpha);
    }
}

void StageRenderer::fillPolygon(const std::vector<Point>& local, const Affine& m, Color c, double alpha) {
    if (local.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(local.size());
    for (const auto& p : local) v.push_back(vertex(m, p.x, p.y, 0, 0, c, alpha));
    std::vector<int> idx;
    // Every triangle starts at point 0, which fits convex outlines only. Four points give (0, 1,
    // 2) and (0, 2, 3); a rounded box of 36 points gives 34 triangles.
    for (size_t i = 1; i + 1 < local.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)}); // convex fan
    blendedGeometry(renderer_, nullptr);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// Fills the band between two outlines with two triangles per side. Points are paired by index, so
// both outlines need the same count and the same starting corner; the rounded ones have 36 points
// at any radius, even 0.
void StageRenderer::fillRing(const std::vector<Point>& outer, const std::vector<Point>& inner, const Affine& m,
                             Color c, double alpha) {
    const size_t n = outer.size();
    if (n < 3 || inner.size() != n) return;
    std::vector<SDL_Vertex> v;
    for (const auto& p : outer) v.push_back(vertex(m, p.x, p.y, 0, 0, c, alpha));
    for (const auto& p : inner) v.push_back(vertex(m, p.x, p.y, 0, 0, c, alpha));
    std::vector<int> idx;
    for (size_t i = 0; i < n; ++i) {
        // Inner points follow the n outer ones, and the remainder closes the ring: with n 4, side
        // 3 gives a 3, b 0, ai 7 and bi 4.
        int a = int(i), b = int((i + 1) % n), ai = int(i + n), bi = int((i + 1) % n + n);
        idx.insert(idx.end(), {a, b, bi, a, bi, ai});
    }
    blendedGeometry(renderer_, nullptr);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void StageRenderer::drawRect(const Rect& r, const Affine& m, double alpha) {
    const double w = r.width, h = r.height;
    if (r.fill.a > 0 && !copyBox(nullptr, m, 0, 0, w, h, 0, 0, 0, 0, r.fill, alpha, false))
        quad(nullptr, m, 0, 0, w, h, 0, 0, 0, 0, r.fill, alpha);
    // Drawn after the fill, because the inner half of the stroke lies over it: a width of 4
    // reaches 2 inside the edge and 2 outside.
    if (r.strokeWidth > 0 && r.stroke.a > 0) {
        const StrokeBand band = outlines::rectStroke(r);
        fillRing(band.outer, band.inner, m, r.stroke, alpha);
    }
}

void StageRenderer::drawRoundedRect(const RoundedRect& r, const Affine& m, double alpha) {
    if (r.fill.a > 0) fillPolygon(outlines::rounded(0, 0, r.width, r.height, r.cornerRadius), m, r.fill, alpha);
    if (r.strokeWidth > 0 && r.stroke.a > 0) {
        const StrokeBand band = outlines::roundedStroke(r);
        fillRing(band.outer, band.inner, m, r.stroke, alpha);
    }
}

// A line going 100 to the right with a width of 4 becomes a quad from y -2 to y 2.
void StageRenderer::drawLine(const Line& l, const Affine& m, double alpha) {
    if (const auto corners = outlines::line(l); !corners.empty()) fillPolygon(corners, m, l.color, alpha);
}

} // namespace engine
