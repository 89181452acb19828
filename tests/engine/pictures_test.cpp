// Pictures: their size from the file's header, their pixels decoded only for a screenshot headless, and in
// the window decoded in the background, put on the renderer at a frame's start, then dropped from memory.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "EngineFixture.h"
#include "engine/backend/common/PictureHeader.h"
#include "engine/backend/common/Texture.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/WindowBackend.h"

using namespace engine;

namespace {

// A picture of one colour in the given format ("png" or "jpg").
void writePicture(const std::filesystem::path& path, int w, int h, const std::string& format, Uint8 r = 200,
                  Uint8 g = 40, Uint8 b = 40) {
    std::filesystem::create_directories(path.parent_path());
    // Made as 32-bit ARGB whatever the file format, so one fill serves both encoders.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    // Whatever is not "png" is written as JPEG at quality 90. That is lossy, so tests reading
    // colours back from such a file need a tolerance.
    if (format == "png") IMG_SavePNG(s, path.c_str());
    else IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
}

// The format is both the file's extension and the choice of encoder in writePicture.
struct SizeCase {
    const char* format;
    int width, height;
};

class PictureHeaderTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureHeaderTest, SizeComesFromTheHeader) {
    const enginetest::TempFolder temp("header");
    const auto& dir = temp.path();
    const SizeCase c = GetParam();
    const auto file = dir / (std::string("p.") + c.format);
    writePicture(file, c.width, c.height, c.format);
    auto size = pictureSize(file);
    // Stops here when no size was found, since the lines below dereference the optional.
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
}

// The smallest possible picture, and JPEG sizes that need two bytes. 33 x 517 is no multiple of
// JPEG's 8-pixel blocks, so a size rounded up to whole blocks, 40 x 520, would fail.
INSTANTIATE_TEST_SUITE_P(Formats, PictureHeaderTest,
                         ::testing::Values(SizeCase{"png", 60, 20}, SizeCase{"png", 1, 1}, SizeCase{"jpg", 1280, 720},
                                           SizeCase{"jpg", 33, 517}));

// All failures look alike to the caller: an empty result, whether the file is cut, empty, of
// another kind or not there.
TEST(PictureHeader, NothingForFilesThatAreNotPicturesOrAreCut) {
    const enginetest::TempFolder temp("header-bad");
    const auto& dir = temp.path();
    writePicture(dir / "whole.jpg", 64, 48, "jpg");
    std::string jpeg;
    {
        std::ifstream in(dir / "whole.jpg", std::ios::binary);
        jpeg.assign(std::istreambuf_iterator<char>(in), {});
    }
    enginetest::writeFile(dir / "cut.jpg", jpeg.substr(0, 20)); // before the frame header
    enginetest::writeFile(dir / "text.png", "not a picture at all");
    enginetest::writeFile(dir / "empty.png", "");
    // The full eight-byte PNG signature with no IHDR chunk after it: the format is recognisable,
    // but there is no size to read.
    enginetest::writeFile(dir / "png-header-only.png", std::string("\x89PNG\r\n\x1a\n", 8));
    // The last name is never written, which covers a file that does not exist.
    for (const char* name : {"cut.jpg", "text.png", "empty.png", "png-header-only.png", "absent.png"})
        EXPECT_FALSE(pictureSize(dir / name)) << name;
}

class HeadlessPictures : public enginetest::EngineTest {};

TEST_F(HeadlessPictures, DecodedOnlyWhenAScreenshotNeedsThePixels) {
    writePicture(resources / "Holly" / "a.jpg", 1280, 720, "jpg", 0, 200, 0);
    auto img = eng->graphics().newImage("Holly/a.jpg", 0, 0);
    ASSERT_FALSE(img->missing);
    EXPECT_EQ(img->width, 1280);
    EXPECT_EQ(img->height, 720);
    EXPECT_TRUE(eng->graphics().isReady(*img)); // nothing to wait for headless
    eng->stage().sceneLayer().insert(img);
    // Runs a second of frames with the picture visible in the scene, so drawing had every chance
    // to ask for its pixels.
    eng->advanceBy(1000);
    EXPECT_FALSE(img->texture->hasPixels()) << "frames alone decode nothing";
    const auto shot = (root / "shot.png").string();
    ASSERT_TRUE(eng->screenshot(shot));
    EXPECT_TRUE(img->texture->hasPixels());
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    // The loaded PNG may have another pixel layout; converting it makes reading a pixel as one
    // Uint32 valid.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(s->pixels)[0], s->format, &r, &g, &b);
    // Bounds instead of equality, because the green (0, 200, 0) went through JPEG.
    EXPECT_LT(r, 40);
    EXPECT_GT(g, 160);
    SDL_FreeSurface(s);
}

