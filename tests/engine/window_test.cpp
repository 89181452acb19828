// The window backend on SDL's dummy video and audio drivers: mouse as touch, focus as suspend and resume,
// closing as exit then quit.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "EngineFixture.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/media/Audio.h"
#include "engine/factory/makeEngine.h"

using namespace engine;

namespace {

// Runs each test against its own window engine. The helpers only put events in SDL's queue; the
// engine acts on them in its next step(), so a test pushes first, steps, and then looks at what
// its listeners recorded.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path();
        eng = enginetest::makeWindowEngine(root);
    }
    // The engine goes before the members are destroyed, so the temporary folder is still there
    // while it shuts down.
    void TearDown() override { eng.reset(); }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // Motion made here reports the left button as held. The tilt test builds its own
            // motion events where it needs a free mouse.
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        push(e);
    }
    // Only the notification is queued; the window itself neither changes size nor focus through
    // this call.
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
    enginetest::TempFolder temp{"window"};
    std::filesystem::path root;
    std::unique_ptr<Engine> eng;
};

TEST_F(WindowTest, MouseFocusAndCloseBecomeTouchesAndSystemEvents) {
    ASSERT_FALSE(eng->isHeadless());
    std::vector<std::string> log;
    auto r = eng->graphics().newRect(100, 100, 50, 50);
    r->setTouchListener([&](const TouchEvent& e) {
        // Indexed by the numeric value of TouchPhase, so the names must stay in the order of that
        // enum.
        static const char* phases[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(phases[static_cast<int>(e.phase)]);
        return true;
    });
    eng->stage().sceneLayer().insert(r);
    // Touches and system events share one log, which lets the test check their order relative to
    // each other as well.
    eng->addSystemListener([&](SystemEventType t) { log.push_back(systemEventName(t)); });

    mouse(SDL_MOUSEMOTION, 120, 120); // no button held: not a touch
    mouse(SDL_MOUSEBUTTONDOWN, 120, 120);
    mouse(SDL_MOUSEMOTION, 130, 130);
    mouse(SDL_MOUSEBUTTONUP, 130, 130);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_LOST); // repeated: one suspend
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // One step handles all seven queued events in order. They leave five entries, because the
    // first motion and the repeated focus loss add nothing.
    eng->step(10);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    eng->step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended", "applicationSuspend", "applicationResume",
                                             "applicationExit"}));
    EXPECT_TRUE(eng->quitRequested());
    EXPECT_EQ(eng->run(), 0); // returns at once once quit was asked
}

TEST_F(WindowTest, MixerStopNotifiesFromTheLoop) {
    // The file must exist before loadSound is called, and it lies in res because the sound is
    // asked for by a name relative to that folder.
    enginetest::writeFile(root / "res" / "beep.wav", enginetest::wav(3000, 44100));
    ASSERT_FALSE(eng->console().contains("audio: no device")); // the mixer, not the silent stand-in
    auto s = eng->audio().loadSound("beep.wav");
    ASSERT_TRUE(s);
    EXPECT_NEAR(eng->audio().durationMs(s), 3000, 40);
    std::vector<std::string> log;
    int ch = eng->audio().play(s, {-1, [&](const AudioCompletion& c) {
                                       log.push_back(c.completed ? "completed" : "stopped");
                                   }});
    ASSERT_GT(ch, 0);
    eng->step(10);
    EXPECT_TRUE(eng->audio().isPlaying(ch));
    eng->audio().stop(ch);
    // Written between stop() and the next step. If stop() called the listener itself, "stopped"
    // would come first in the log; the expected order shows that the notice waits for the loop.
    log.push_back("after stop");
    eng->step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop", "stopped"}));
    EXPECT_FALSE(eng->audio().isPlaying(ch));
}

} // namespace

