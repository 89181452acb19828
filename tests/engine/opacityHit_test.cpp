// The opt-in hit test by drawn pixels: two pictures with the same box, each opaque on its own part, take
// touches only there; left off, the whole box takes them. Trimmed frames, scale and rotation are honoured.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "EngineFixture.h"

using namespace engine;

namespace {

// A 40x40 picture: the left half opaque, the right half transparent, with one half-transparent column.
void writeHalfPng(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect left{0, 0, 20, 40};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 200, 10, 10, 255));
    SDL_Rect faint{20, 0, 1, 40};
    SDL_FillRect(s, &faint, SDL_MapRGBA(s->format, 200, 10, 10, 40));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

class OpacityHitTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeHalfPng(resources / "Art" / "half.png");
    }
    // The picture as a file image at (100, 100), touchable.
    ImagePtr image(bool byOpacity, int above = 0) {
        auto img = eng->graphics().newImage("Art/half.png", 100, 100);
        if (byOpacity) img->hitByOpacity(above);
        img->setTouchListener([](const TouchEvent&) { return true; });
        eng->stage().sceneLayer().insert(img);
        return img;
    }
};

TEST_F(OpacityHitTest, OnlyDrawnPixelsTakeTouchesWhenAskedFor) {
    struct Case {
        const char* what;
        bool byOpacity;
        int above;
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        {"box test, opaque part", false, 0, 105, 110, true},
        {"box test, transparent part", false, 0, 135, 110, true},
        {"opacity test, opaque part", true, 0, 105, 110, true},
        {"opacity test, transparent part", true, 0, 135, 110, false},
        {"opacity test, outside the box", true, 0, 95, 110, false},
        {"faint column above a low threshold", true, 20, 120.5, 110, true},
        {"faint column below a higher threshold", true, 100, 120.5, 110, false},
    };
    for (const auto& c : cases) {
        auto img = image(c.byOpacity, c.above);
        EXPECT_EQ(img->hitTest(c.x, c.y), c.hit) << c.what;
        img->removeSelf();
    }
}

TEST_F(OpacityHitTest, TransformsAndTrimmedFramesMapToTheRightPixel) {
    // A sheet whose one frame is the whole picture kept at (10, 0) inside a 60x40 source box (trimmed).
    SheetRecord rec;
    FrameRect f;
    f.x = 0, f.y = 0, f.width = 40, f.height = 40;
    f.trimmed = true, f.sourceX = 10, f.sourceY = 0, f.sourceWidth = 60, f.sourceHeight = 40;
    rec.frames.push_back(f);
    auto sheet = eng->graphics().newImageSheet("Art/half.png", rec);
    auto img = eng->graphics().newSheetImage(sheet, 1, 300, 300); // centred: the box spans x 270..330
    img->hitByOpacity(0);
    eng->stage().sceneLayer().insert(img);
    EXPECT_FALSE(img->hitTest(275, 300)) << "the trimmed margin is transparent";
    EXPECT_TRUE(img->hitTest(285, 300)) << "the kept left half";
    EXPECT_FALSE(img->hitTest(305, 300)) << "the kept right half is transparent";

    img->rotation = 180; // the opaque half now lies right of the centre
    EXPECT_FALSE(img->hitTest(285, 300));
    EXPECT_TRUE(img->hitTest(315, 300));
    img->rotation = 0;
    img->xScale = img->yScale = 0.1;
    EXPECT_TRUE(img->hitTest(299, 300)) << "scaled down, the opaque half is a few pixels wide";
    EXPECT_FALSE(img->hitTest(285, 300)) << "outside the scaled box";

    auto sprite = eng->graphics().newSprite(sheet, {SpriteSequence{.name = "still", .frames = {1}}}, 500, 300);
    sprite->hitByOpacity(0);
    EXPECT_TRUE(sprite->hitTest(485, 300));
    EXPECT_FALSE(sprite->hitTest(505, 300));
}

TEST_F(OpacityHitTest, OverlappingPicturesEachTakeTheirOwnPart) {
    auto under = image(true);
    auto over = image(true);
    over->rotation = 180; // same box, its opaque half on the right
    over->x = 140, over->y = 140; // rotation is about the top-left anchor: move it back over the same box
    std::string got;
    under->setTouchListener([&](const TouchEvent& e) { if (e.phase == TouchPhase::Began) got += "under;"; return true; });
    over->setTouchListener([&](const TouchEvent& e) { if (e.phase == TouchPhase::Began) got += "over;"; return true; });
    eng->touchBegan(105, 110);
    eng->touchEnded(105, 110);
    eng->touchBegan(135, 110);
    eng->touchEnded(135, 110);
    EXPECT_EQ(got, "under;over;");
    auto missing = eng->graphics().newImage("Art/none.png", 100, 100);
    missing->hitByOpacity(0);
    missing->width = missing->height = 40;
    EXPECT_FALSE(missing->hitTest(105, 110)) << "a missing picture has no drawn pixels";
}

} // namespace