TEST_F(HeadlessPictures, APictureWhoseBodyIsBrokenDrawsNothingAndSaysSo) {
    writePicture(resources / "good.jpg", 64, 48, "jpg");
    std::string jpeg;
    {
        std::ifstream in(resources / "good.jpg", std::ios::binary);
        jpeg.assign(std::istreambuf_iterator<char>(in), {});
    }
    enginetest::writeFile(resources / "broken.jpg", jpeg.substr(0, jpeg.size() / 3)); // header whole, data cut
    auto img = eng->graphics().newImage("broken.jpg", 0, 0);
    eng->stage().sceneLayer().insert(img);
    EXPECT_EQ(img->width, 64);
    // Drops what was logged so far, so the count below covers the two screenshots only.
    eng->console().clear();
    EXPECT_TRUE(eng->screenshot((root / "shot.png").string())); // no crash; the rest still draws
    EXPECT_TRUE(eng->screenshot((root / "shot2.png").string()));
    int said = 0;
    // rfind with position 0 matches only at the start of the line; each match adds 1.
    for (const auto& line : eng->console().lines()) said += line.rfind("image unreadable: broken.jpg", 0) == 0;
    EXPECT_EQ(said, 1) << "one line, however often it is drawn";
}

// A header can claim any size; the decoder would try to hold it (32768 x 32768 crashed it). Refused
// before decoding, with one line; a large picture that fits the limit is still taken.
TEST_F(HeadlessPictures, APictureTooLargeToDecodeIsRefusedFromItsHeader) {
    auto header = [](uint32_t w, uint32_t h) {
        // The length 16 is given because the text holds zero bytes, which would end it early: 8 of
        // signature, 4 of chunk length (13) and 4 of chunk name.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // PNG stores numbers with the high byte first: 4096 becomes 00 00 10 00.
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png.push_back(char((v >> shift) & 0xFF));
        return png + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0'); // 8-bit RGBA, no data
    };
    // At four bytes a pixel these would decode to 4 GiB, 2 GiB and 64 MiB. The limit must lie
    // between the last two, and the middle one shows that a single side of 32768 with a smaller
    // other side is no way past it.
    enginetest::writeFile(resources / "huge.png", header(32768, 32768));
    enginetest::writeFile(resources / "wide.png", header(32768, 16384));
    enginetest::writeFile(resources / "large.png", header(4096, 4096));
    for (const char* name : {"huge.png", "wide.png"}) {
        eng->console().clear();
        auto img = eng->graphics().newImage(name, 0, 0);
        EXPECT_TRUE(img->missing) << name;
        // Must hold before the next line indexes the first entry; it also shows that a refusal is
        // not reported twice.
        ASSERT_EQ(eng->console().lines().size(), 1u) << name;
        EXPECT_EQ(eng->console().lines()[0].rfind(std::string("image refused: ") + name, 0), 0u) << eng->console().lines()[0];
    }
    EXPECT_FALSE(eng->graphics().newImage("large.png", 0, 0)->missing);
}

// The window backend on SDL's dummy drivers, over a folder of pictures.
class WindowPictures : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path();
        // Written before the engine starts, so p0.jpg to p5.jpg are there for whichever test asks
        // for them.
        for (int i = 0; i < 6; ++i) writePicture(root / "res" / ("p" + std::to_string(i) + ".jpg"), 1280, 720, "jpg");
        eng = enginetest::makeWindowEngine(root);
        ASSERT_FALSE(eng->isHeadless());
        // The tests need what only the window backend can tell, such as whether the last frame was
        // drawn, so a different backend stops the set-up here.
        window = dynamic_cast<WindowBackend*>(&eng->backend());
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { eng.reset(); }
    // Frames on the engine clock, with real time between them for the workers, until `done` or 5 s.
    template <typename Done>
    bool framesUntil(Done done) {
        // 500 turns of 10 ms make the 5 s. Each turn moves the clock 67 ms, just over the 1000 /
        // 15 = 66.7 ms between frames, so a frame comes due every time. The condition is asked
        // once more after the loop, so it must be free of side effects.
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            eng->advanceBy(67);
        }
        return done();
    }
    void frame() { eng->step(eng->nextWakeMs()); } // exactly one frame (no timers run here)
    // Declared before the engine and so destroyed after it, which keeps the folder object alive as
    // long as the engine that reads from it.
    enginetest::TempFolder temp{"window-pictures"};
    std::filesystem::path root;
    std::unique_ptr<Engine> eng;
    // Borrowed from the engine, which owns the backend: not to be used once eng is reset.
    WindowBackend* window = nullptr;
};

