// Keeping to a phone's frame budget: frames on fixed deadlines (a late frame neither pushes the later ones
// back nor brings a burst), frame figures in fixed bins that agree with exact percentiles, and pictures
// drawn without their see-through cells showing exactly what the whole picture shows, turned or not.
#include <SDL.h>
#include <SDL_image.h>

#include "EngineFixture.h"
#include "engine/backend/common/Coverage.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"

using namespace engine;

namespace {

struct PacerCase {
    const char* what;
    std::vector<int64_t> ranAt; // when each frame ran
    int64_t wantDue;            // the next deadline after them
    int64_t wantMissed;
};

class PacerTest : public ::testing::TestWithParam<PacerCase> {};

TEST_P(PacerTest, NextDeadline) {
    FramePacer pacer(15);
    for (int64_t t : GetParam().ranAt) {
        ASSERT_TRUE(pacer.isDue(t)) << GetParam().what << " at " << t;
        pacer.frameRan(t);
    }
    EXPECT_EQ(pacer.dueMs(), GetParam().wantDue) << GetParam().what;
    EXPECT_EQ(pacer.missed(), GetParam().wantMissed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PacerTest,
    ::testing::Values(PacerCase{"on time", {0, 66, 133, 200}, 266, 0},
                      // 40 ms late: the next still at its own deadline, not 66.7 ms after the late one
                      PacerCase{"late within a frame", {0, 106}, 133, 0},
                      // past the next deadline: that one is dropped, the one after kept; no burst
                      PacerCase{"late past the next deadline", {0, 150}, 200, 1},
                      PacerCase{"late by several", {0, 66, 400}, 466, 4},
                      PacerCase{"on the next deadline exactly", {0, 133}, 200, 1}));

TEST(TimeHistogramTest, AgreesWithTheExactPercentileWithinABinAndKeepsTheMaximum) {
    std::vector<std::vector<double>> tables = {
        {}, {5}, {3, 1, 2}, {0.01, 0.02, 0.03, 16.4, 70.2}, {250, 1, 2, 3}, {}};
    for (int i = 0; i < 20000; ++i) tables.back().push_back(double((i * 7919) % 1000) / 13.0); // 0..77 ms
    for (const auto& values : tables) {
        TimeHistogram h;
        for (double v : values) h.add(v);
        ASSERT_EQ(h.count(), values.size());
        EXPECT_EQ(h.max(), values.empty() ? 0 : *std::max_element(values.begin(), values.end()));
        for (double p : {0.0, 50.0, 99.0, 100.0}) {
            const double exact = percentile(values, p);
            EXPECT_GE(h.percentile(p), exact) << p;
            EXPECT_LE(h.percentile(p), exact + TimeHistogram::kBinMs + 1e-9) << p;
        }
        h.clear();
        EXPECT_EQ(h.count(), 0u);
        EXPECT_EQ(h.percentile(99), 0);
    }
}

// 64 x 32 picture: left half solid red but for one clear pixel in its far corner, right half transparent
// except a half-transparent green 16 x 16 square at (48, 16) and one opaque blue pixel at (40, 4).
SDL_Surface* testPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    SDL_Rect red{0, 0, 32, 32}, green{48, 16, 16, 16}, blue{40, 4, 1, 1};
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &green, SDL_MapRGBA(s->format, 0, 255, 0, 128));
    SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_Rect clear{31, 31, 1, 1};
    SDL_FillRect(s, &clear, 0);
    return s;
}