namespace {

// Keys and controller buttons reach the game as its keys; a key the system repeats while held is one press.
TEST_F(WindowTest, KeysAndControllerButtonsBecomeTheGamesKeys) {
    std::vector<std::string> heard;
    eng->addKeyListener([&](const KeyEvent& e) {
        // A press is logged with a plus and a release with a minus, so one list checks key,
        // direction and order together.
        heard.push_back(std::string(keyName(e.key)) + (e.down ? "+" : "-"));
        return true;
    });
    auto key = [&](Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        push(e);
    };
    auto button = [&](Uint32 type, Uint8 b) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = b;
        push(e);
    };
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYDOWN, SDLK_RETURN, 1);
    key(SDL_KEYUP, SDLK_RETURN);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_DOWN);
    key(SDL_KEYDOWN, SDLK_a); // not a game key
    button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START);
    button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP);
    eng->step(10);
    // Ten events give eight entries: the repeated Return and the letter a are dropped. Return and
    // button A both mean activate, Escape and Start both mean pause, and the release of the pad's
    // up button is passed on although no press came before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"activate+", "activate-", "pause+", "down+", "activate+", "back+",
                                               "pause+", "up-"}));
}

// Resizing and full screen, through SDL's own window and key events: the stage stays 1280 x 720, scaled
// to fit and centred, and a click lands on the stage point under it.
TEST_F(WindowTest, ResizeAndFullScreenRescaleTheLetterBoxedStage) {
    // The window and renderer belong to WindowBackend, not to the general backend, so the test
    // needs the concrete type and stops if it is another one.
    auto* wb = dynamic_cast<WindowBackend*>(&eng->backend());
    ASSERT_NE(wb, nullptr);
    ASSERT_NE(wb->renderer(), nullptr);
    double touchedX = -1, touchedY = -1;
    // Covers the whole stage, so a click anywhere between the bars reaches the listener and
    // reports its stage position.
    auto r = eng->graphics().newRect(0, 0, 1280, 720);
    r->setTouchListener([&](const TouchEvent& e) {
        touchedX = e.x, touchedY = e.y;
        return true;
    });
    eng->stage().sceneLayer().insert(r);
    auto fitted = [&](int w, int h) {
        float sx = 0, sy = 0;
        SDL_RenderGetScale(wb->renderer(), &sx, &sy);
        SDL_Rect vp;
        SDL_RenderGetViewport(wb->renderer(), &vp);
        // The smaller ratio fits the whole stage into the window. For 1920 x 1200 the ratios are
        // 1.5 and 1.67, so the scale is 1.5 and the height has room to spare.
        const double scale = std::min(w / 1280.0, h / 720.0);
        EXPECT_NEAR(sx, scale, 0.01) << w << "x" << h;
        EXPECT_NEAR(sy, scale, 0.01) << w << "x" << h;
        // SDL gives the viewport in scaled units, hence the second division: at 1920 x 1200 the
        // bar of (1200 - 1080) / 2 = 60 pixels reads as 40.
        EXPECT_NEAR(vp.x, (w - 1280 * scale) / 2 / scale, 1) << w << "x" << h;
        EXPECT_NEAR(vp.y, (h - 720 * scale) / 2 / scale, 1) << w << "x" << h;
    };
    SDL_SetWindowSize(wb->window(), 1920, 1200);
    eng->step(10);
    EXPECT_TRUE(wb->drewLastFrame());
    fitted(1920, 1200);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = SDL_GetWindowID(wb->window());
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    // At scale 1.5 this is stage point (960 / 1.5, 600 / 1.5 - 40) = (640, 360), the middle of the
    // stage. Forgetting the bar would give a y of 400.
    down.button.x = 960, down.button.y = 600; // the middle of the window
    SDL_PushEvent(&down);
    eng->step(20);
    EXPECT_NEAR(touchedX, 640, 1);
    EXPECT_NEAR(touchedY, 360, 1);

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.windowID = SDL_GetWindowID(wb->window());
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    eng->step(100);
    eng->step(200);
    if (SDL_GetWindowFlags(wb->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        int w = 0, h = 0;
        // The full screen size depends on the display, so it is read back before the fit is
        // checked against it.
        SDL_GetRendererOutputSize(wb->renderer(), &w, &h);
        fitted(w, h);
    } else {
        ADD_FAILURE() << "F11 did not make the window full screen";
    }
}

// What a scaled window shows: the stage's objects where the stage puts them, scaled, with black bars beside.
TEST_F(WindowTest, AScaledWindowShowsTheStageLetterBoxed) {
    auto* wb = dynamic_cast<WindowBackend*>(&eng->backend());
    ASSERT_NE(wb, nullptr);
    ASSERT_NE(wb->renderer(), nullptr);
    // At scale 1.5 and below a bar of 60, this box fills window pixels 0 to 960 across and 60 to
    // 600 down. The samples at (955, 595) and (965, 605) lie on either side of its far corner.
    auto red = eng->graphics().newRect(0, 0, 640, 360);
    red->fill = {255, 0, 0, 255};
    auto green = eng->graphics().newRect(1180, 620, 100, 100);
    green->fill = {0, 255, 0, 255};
    green->alpha = 0.5;
    eng->stage().sceneLayer().insert(red);
    eng->stage().sceneLayer().insert(green);
    SDL_SetWindowSize(wb->window(), 1920, 1200); // scale 1.5; bars of 60 above and below
    eng->step(10);
    ASSERT_TRUE(wb->drewLastFrame());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(wb->renderer(), &w, &h);
    // The sample points below are worked out for exactly this size, so the test stops if the
    // window has another.
    ASSERT_EQ(w, 1920);
    ASSERT_EQ(h, 1200);
    auto pixel = [&](int x, int y) {
        // Read in window pixels: the logical size would map the rectangle through the stage's scale.
        SDL_Rect vp;
        float sx, sy;
        SDL_RenderGetViewport(wb->renderer(), &vp);
        SDL_RenderGetScale(wb->renderer(), &sx, &sy);
        // Turning the logical size off first and then setting scale and viewport makes the
        // rectangle count in window pixels from the top left corner.
        SDL_RenderSetLogicalSize(wb->renderer(), 0, 0);
        SDL_RenderSetScale(wb->renderer(), 1, 1);
        SDL_RenderSetViewport(wb->renderer(), nullptr);
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(wb->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        // Setting the logical size again makes SDL work out scale and viewport anew, so the
        // renderer is left ready for stage drawing.
        SDL_RenderSetLogicalSize(wb->renderer(), kStageWidth, kStageHeight);
        return p & 0xffffff;
    };
    EXPECT_EQ(pixel(10, 30), 0x000000u) << "the bar above";
    EXPECT_EQ(pixel(10, 70), 0xff0000u) << "the red box's corner, scaled";
    EXPECT_EQ(pixel(955, 595), 0xff0000u);
    EXPECT_EQ(pixel(965, 605), 0x000000u) << "past the red box";
    const Uint32 half = pixel(1900, 1120); // stage (1266, 706): the half-transparent green box
    EXPECT_EQ(half >> 16, 0u);
    // Half of 255 over black is 127.5; the tolerance allows for the renderer's rounding.
    EXPECT_NEAR(double((half >> 8) & 0xff), 128, 3);
    EXPECT_EQ(pixel(1900, 1150), 0x000000u) << "the bar below";
}

} // namespace

namespace {

TEST_F(WindowTest, MouseTiltIsOffByDefaultAndFeedsTheGyroscopeWhenAskedFor) {
    std::vector<std::pair<double, double>> readings;
    eng->gyroscope().addListener([&](double x, double y) { readings.push_back({x, y}); });
    EXPECT_FALSE(eng->gyroscope().isAvailable());
    mouse(SDL_MOUSEMOTION, 640, 360);
    mouse(SDL_MOUSEMOTION, 700, 300);
    eng->step(10);
    EXPECT_TRUE(readings.empty());

    // The old engine has to be gone first, since a plain assignment would build the new one while
    // the old one still lived. Its listeners go with it, so the gyroscope listener is added again
    // below.
    eng.reset();
    EngineOptions o;
    o.headless = false;
    o.resourceDir = (root / "res").string();
    o.documentsDir = (root / "doc").string();
    o.mouseTilt = true;
    eng = makeEngine(o);
    eng->console().setEcho(false);
    eng->gyroscope().addListener([&](double x, double y) { readings.push_back({x, y}); });
    EXPECT_TRUE(eng->gyroscope().isAvailable());
    auto motion = [&](int x, int y, bool held) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y, e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        push(e);
    };
    motion(640, 360, false); // the first position only sets where the mouse is
    motion(1280, 360, false); // middle to the right edge
    mouse(SDL_MOUSEBUTTONDOWN, 1280, 360);
    // The drag gives no reading but still moves the remembered mouse position to (640, 720). The
    // next free motion is therefore 360 up and nothing sideways; measured from (1280, 360) it
    // would have been 640 to the left instead.
    motion(640, 720, true); // a drag is a touch
    mouse(SDL_MOUSEBUTTONUP, 640, 720);
    motion(640, 360, false);
    eng->step(10);
    ASSERT_EQ(readings.size(), 2u);
    // A move of 640 pixels counts as 50: the first free move gives (1280 - 640) * 50 / 640 = 50,
    // and the last one -360 * 50 / 640 = -28.125 vertically.
    EXPECT_DOUBLE_EQ(readings[0].first, 50);
    EXPECT_DOUBLE_EQ(readings[0].second, 0);
    EXPECT_DOUBLE_EQ(readings[1].first, 0);
    EXPECT_DOUBLE_EQ(readings[1].second, -360 * 50.0 / 640);
}

} // namespace

