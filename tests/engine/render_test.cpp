// A small scene on the headless engine, touched and photographed: the picture must show every object
// where the display list puts it (sheet frames, a trimmed frame, tint, alpha, shapes, text).
#include <SDL.h>
#include <SDL_image.h>

#include "EngineFixture.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

// A 60 x 20 sheet: red, green and white squares of 20 x 20.
void writeSheetPng(const std::filesystem::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    const Uint32 colours[3] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
                               SDL_MapRGBA(s->format, 255, 255, 255, 255)};
    for (int i = 0; i < 3; ++i) {
        SDL_Rect r{i * 20, 0, 20, 20};
        SDL_FillRect(s, &r, colours[i]);
    }
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    Rgb at(int x, int y) const {
        Uint32 p = static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
        return {r, g, b};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult near(const Picture& pic, int x, int y, Rgb want, int tolerance = 40) {
    Rgb got = pic.at(x, y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.r << "," << got.g << ","
                                         << got.b << "; wanted " << want.r << "," << want.g << "," << want.b;
}

using RenderTest = enginetest::EngineTest;

TEST_F(RenderTest, ScreenshotShowsTheDisplayListAfterATouch) {
    writeSheetPng(resources / "Art" / "sheet.png");
    SheetRecord rec;
    rec.frames.push_back(FrameRect{0, 0, 20, 20});
    rec.frames.push_back(FrameRect{20, 0, 10, 10, true, 30, 30, 40, 40}); // kept pixels in the bottom-right
    rec.frames.push_back(FrameRect{40, 0, 20, 20});
    rec.sheetContentWidth = 60;
    rec.sheetContentHeight = 20;
    Graphics& g = eng->graphics();
    auto sheet = g.newImageSheet("Art/sheet.png", rec);
    ASSERT_TRUE(sheet->texture);

    Group& layer = eng->stage().sceneLayer();
    auto group = std::make_shared<Group>();
    group->x = 50; // everything inside is shifted right by 50
    layer.insert(group);

    auto red = g.newSheetImage(sheet, 1, 50, 100); // stage centre (100, 100)
    group->insert(red);
    auto trimmed = g.newSheetImage(sheet, 2, 250, 300); // logical box 280..320 on the stage
    group->insert(trimmed);
    auto tinted = g.newSheetImage(sheet, 3, 450, 100); // white tinted blue, scaled and turned
    tinted->tint = Color{0, 0, 255, 255};
    tinted->xScale = tinted->yScale = 2;
    tinted->rotation = 45;
    group->insert(tinted);
    auto hidden = g.newSheetImage(sheet, 1, 650, 100);
    hidden->isVisible = false;
    group->insert(hidden);

    auto half = g.newRect(700, 300, 40, 40); // white at half opacity over black
    half->alpha = 0.5;
    layer.insert(half);
    auto box = g.newRoundedRect(800, 100, 100, 60, 16);
    box->fill = Color{0, 0, 255, 255};
    box->stroke = Color{255, 255, 0, 255};
    box->strokeWidth = 4;
    layer.insert(box);
    auto line = g.newLine(100, 500, 300, 500);
    line->strokeWidth = 6;
    line->color = Color{0, 255, 0, 255};
    layer.insert(line);

    TextOptions to;
    to.text = "Waiting";
    to.x = 400;
    to.y = 500;
    to.fontSize = 60;
    to.bold = true;
    to.color = Color{255, 255, 0, 255};
    auto text = g.newText(to);
    layer.insert(text);

    // Touching the trimmed frame's empty corner (inside its picture box) moves the red frame and retitles.
    trimmed->setTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) {
            red->x += 100;
            text->setText("MMMM");
        }
        return true;
    });
    eng->advanceBy(100);
    eng->touchBegan(284, 284);
    eng->touchEnded(284, 284);
    eng->advanceBy(100);

    const std::string shot = (root / "shot.png").string();
    ASSERT_TRUE(eng->screenshot(shot));
    Picture pic(shot);
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.width(), kStageWidth);

    const Rgb black{0, 0, 0}, redC{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
    EXPECT_TRUE(near(pic, 100, 100, black));  // the red frame moved away ...
    EXPECT_TRUE(near(pic, 200, 100, redC));   // ... to here
    EXPECT_TRUE(near(pic, 191, 91, redC));
    EXPECT_TRUE(near(pic, 188, 100, black));
    EXPECT_TRUE(near(pic, 315, 315, green));  // trimmed pixels sit at their offset in the picture box
    EXPECT_TRUE(near(pic, 295, 295, black));
    EXPECT_TRUE(near(pic, 322, 315, black));
    EXPECT_TRUE(near(pic, 500, 100, blue));   // tinted, 40 x 40 turned by 45 degrees: a diamond
    EXPECT_TRUE(near(pic, 500, 126, blue));
    EXPECT_TRUE(near(pic, 522, 122, black));  // the corner of the unturned square stays empty
    EXPECT_TRUE(near(pic, 700, 100, black));  // hidden
    EXPECT_TRUE(near(pic, 720, 320, {128, 128, 128}, 12));
    EXPECT_TRUE(near(pic, 850, 130, blue));   // rounded box: fill, stroke on the edge, cut corners
    EXPECT_TRUE(near(pic, 800, 130, yellow));
    EXPECT_TRUE(near(pic, 850, 160, yellow));
    EXPECT_TRUE(near(pic, 800, 100, black));
    EXPECT_TRUE(near(pic, 200, 500, green));  // the line
    EXPECT_TRUE(near(pic, 200, 505, black));

    // The text is drawn inside its measured box and nowhere beside it.
    int lit = 0;
    for (int y = 500; y < 500 + int(text->height); ++y)
        for (int x = 400; x < 400 + int(text->width); ++x) lit += pic.at(x, y).r > 200 && pic.at(x, y).b < 60;
    EXPECT_GT(lit, 500);
    for (int y = 500; y < 500 + int(text->height); ++y) {
        EXPECT_TRUE(near(pic, 400 + int(text->width) + 3, y, black));
        EXPECT_TRUE(near(pic, 397, y, black));
    }
}

TEST_F(RenderTest, TextMetricsComeFromTheRealFontAndWrapAtTheWidth) {
    TextOptions o;
    o.text = "iiii";
    auto narrow = eng->graphics().newText(o);
    o.text = "WWWW";
    auto wide = eng->graphics().newText(o);
    EXPECT_GT(wide->width, narrow->width * 2); // a proportional face, not a fixed guess per character
    o.text = "one two three four five six seven";
    o.wrapWidth = 150;
    auto wrapped = eng->graphics().newText(o);
    EXPECT_GT(wrapped->lines().size(), 2u);
    for (const auto& l : wrapped->lines()) EXPECT_LE(eng->graphics().fonts().textWidth(l, 26, false), 150) << l;
    EXPECT_DOUBLE_EQ(wrapped->height, eng->graphics().fonts().lineHeight(26, false) * wrapped->lines().size());
    wrapped->setText("");
    EXPECT_EQ(wrapped->width, 0);
}

TEST_F(RenderTest, MissingImageGivesAMarkedObjectThatDrawsNothing) {
    auto img = eng->graphics().newImage("Art/none.png", 10, 10);
    EXPECT_TRUE(img->missing);
    EXPECT_TRUE(eng->console().contains("Art/none.png"));
    eng->stage().sceneLayer().insert(img);
    EXPECT_TRUE(eng->screenshot((root / "empty.png").string()));
}

} // namespace