TEST(CoverageTest, CellsAndPiecesFollowThePixels) {
    SDL_Surface* s = testPicture();
    const Coverage c(*s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(c.known());
    ASSERT_EQ(c.columns(), 4);
    ASSERT_EQ(c.rows(), 2);
    using C = Coverage::Cell;
    const std::vector<C> want = {C::Solid, C::Solid, C::Mixed, C::Empty, C::Solid, C::Mixed, C::Empty, C::Mixed};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c.at(i % 4, i / 4), want[size_t(i)]) << i;

    // Runs of one kind per row; the empty cells are left out.
    auto pieces = c.pieces(0, 0, 64, 32, 100);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(std::vector<int>({pieces[0].x0, pieces[0].x1, pieces[0].solid}), std::vector<int>({0, 32, 1}));
    EXPECT_EQ(std::vector<int>({pieces[1].x0, pieces[1].x1, pieces[1].solid}), std::vector<int>({32, 48, 0}));
    EXPECT_EQ(std::vector<int>({pieces[3].x0, pieces[3].x1, pieces[3].solid}), std::vector<int>({16, 32, 0}));
    EXPECT_EQ(std::vector<int>({pieces[4].x0, pieces[4].y0, pieces[4].x1, pieces[4].y1}), std::vector<int>({48, 16, 64, 32}));
    // A rectangle inside the picture is cut at its own edges; runs are split at the length asked for.
    pieces = c.pieces(8, 4, 40, 8, 1);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(std::vector<int>({pieces[0].x0, pieces[0].y0, pieces[0].x1, pieces[0].y1}), std::vector<int>({8, 4, 16, 12}));
    EXPECT_EQ(std::vector<int>({pieces[2].x0, pieces[2].x1}), std::vector<int>({32, 48}));
    // Nothing known: the rectangle whole.
    EXPECT_EQ(Coverage().pieces(3, 4, 5, 6, 1).size(), 1u);
}

// The picture above drawn by the stage renderer over grey, unscaled and turned: the empty cells show the
// grey, the solid and mixed ones the picture, and no pixel inside the turned red half shows grey between
// its pieces.
class CoverageDrawTest : public enginetest::EngineTest {};

TEST_F(CoverageDrawTest, PiecesDrawWhatTheWholePictureDraws) {
    SDL_Surface* s = testPicture();
    std::filesystem::create_directories(resources / "Art");
    ASSERT_EQ(IMG_SavePNG(s, (resources / "Art" / "cells.png").c_str()), 0);
    SDL_FreeSurface(s);
    Graphics& g = eng->graphics();
    auto grey = g.newRect(0, 0, 1280, 720);
    grey->fill = Color{100, 100, 100, 255};
    eng->stage().sceneLayer().insert(grey);
    auto flat = g.newImage("Art/cells.png", 100, 100);
    auto turned = g.newImage("Art/cells.png", 400, 100);
    ASSERT_TRUE(flat && turned);
    turned->xScale = turned->yScale = 4;
    turned->rotation = 37;
    eng->stage().sceneLayer().insert(flat);
    eng->stage().sceneLayer().insert(turned);
    const auto shot = (root / "cells.png").string();
    ASSERT_TRUE(eng->screenshot(shot));
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* pic = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    auto at = [&](double x, double y) {
        Uint8 r, gr, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(pic->pixels)[int(y) * (pic->pitch / 4) + int(x)], pic->format, &r, &gr, &b, &a);
        return std::vector<int>{r, gr, b};
    };
    const std::vector<int> red{255, 0, 0}, greyPx{100, 100, 100};
    EXPECT_EQ(at(110, 110), red);
    EXPECT_EQ(at(140, 104), std::vector<int>({0, 0, 255})); // the lone pixel of a mixed cell
    EXPECT_EQ(at(141, 104), greyPx);
    EXPECT_EQ(at(155, 105), greyPx);                         // an empty cell
    const auto half = at(155, 125);                          // half green over grey
    EXPECT_NEAR(half[0], 50, 3);
    EXPECT_NEAR(half[1], 178, 3);
    // Turned: every pixel well inside the red half (16 of 32 from its edges) is red.
    const double rad = 37 * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
    const auto box = turned->stageBounds(); // centred on the turned picture
    const double ox = box.x + box.width / 2, oy = box.y + box.height / 2;
    int notRed = 0;
    for (int y = int(box.y); y < int(box.y + box.height); ++y) {
        for (int x = int(box.x); x < int(box.x + box.width); ++x) {
            const double dx = x + 0.5 - ox, dy = y + 0.5 - oy;
            const double u = dx * cs + dy * sn, v = -dx * sn + dy * cs; // back into the picture, times 4
            if (u >= -112 && u <= -16 && v >= -48 && v <= 48) notRed += at(x, y) != red;
        }
    }
    EXPECT_EQ(notRed, 0);
    SDL_FreeSurface(pic);
}

} // namespace