namespace {

// The window's mode: set by the game, changed by the player (F11, dragging its edge), and each change by
// the player reported once so the game can remember it.
TEST_F(WindowTest, WindowModeIsSetByTheGameAndThePlayersChangesAreReported) {
    auto* backend = dynamic_cast<WindowBackend*>(&eng->backend());
    ASSERT_NE(backend, nullptr);
    std::vector<WindowMode> heard;
    eng->addWindowListener([&](const WindowMode& m) { heard.push_back(m); });
    eng->setWindowMode({false, 1600, 900});
    int w = 0, h = 0;
    // Read before any step, so setWindowMode must have resized the window by the time it returns.
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 900);
    EXPECT_EQ(eng->windowMode(), (WindowMode{false, 1600, 900}));
    eng->step(10);
    EXPECT_TRUE(heard.empty()) << "what the game asked for is no news to it";

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    push(f11);
    eng->step(20);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard.back().fullScreen);
    EXPECT_EQ(heard.back().width, 1600) << "full screen keeps the window's own size for later";
    // The game itself leaves full screen here, which must not be reported; otherwise the count
    // below would be 3.
    eng->setWindowMode({false, 1600, 900});
    SDL_SetWindowSize(backend->window(), 1400, 800);
    // Together with the resize this stands for the player dragging the edge. SDL may queue a size
    // event of its own as well, yet only one report is expected.
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    eng->step(30);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), (WindowMode{false, 1400, 800}));
}