TEST_F(WindowPictures, ObjectsComeAtOnceAndTheirPixelsFollowThenLeaveMemory) {
    std::vector<ImagePtr> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(eng->graphics().newImage("p" + std::to_string(i) + ".jpg", 0, 0));
        EXPECT_EQ(pictures.back()->width, 1280) << "the size is known before the pixels";
        // Hidden pictures are never drawn, so their pixels must arrive because the object was made
        // and not because a frame needed them.
        pictures.back()->isVisible = false;
        eng->stage().sceneLayer().insert(pictures.back());
    }
    int calls = 0;
    eng->graphics().whenReady(pictures[5], [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "called from the loop, not from inside whenReady";
    // Waits for all six, not just the one with a callback, because the pixel check below goes over
    // each of them.
    ASSERT_TRUE(framesUntil([&] {
        for (auto& p : pictures)
            if (!eng->graphics().isReady(*p)) return false;
        return true;
    }));
    EXPECT_EQ(calls, 1);
    for (auto& p : pictures) EXPECT_FALSE(p->texture->hasPixels()) << "pixels dropped once on the renderer";
    int later = 0;
    eng->graphics().whenReady(pictures[0], [&] { ++later; });
    // Unlike the first callback, this one has run by the time whenReady returns, with no frame
    // between.
    EXPECT_EQ(later, 1) << "a ready picture is not waited for";
}

TEST_F(WindowPictures, AVisiblePictureWithoutPixelsMakesTheFrameIncompleteUntilItComes) {
    auto img = eng->graphics().newImage("p0.jpg", 0, 0);
    eng->stage().sceneLayer().insert(img);
    eng->advanceBy(67); // the workers have had no time
    // Decoding runs on real time, so the picture may already have arrived; the incomplete frame
    // can be demanded only when it has not.
    if (!eng->graphics().isReady(*img)) {
        EXPECT_FALSE(window->lastFrameComplete());
    }
    // Both conditions are needed: a frame that was skipped says nothing about whether a drawn one
    // had all its pictures.
    ASSERT_TRUE(framesUntil([&] { return window->drewLastFrame() && window->lastFrameComplete(); }));
    EXPECT_TRUE(eng->graphics().isReady(*img));
}

TEST_F(WindowPictures, AFrameWhereNothingChangedIsNotDrawn) {
    auto rect = eng->graphics().newRect(10, 10, 100, 100);
    eng->stage().sceneLayer().insert(rect);
    frame();
    EXPECT_TRUE(window->drewLastFrame());
    // Nothing was touched since the last frame, so this one should be skipped; each later change
    // is likewise followed by a still frame to show that drawing stops again.
    frame();
    EXPECT_FALSE(window->drewLastFrame());
    rect->alpha = 0.5; // written directly, as the game's tween library does
    frame();
    EXPECT_TRUE(window->drewLastFrame());
    frame();
    EXPECT_FALSE(window->drewLastFrame());
    TransitionParams p;
    p.x = 300;
    p.timeMs = 200;
    eng->transitions().to(rect, p);
    frame();
    EXPECT_TRUE(window->drewLastFrame()) << "a tween moves it";
    // The tween lasts 200 ms, about three frames of 66.7 ms. Five more after the first take the
    // clock well past its end, so the last of them has nothing left to move.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(window->drewLastFrame()) << "the tween is over";
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    // The scene itself is unchanged here, so only the event can cause the drawing. SDL copies it
    // into its queue, so a local variable will do.
    SDL_PushEvent(&expose);
    frame();
    EXPECT_TRUE(window->drewLastFrame()) << "an exposed window is drawn again";
}

TEST(RendererChoice, GlDrawnByTheProcessorIsToldApart) {
    // The telling words come in different places and letter cases, and "Mesa" appears in both
    // lists, so it cannot decide on its own.
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa softpipe", "Software Rasterizer", "Google SwiftShader"})
        EXPECT_TRUE(isSoftwareRasteriser(soft)) << soft;
    for (const char* hard : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "AMD Radeon RX 580", ""})
        EXPECT_FALSE(isSoftwareRasteriser(hard)) << hard;
}

TEST_F(WindowPictures, RendererIsChosenAndNamedInTheLog) {
    EXPECT_FALSE(window->rendererName().empty());
    // Searches the whole log for the prefix only, since the name after it depends on the machine
    // and other lines may come first.
    EXPECT_TRUE(std::any_of(eng->console().lines().begin(), eng->console().lines().end(),
                            [](const std::string& l) { return l.rfind("renderer: ", 0) == 0; }));
}

} // namespace
