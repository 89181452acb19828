/*
 * Fills textured triangles with integer arithmetic. drawTrianglesInto() checks the whole batch
 * before touching a pixel, then rounds the vertices to Corners and passes each triangle to
 * triangle(). That walks the clipped bounding box, tests every pixel centre against the three
 * edges and carries the texel position along the row; blend() mixes the pixels that cannot be
 * skipped or copied outright.
 */
#include "engine/backend/common/SurfaceTriangles.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Corners as the software renderer keeps them: whole pixels doubled (its half-pixel grid), texels whole.
struct Corner {
    int x, y; // doubled pixels
    int u, v; // texels
};

struct Tint {
    uint32_t r, g, b, a;
};

// Twice the signed area of the triangle a, b, c. Its sign tells the side of the edge the point is
// on; with y growing downward, a positive area means the corners run clockwise on screen.
int cross(const Corner& a, const Corner& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// A centre lying exactly on an edge counts as inside only when that edge is a top or left one. Two
// triangles sharing an edge therefore don't both paint it, which would show as a seam in a
// half-transparent picture.
bool topLeft(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Fractions are cut off, not rounded: x 10.7 becomes pixel 10, kept as 20, and u 0.5 of a picture
// 64 wide becomes texel 32.
Corner corner(const SDL_Vertex& v, const PixelsView& picture) {
    return {static_cast<int>(v.position.x) << 1, static_cast<int>(v.position.y) << 1,
            static_cast<int>(v.tex_coord.x * static_cast<float>(picture.width)),
            static_cast<int>(v.tex_coord.y * static_cast<float>(picture.height))};
}

// One pixel of the picture tinted and blended over the target's, in the renderer's own integer steps.
inline uint32_t blend(uint32_t src, uint32_t dst, const Tint& t, bool modulateColor, bool modulateAlpha,
                      bool targetAlpha) {
    uint32_t sa = src >> 24, sr = (src >> 16) & 0xff, sg = (src >> 8) & 0xff, sb = src & 0xff;
    const uint32_t da = targetAlpha ? dst >> 24 : 0xff, dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
    if (modulateColor) sr = sr * t.r / 255, sg = sg * t.g / 255, sb = sb * t.b / 255;
    if (modulateAlpha) sa = sa * t.a / 255;
    // The colour is multiplied by its alpha here, so the sums below only add the share of the
    // target that remains. Opaque white at tint alpha 128 gives 128, and over white 128 + 127 *
    // 255 / 255 = 255. Each division cuts off separately, so merging them would change the pixels.
    if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
    const uint32_t keep = 255 - sa;
    const uint32_t r = sr + keep * dr / 255, g = sg + keep * dg / 255, b = sb + keep * db / 255;
    const uint32_t a = sa + keep * da / 255;
    return (targetAlpha ? a << 24 : 0u) | r << 16 | g << 8 | b;
}

struct Target {
    uint8_t* pixels;
    int pitch;
    SDL_Rect bounds; // the surface within its clip
    bool alpha;
};

void triangle(const Target& target, const PixelsView& picture, Corner d0, Corner d1, Corner d2, Corner s[3],
              const Tint& tint) {
    int area = cross(d0, d1, d2.x, d2.y);
    // A triangle without area covers nothing, and area is a divisor further down.
    if (area == 0) return;
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    // The texel at the far edge is the last one inside.
    const int maxU = std::max({s[0].u, s[1].u, s[2].u}), maxV = std::max({s[0].v, s[1].v, s[2].v});
    // Coordinate 1.0 of a picture 64 wide gives texel 64, one past the last, and is pulled back to
    // 63. A triangle with no span in that direction is left alone, or texel 0 would turn into -1.
    const bool wide = maxU > std::min({s[0].u, s[1].u, s[2].u}), tall = maxV > std::min({s[0].v, s[1].v, s[2].v});
    for (int i = 0; i < 3; ++i) {
        if (wide && s[i].u == maxU) --s[i].u;
        if (tall && s[i].v == maxV) --s[i].v;
    }
    if (!SDL_IntersectRect(&box, &target.bounds, &box)) return;

    const bool clockwise = area > 0;
    area = std::abs(area);
    // How much each edge value changes from one pixel to the next, across and down; doubled
    // because a pixel is two units wide on this grid.
    int stepX0 = (d1.y - d2.y) << 1, stepX1 = (d2.y - d0.y) << 1, stepX2 = (d0.y - d1.y) << 1;
    int stepY0 = (d2.x - d1.x) << 1, stepY1 = (d0.x - d2.x) << 1, stepY2 = (d1.x - d0.x) << 1;
    // Centre of the box's first pixel: pixel 10 spans 20 to 22, so its centre is 21.
    const int px = (box.x << 1) + 1, py = (box.y << 1) + 1;
    int row0 = cross(d1, d2, px, py), row1 = cross(d2, d0, px, py), row2 = cross(d0, d1, px, py);
    // With the signs turned for the other winding, inside means not negative for both.
    if (!clockwise) {
        stepX0 = -stepX0, stepX1 = -stepX1, stepX2 = -stepX2, stepY0 = -stepY0, stepY1 = -stepY1, stepY2 = -stepY2;
        row0 = -row0, row1 = -row1, row2 = -row2;
    }
    // The -1 makes a value of exactly 0 fail on edges that don't own their centres.
    const int bias0 = topLeft(d1, d2, clockwise) ? 0 : -1, bias1 = topLeft(d2, d0, clockwise) ? 0 : -1;
    const int bias2 = topLeft(d0, d1, clockwise) ? 0 : -1;
    // The three edge values add up to area, so the third weight drops out: u = s[2].u + (w0 * du0
    // + w1 * du1) / area.
    const int64_t du0 = s[0].u - s[2].u, du1 = s[1].u - s[2].u, dv0 = s[0].v - s[2].v, dv1 = s[1].v - s[2].v;
    const int64_t baseU = int64_t(s[2].u) * area, baseV = int64_t(s[2].v) * area;
    // Texel numerators grow by a fixed step along a row: kept as quotient and remainder of the area.
    const int64_t stepU = stepX0 * du0 + stepX1 * du1, stepV = stepX0 * dv0 + stepX1 * dv1;
    // Rounded down, also for negative steps, so the remainder stays within 0 to area - 1: a step
    // of -5 with area 4 gives quotient -2 and remainder 3.
    const int64_t stepUq = stepU >= 0 ? stepU / area : -((-stepU + area - 1) / area), stepUr = stepU - stepUq * area;
    const int64_t stepVq = stepV >= 0 ? stepV / area : -((-stepV + area - 1) / area), stepVr = stepV - stepVq * area;
    const bool modulateColor = tint.r != 255 || tint.g != 255 || tint.b != 255, modulateAlpha = tint.a != 255;
    const auto* texels = reinterpret_cast<const uint8_t*>(picture.pixels);
    uint8_t* rowPtr = target.pixels + size_t(box.y) * size_t(target.pitch) + size_t(box.x) * 4;
    for (int y = 0; y < box.h; ++y, rowPtr += target.pitch, row0 += stepY0, row1 += stepY1, row2 += stepY2) {
        int w0 = row0, w1 = row1, w2 = row2;
        auto* out = reinterpret_cast<uint32_t*>(rowPtr);
        bool inside = false;
        int64_t u = 0, ur = 0, v = 0, vr = 0;
        for (int x = 0; x < box.w; ++x, w0 += stepX0, w1 += stepX1, w2 += stepX2) {
            if (w0 + bias0 < 0 || w1 + bias1 < 0 || w2 + bias2 < 0) {
                inside = false;
                continue;
            }
            if (!inside) {
                const int64_t nu = w0 * du0 + w1 * du1 + baseU, nv = w0 * dv0 + w1 * dv1 + baseV;
                u = nu / area, ur = nu % area, v = nv / area, vr = nv % area;
                inside = ur >= 0 && vr >= 0; // a negative numerator is cut toward zero: taken afresh
            } else {
                u += stepUq, ur += stepUr, v += stepVq, vr += stepVr;
                // Both remainders were below area, so their sum is below twice that and one carry
                // is enough.
                if (ur >= area) ur -= area, ++u;
                if (vr >= area) vr -= area, ++v;
            }
            const uint32_t src = *reinterpret_cast<const uint32_t*>(texels + size_t(v) * size_t(picture.pitch) + size_t(u) * 4);
            // The renderer's steps leave a see-through texel's pixel as it was and put a solid one as it is.
            if ((src >> 24) == 0) {
                if (!target.alpha) out[x] &= 0xffffffu; // its unused top byte is written as nothing
                continue;
            }
            if ((src >> 24) == 255 && !modulateColor && !modulateAlpha) out[x] = target.alpha ? src : src & 0xffffffu;
            else out[x] = blend(src, out[x], tint, modulateColor, modulateAlpha, target.alpha);
        }
    }
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Two corners on one line across or down: the renderer may take such triangles for a box and copy it.
bool hasStraightEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return a.position.x == b.position.x || a.position.y == b.position.y || b.position.x == c.position.x ||
           b.position.y == c.position.y || a.position.x == c.position.x || a.position.y == c.position.y;
}

} // namespace

bool drawTrianglesInto(SDL_Surface& target, const SDL_Rect* clip, const PixelsView& picture,
                       const SDL_Vertex* vertices, const int* indices, int count) {
    const Uint32 format = target.format->format;
    // Both formats keep red, green and blue in the same bits; they differ only in the top byte,
    // which Target::alpha accounts for.
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || !picture.pixels || count % 3 != 0)
        return false;
    // Every triangle is checked before the first is drawn: refusing halfway would let the caller's
    // renderer blend the earlier ones a second time.
    for (int i = 0; i < count; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        if (hasStraightEdge(a, b, c) || !sameColor(a.color, b.color) || !sameColor(b.color, c.color)) return false;
        for (const SDL_Vertex* v : {&a, &b, &c})
            if (v->tex_coord.x < 0 || v->tex_coord.y < 0 || v->tex_coord.x > 1 || v->tex_coord.y > 1) return false;
    }
    Target t{static_cast<uint8_t*>(target.pixels), target.pitch, {0, 0, target.w, target.h}, format == SDL_PIXELFORMAT_ARGB8888};
    // Nothing falls within the clip: that counts as drawn, so the renderer need not be asked.
    if (clip && !SDL_IntersectRect(clip, &t.bounds, &t.bounds)) return true;
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
    // Read again, because a surface that needs locking has valid pixels only once it is locked.
    t.pixels = static_cast<uint8_t*>(target.pixels);
    for (int i = 0; i < count; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        Corner s[3] = {corner(a, picture), corner(b, picture), corner(c, picture)};
        // The first corner's colour stands for the triangle, as the check above found all three
        // equal.
        const Tint tint{a.color.r, a.color.g, a.color.b, a.color.a};
        triangle(t, picture, s[0], s[1], s[2], s, tint);
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
}

} // namespace engine
