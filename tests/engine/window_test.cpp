// The window backend on SDL's dummy video and audio drivers: mouse as touch, focus as suspend and resume,
// closing as exit then quit.
#include <SDL.h>

#include <cstdlib>

#include "EngineFixture.h"

using namespace engine;

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        root = temp.path();
        EngineOptions o;
        o.headless = false;
        o.resourceDir = (root / "res").string();
        o.documentsDir = (root / "doc").string();
        o.seed = 1;
        eng = makeEngine(o);
        eng->console().setEcho(false);
    }
    void TearDown() override { eng.reset(); }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        push(e);
    }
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
        static const char* phases[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(phases[static_cast<int>(e.phase)]);
        return true;
    });
    eng->stage().sceneLayer().insert(r);
    eng->addSystemListener([&](SystemEventType t) { log.push_back(systemEventName(t)); });

    mouse(SDL_MOUSEMOTION, 120, 120); // no button held: not a touch
    mouse(SDL_MOUSEBUTTONDOWN, 120, 120);
    mouse(SDL_MOUSEMOTION, 130, 130);
    mouse(SDL_MOUSEBUTTONUP, 130, 130);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_LOST); // repeated: one suspend
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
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
    EXPECT_EQ(heard, (std::vector<std::string>{"activate+", "activate-", "pause+", "down+", "activate+", "back+",
                                               "pause+", "up-"}));
}

} // namespace
