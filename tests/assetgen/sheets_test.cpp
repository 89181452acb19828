#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "game/toolkit/sheetVocabulary.h"
#include "tests/assetgen/TempDir.h"
#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/sheets/SheetBuilder.h"

using namespace assetgen;
using tamsel::toolkit::SheetDef;

namespace {

// Sheets are built once per test program: building them is the slow part.
const BuiltSheet& built(const std::string& module) {
    static std::map<std::string, BuiltSheet> cache;
    auto it = cache.find(module);
    if (it == cache.end()) {
        std::string error;
        auto b = buildSheet(*tamsel::toolkit::findSheet(module), error);
        if (!b) throw std::runtime_error(error);
        it = cache.emplace(module, std::move(*b)).first;
    }
    return it->second;
}

const PackedFrame& frame(const std::string& module, const std::string& name) {
    for (const auto& f : built(module).frames)
        if (f.name == name) return f;
    throw std::runtime_error("no frame " + name);
}

// Box of the drawn pixels of a frame, in the coordinates of its whole (logical) picture.
Box drawnBox(const std::string& module, const std::string& name) {
    const PackedFrame& f = frame(module, name);
    const Canvas& img = built(module).image;
    Box b{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (img.get(f.x + x, f.y + y).a > 0.02f) {
                b.x0 = std::min(b.x0, x + f.sourceX);
                b.y0 = std::min(b.y0, y + f.sourceY);
                b.x1 = std::max(b.x1, x + f.sourceX + 1);
                b.y1 = std::max(b.y1, y + f.sourceY + 1);
            }
    return b;
}

class EverySheet : public testing::TestWithParam<std::string> {};

TEST_P(EverySheet, FramesArePackedInsideTheSheetWithoutOverlapAndKeepTheirPictureSize) {
    const SheetDef& vocab = *tamsel::toolkit::findSheet(GetParam());
    const BuiltSheet& b = built(vocab.module);
    ASSERT_EQ(b.image.width(), vocab.packedWidth);
    ASSERT_EQ(b.image.height(), vocab.packedHeight);
    ASSERT_EQ(b.frames.size(), vocab.frames.size());
    for (size_t i = 0; i < b.frames.size(); ++i) {
        const PackedFrame& f = b.frames[i];
        const auto& s = vocab.frames[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.name, s.name);
        EXPECT_GE(f.x, 0);
        EXPECT_GE(f.y, 0);
        EXPECT_LE(f.x + f.width, vocab.packedWidth);
        EXPECT_LE(f.y + f.height, vocab.packedHeight);
        EXPECT_EQ(f.trimmed, s.trimmed);
        if (s.trimmed) {
            EXPECT_EQ(f.sourceWidth, s.width);
            EXPECT_EQ(f.sourceHeight, s.height);
            EXPECT_GE(f.sourceX, 0);
            EXPECT_GE(f.sourceY, 0);
            EXPECT_LE(f.sourceX + f.width, s.width);
            EXPECT_LE(f.sourceY + f.height, s.height);
        } else {
            EXPECT_EQ(f.width, s.width);
            EXPECT_EQ(f.height, s.height);
        }
        for (size_t j = 0; j < i; ++j) {
            const PackedFrame& g = b.frames[j];
            bool apart = f.x + f.width <= g.x || g.x + g.width <= f.x || f.y + f.height <= g.y || g.y + g.height <= f.y;
            EXPECT_TRUE(apart) << "overlaps " << g.name;
        }
    }
}

TEST_P(EverySheet, WrittenDataMatchesThePackedImage) {
    const SheetDef& vocab = *tamsel::toolkit::findSheet(GetParam());
    TempDir dir;
    std::string error;
    ASSERT_TRUE(writeSheet(vocab, dir.path, error)) << error;
    auto png = loadImage(dir.path / vocab.imageFile);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), vocab.packedWidth);
    EXPECT_EQ(png->height(), vocab.packedHeight);
    std::ifstream in(sheetDataPath(dir.path, vocab));
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["width"], vocab.packedWidth);
    EXPECT_EQ(j["height"], vocab.packedHeight);
    ASSERT_EQ(j["frames"].size(), vocab.frames.size());
    for (size_t i = 0; i < vocab.frames.size(); ++i) {
        const auto& f = j["frames"][i];
        EXPECT_EQ(f["name"], vocab.frames[i].name);
        // The four source fields come all together, and only for trimmed frames.
        for (const char* k : {"sourceX", "sourceY", "sourceWidth", "sourceHeight"})
            EXPECT_EQ(f.contains(k), vocab.frames[i].trimmed) << vocab.frames[i].name << " " << k;
    }
}

