// Turned pictures drawn straight into a software renderer's surface must come out pixel for pixel as the
// renderer's own triangles: the same picture, turned, scaled, tinted, faded and clipped, drawn both ways
// over the same speckled ground into 32-bit surfaces with and without alpha, compared byte for byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/backend/common/SurfaceTriangles.h"

using namespace engine;

namespace {

// One way of turning the picture. cells() multiplies both cosine and sine by scale, so a negative
// scale equals a further half turn: 160 degrees at -1 lands where 340 degrees at 1 would. The
// colour goes to every vertex, where its alpha fades the picture.
struct TurnCase {
    const char* what;
    double degrees, scale;
    SDL_Color color;
    bool clip;
};

// A pseudo-random but fixed pattern, so every pixel differs from its neighbours.
uint32_t speckle(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps without error, so the same x, y and seed give the same value on
    // every run.
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return h;
}

// The size is no multiple of 16, so cells() also has to make narrower cells at the edges: 13
// texels wide at the right and 15 high at the bottom. The caller frees the surface.
SDL_Surface* picture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 61, 47, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t h = speckle(x, y, 7);
            const uint32_t alphas[4] = {0, 255, 128, h >> 24}; // see-through, solid, half and anything
            // The opacity changes in blocks of 8 x 8 texels: texel (20, 9) lies in block 2 + 1 = 3
            // and takes the top byte of its own hash.
            row[x] = (alphas[(x / 8 + y / 8) % 4] << 24) | (h & 0xffffff);
        }
    }
    return s;
}

// The seed is fixed, so two surfaces of equal size start out identical and a later difference
// comes from the drawing.
void speckleGround(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = speckle(x, y, 99) | 0xff000000u;
    }
}

// The picture as cells of 16 texels, as the stage renderer sends a turned picture.
void cells(const TurnCase& c, int w, int h, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    const double rad = c.degrees * M_PI / 180, cs = std::cos(rad) * c.scale, sn = std::sin(rad) * c.scale;
    auto at = [&](int x, int y) {
        SDL_Vertex out;
        const double dx = x - w / 2.0, dy = y - h / 2.0;
        // Turns the texel about the picture's centre and puts that centre at (100.3, 80.6). The
        // fractions keep the vertices off whole pixels, where rounding decides which pixels belong
        // to a triangle.
        out.position = {float(100.3 + dx * cs - dy * sn), float(80.6 + dx * sn + dy * cs)};
        out.color = c.color;
        out.tex_coord = {float(double(x) / w), float(double(y) / h)};
        return out;
    };
    for (int y = 0; y < h; y += 16) {
        for (int x = 0; x < w; x += 16) {
            // first has to be read before the insert, since the indices count from the cell's own
            // first corner. A 61 x 47 picture gives 4 x 3 cells, hence 48 vertices and 72 indices.
            const int x1 = std::min(w, x + 16), y1 = std::min(h, y + 16), first = int(v.size());
            v.insert(v.end(), {at(x, y), at(x1, y), at(x1, y1), at(x, y1)});
            idx.insert(idx.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
}

class SurfaceTrianglesTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SurfaceTrianglesTest, SamePixelsAsTheRenderer) {
    const TurnCase& c = GetParam();
    SDL_Surface* pic = picture();
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, format);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, format);
        speckleGround(theirs);
        speckleGround(ours);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(theirs);
        ASSERT_NE(r, nullptr);
        SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pic->w, pic->h);
        SDL_UpdateTexture(tex, nullptr, pic->pixels, pic->pitch);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        cells(c, pic->w, pic->h, v, idx);
        // Covers x 70 to 130 and y 50 to 92. The clipped case draws at twice the size, so its
        // picture reaches past this box.
        const SDL_Rect clip{70, 50, 61, 43};
        if (c.clip) SDL_RenderSetClipRect(r, &clip);
        SDL_RenderGeometry(r, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
        // SDL may queue the geometry. Without the flush the surface could still hold bare ground
        // when it is compared.
        SDL_RenderFlush(r);
        const PixelsView view{static_cast<const uint32_t*>(pic->pixels), pic->pitch, pic->w, pic->h};
        ASSERT_TRUE(drawTrianglesInto(*ours, c.clip ? &clip : nullptr, view, v.data(), idx.data(), int(idx.size())))
            << c.what;
        // Counts differing rows, not pixels. Only the 200 * 4 bytes of real pixels are compared,
        // so padding at the end of a row does not matter.
        int differ = 0;
        for (int y = 0; y < ours->h; ++y)
            differ += std::memcmp(static_cast<uint8_t*>(ours->pixels) + y * ours->pitch,
                                  static_cast<uint8_t*>(theirs->pixels) + y * theirs->pitch, size_t(ours->w) * 4) != 0;
        EXPECT_EQ(differ, 0) << c.what << " in " << SDL_GetPixelFormatName(format) << ": rows differ";
        SDL_DestroyTexture(tex);
        // The renderer draws into theirs, so it has to go before that surface is freed.
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
    SDL_FreeSurface(pic);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceTrianglesTest,
    ::testing::Values(TurnCase{"turned", 37, 1, {255, 255, 255, 255}, false},
                      TurnCase{"turned back, enlarged", -123.4, 1.35, {255, 255, 255, 255}, false},
                      TurnCase{"tinted", 200.5, 0.83, {255, 175, 175, 255}, false},
                      TurnCase{"faded", 311, 0.5, {255, 255, 255, 90}, false},
                      TurnCase{"tinted and faded", 12.25, 1.13, {20, 217, 0, 170}, false},
                      TurnCase{"clipped", 71, 2, {255, 55, 55, 255}, true},
                      TurnCase{"mirrored", 160, -1, {255, 255, 255, 255}, false}));

// What the renderer would draw another way is left to it.
TEST(SurfaceTrianglesRefusal, BoxesAndOtherFormatsGoToTheRenderer) {
    SDL_Surface* pic = picture();
    const PixelsView view{static_cast<const uint32_t*>(pic->pixels), pic->pitch, pic->w, pic->h};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // At 0 degrees the sine is 0 and the cells are upright boxes, which drawTrianglesInto must
    // refuse.
    cells(TurnCase{"box", 0, 1, {255, 255, 255, 255}, false}, pic->w, pic->h, v, idx);
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(drawTrianglesInto(*argb, nullptr, view, v.data(), idx.data(), int(idx.size())));
    // cells() appends, so without clearing, the upright boxes would still be in the lists.
    v.clear(), idx.clear();
    cells(TurnCase{"turned", 30, 1, {255, 255, 255, 255}, false}, pic->w, pic->h, v, idx);
    SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(drawTrianglesInto(*abgr, nullptr, view, v.data(), idx.data(), int(idx.size())));
    // The same turned cells that were refused for ABGR are accepted for ARGB, so the format alone
    // caused that refusal.
    EXPECT_TRUE(drawTrianglesInto(*argb, nullptr, view, v.data(), idx.data(), int(idx.size())));
    SDL_FreeSurface(abgr);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(pic);
}

} // namespace