// Each clip follows the volume of its group, also while it plays.
TEST_F(WindowTest, ClipsFollowTheirGroupsVolume) {
    enginetest::writeFile(root / "res" / "beep.wav", enginetest::wav(3000));
    auto& audio = eng->audio();
    auto clip = audio.loadSound("beep.wav");
    ASSERT_TRUE(clip);
    // Set before anything plays, so the music clip has to pick up 40 when it starts, not only when
    // the volume changes.
    audio.setGroupVolume(AudioGroup::Music, 40);
    const int music = audio.play(clip, {-1, nullptr, AudioGroup::Music});
    // Names no group, and the check below expects it among the Effects at 100.
    const int effect = audio.play(clip, {0, nullptr});
    auto volumeOf = [&](int channel) {
        for (const auto& p : audio.playing())
            if (p.channel == channel) return std::pair{p.group, p.volume};
        // A volume of -1 marks a channel that is not playing, so a clip that ended cannot pass for
        // one that is merely silent at 0.
        return std::pair{AudioGroup::Effects, -1};
    };
    EXPECT_EQ(volumeOf(music), std::pair(AudioGroup::Music, 40));
    EXPECT_EQ(volumeOf(effect), std::pair(AudioGroup::Effects, 100));
    audio.setGroupVolume(AudioGroup::Music, 250);
    EXPECT_EQ(volumeOf(music).second, 100) << "clamped";
    audio.setGroupVolume(AudioGroup::Effects, 0);
    EXPECT_EQ(volumeOf(effect).second, 0);
    EXPECT_EQ(volumeOf(music).second, 100) << "a group's volume leaves the others alone";
}

} // namespace