std::vector<std::string> moduleNames() {
    std::vector<std::string> v;
    for (const auto& s : tamsel::toolkit::allSheets()) v.push_back(s.module);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Sheets, EverySheet, testing::ValuesIn(moduleNames()), [](const auto& info) {
    std::string n = info.param;
    for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The shooting sequences place frames by their picture centre and expect the visible pixels at fixed
// offsets from it; a piece drawn elsewhere would show the shot, spark or aim in the wrong place.
struct Placement {
    const char* module;
    const char* frame;
    float cx, cy;   // expected centre of the drawn pixels in the whole picture
    float tolerance;
    int maxW, maxH; // drawn size limit
};

TEST(ShootingFrames, VisiblePixelsSitWhereTheSequencesExpectThem) {
    const Placement cases[] = {
        {"Hotel.HotelShooting", "BulletHole", 640, 220, 1.5f, 26, 22},
        {"shootingRange.shootingRangeTraining", "BulletHole", 640, 220, 1.5f, 26, 22},
        {"Hotel.HotelShooting", "Target", 304, 293, 2, 100, 100},
        {"Warehouse.shootWally", "Target", 304, 293, 2, 100, 100},
        {"Hotel.HotelShooting", "SparkGunShot_00000", 320, 290, 8, 140, 140},
        {"Hotel.HotelShooting", "MuzzleFlare", 320, 180, 4, 130, 130},
        {"shootingRange.shootingRangeTraining", "TargetUp", 663, 347, 4, 130, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + c.frame);
        Box b = drawnBox(c.module, c.frame);
        EXPECT_NEAR((b.x0 + b.x1) / 2.0, c.cx, c.tolerance);
        EXPECT_NEAR((b.y0 + b.y1) / 2.0, c.cy, c.tolerance);
        EXPECT_LE(b.width(), c.maxW);
        EXPECT_LE(b.height(), c.maxH);
    }
}

TEST(ShootingFrames, BulletHoleIsASmallHoleInAFullScreenPicture) {
    const PackedFrame& f = frame("Hotel.HotelShooting", "BulletHole");
    EXPECT_EQ(f.sourceWidth, 1280);
    EXPECT_EQ(f.sourceHeight, 720);
    Box b = drawnBox("Hotel.HotelShooting", "BulletHole");
    EXPECT_NEAR(b.width(), 24, 2);
    EXPECT_NEAR(b.height(), 20, 2);
}

// Sum of how colourful the drawn pixels are: lit gauge segments are coloured, unlit ones grey.
double colourfulness(const std::string& module, const std::string& name) {
    const PackedFrame& f = frame(module, name);
    const Canvas& img = built(module).image;
    double sum = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Rgba p = img.get(f.x + x, f.y + y);
            float mx = std::max({p.r, p.g, p.b}), mn = std::min({p.r, p.g, p.b});
            sum += (mx - mn) * p.a;
        }
    return sum;
}

TEST(AnimatedFrames, GaugeFillsAndButtonRingLightsStepByStep) {
    const std::pair<const char*, std::vector<std::string>> runs[] = {
        {"ScanSearch.WarehouseSearchScan",
         {"DifficultyRange_00001", "DifficultyRange_00004", "DifficultyRange_00008", "DifficultyRange_00012"}},
        {"PDAMooreData.PDAMaKay", {"A1ButtonOn_00000", "A1ButtonOn_00008", "A1ButtonOn_00016", "A1ButtonOn_00024"}},
        {"ScanSearch.WarehouseSearchScan", {"BaseCircle_00000", "BaseCircle_00005", "BaseCircle_00009"}},
    };
    for (const auto& [module, names] : runs)
        for (size_t i = 1; i < names.size(); ++i)
            EXPECT_GT(colourfulness(module, names[i]), colourfulness(module, names[i - 1])) << names[i];
}

TEST(AnimatedFrames, SparkFramesDifferFromOneToTheNext) {
    for (int k = 1; k <= 6; ++k) {
        char a[32], b[32];
        std::snprintf(a, sizeof a, "SparkGunShot_%05d", k - 1);
        std::snprintf(b, sizeof b, "SparkGunShot_%05d", k);
        Box ba = drawnBox("Hotel.HotelShooting", a), bb = drawnBox("Hotel.HotelShooting", b);
        EXPECT_NE(std::make_tuple(ba.x0, ba.y0, ba.x1, ba.y1), std::make_tuple(bb.x0, bb.y0, bb.x1, bb.y1)) << b;
    }
}


// The size of a frame's whole picture: untrimmed frames are their picture.
int fullWidth(const PackedFrame& f) { return f.trimmed ? f.sourceWidth : f.width; }
int fullHeight(const PackedFrame& f) { return f.trimmed ? f.sourceHeight : f.height; }

// The pixel of a frame at (x, y) of its whole picture; transparent outside the trimmed part.
Rgba pixelAt(const std::string& module, const std::string& name, int x, int y) {
    const PackedFrame& f = frame(module, name);
    int px = x - f.sourceX, py = y - f.sourceY;
    if (px < 0 || py < 0 || px >= f.width || py >= f.height) return Rgba{};
    return built(module).image.get(f.x + px, f.y + py);
}

// The bottom buttons are centred at y 680 on a 720-high stage under the screen's frame: what is painted must
// end above y 702 or its lower edge is cut off, and must still be a button, not a sliver.
TEST(CaseButtons, BottomButtonsShowWholeAboveTheStagesLowerEdge) {
    const std::pair<const char*, const char*> buttons[] = {
        {"PDAMooreData.PDAMaKay", "Evidence"}, {"PDAMooreData.PDAMaKay", "EvidenceNew"},
        {"PDAMooreData.PDAMaKay", "StopWorking"}, {"evidenceUI.CaseBurningMacK", "EXIT"},
        {"evidenceUI.CaseKyler", "Unlock"}};
    for (const auto& [module, name] : buttons) {
        SCOPED_TRACE(name);
        const PackedFrame& f = frame(module, name);
        Box b = drawnBox(module, name);
        double stageBottom = 680 - fullHeight(f) / 2.0 + b.y1;
        EXPECT_LE(stageBottom, 702);
        EXPECT_GE(b.height(), 40);
        EXPECT_GE(b.width(), fullWidth(f) - 8);
    }
}

// The red badge of the new-evidence button and the white letters of its word never meet.
TEST(CaseButtons, NewBadgeSitsClearOfTheWord) {
    const char* module = "PDAMooreData.PDAMaKay";
    const PackedFrame& f = frame(module, "EvidenceNew");
    Box red{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < fullHeight(f); ++y)
        for (int x = 0; x < fullWidth(f); ++x) {
            Rgba p = pixelAt(module, "EvidenceNew", x, y);
            if (p.a > 0.9f && p.r > 0.7f && p.g < 0.4f && p.b < 0.4f) {
                red.x0 = std::min(red.x0, x), red.x1 = std::max(red.x1, x + 1);
                red.y0 = std::min(red.y0, y), red.y1 = std::max(red.y1, y + 1);
            }
        }
    ASSERT_FALSE(red.empty());
    int wordRight = -1;
    for (int y = 0; y < fullHeight(f); ++y)
        for (int x = 0; x < fullWidth(f); ++x) {
            bool inBadge = x >= red.x0 - 2 && x < red.x1 + 2 && y >= red.y0 - 2 && y < red.y1 + 2;
            Rgba p = pixelAt(module, "EvidenceNew", x, y);
            if (!inBadge && p.a > 0.9f && p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) wordRight = std::max(wordRight, x);
        }
    ASSERT_GE(wordRight, 0);
    EXPECT_LT(wordRight + 6, red.x0);
}

float brightness(Rgba p) { return (p.r + p.g + p.b) / 3 * p.a; }

// The review's backdrop lies from screen x 128; its page text rests centred at x 668 and 500 wide
// (backdrop x 290 to 790) from y 430, and the clock stands from screen x 900 at the top.
TEST(EvidenceBackdrop, TextBoxHoldsThePageTextAndTheTitleBarStopsBeforeTheClock) {
    for (const char* module : {"evidenceUI.CaseBurningMacK", "evidenceUI.CaseKyler"}) {
        SCOPED_TRACE(module);
        auto at = [&](int x, int y) { return pixelAt(module, "EvidenceScreen", x, y); };
        for (int y : {450, 500, 530}) {
            int left = -1, right = -1;
            for (int x = 150; x < 900; ++x) {
                float here = brightness(at(x, y)), before = brightness(at(x - 6, y));
                if (here > before + 0.03f) (x < 540 ? left : right) = x;
            }
            EXPECT_GE(left, 260) << "y " << y;
            EXPECT_LE(left, 290 - 6) << "y " << y;
            EXPECT_GE(right, 790 + 6) << "y " << y;
            EXPECT_LE(right, 820) << "y " << y;
        }
        // Under the clock only the plain backdrop shows: no line, no bar edge.
        int lit = 0;
        for (int y = 20; y < 70; ++y)
            for (int x = 900 - 128; x < 1150 - 128; ++x) lit += at(x, y).b - at(x, y).r >= 0.3f;
        EXPECT_EQ(lit, 0);
    }
}

} // namespace
