#include "engine/backend/sdl/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/backend/common/DrawSignature.h"
#include "engine/backend/common/GameServiceStandIn.h"
#include "engine/backend/common/SdlGraphics.h"
#include "engine/backend/common/SoftwareCanvas.h"
#include "engine/backend/common/StageRenderer.h"
#include "engine/backend/common/StandInVideo.h"
#ifdef TAMSEL_HAVE_FFMPEG
#include "engine/backend/common/FfmpegVideo.h"
#endif
#include "engine/backend/common/Texture.h"
#include "engine/backend/common/VirtualAudio.h"
#include "engine/backend/sdl/KeyMap.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/WindowAlerts.h"
#include "engine/core/Engine.h"

namespace engine {

WindowBackend::WindowBackend() = default;

WindowBackend::~WindowBackend() {
    canvas_.reset();
    if (stageTarget_) SDL_DestroyTexture(stageTarget_);
    stage_.reset(); // textures go with the renderer
    video_.reset(); // its sound goes before the mixer
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// available() keeps the video it opened for the window made next: opening the display twice at every
// start cost as much as a frame.
bool videoKept = false;
} // namespace

bool WindowBackend::available() {
    if (videoKept) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoKept = true;
    return true;
}

void WindowBackend::attach(Engine& engine) {
    engine_ = &engine;
#ifdef __GLIBC__
    // Pictures come and go a few megabytes at a time: kept out of the heap, their memory goes back to the
    // system when they are freed instead of staying in the process after a chapter.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (videoKept) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO); // the reference available() kept: ours now
        videoKept = false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // no controller support is no reason not to start
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto makeWindow = [] {
        return SDL_CreateWindow("Agent Tamsel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStageWidth,
                                kStageHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    window_ = makeWindow();
    if (!window_) engine.console().print(std::string("window: cannot open (") + SDL_GetError() + ")");
    if (window_) {
        RendererChoice c = chooseRenderer(window_, engine.options().renderer, makeWindow);
        renderer_ = c.renderer;
        rendererName_ = c.name;
        if (renderer_) engine.console().print("renderer: " + c.name + " (" + c.why + ")");
        else engine.console().print(std::string("renderer: none (") + SDL_GetError() + "); nothing is drawn");
    }
    if (renderer_) fitStage();
    graphics_ = std::make_unique<SdlGraphics>(engine.resources(), engine.console(), SdlGraphics::Pictures::Background);
    if (renderer_) stage_ = std::make_unique<StageRenderer>(renderer_, graphics_->ttf(), false);
    if (MixerAudio::open(engine)) audio_ = std::make_unique<MixerAudio>(engine);
    else audio_ = std::make_unique<VirtualAudio>(engine);
#ifdef TAMSEL_HAVE_FFMPEG
    video_ = std::make_unique<FfmpegVideo>(engine, true);
#else
    video_ = std::make_unique<StandInVideo>(engine);
#endif
    alerts_ = std::make_unique<WindowAlerts>(engine, window_);
    gameService_ = std::make_unique<GameServiceStandIn>(engine);
    if (engine.options().mouseTilt) engine.gyroscope().setAvailable(true);
}

// Without a gyroscope, the mouse's travel across the stage stands in for the device's turning: from the
// middle to an edge adds up to readings of 50. A drag is a touch, not a tilt.
void WindowBackend::tiltByMouse(int x, int y, bool feed) {
    constexpr double kRate = 50.0 / (kStageWidth / 2);
    if (lastMouse_ && feed) engine_->gyroscope().feed((x - lastMouse_->first) * kRate, (y - lastMouse_->second) * kRate);
    lastMouse_ = {x, y};
}

// The stage letter-boxed into whatever the window now measures; mouse positions follow (SDL maps them).
void WindowBackend::fitStage() {
    SDL_RenderSetLogicalSize(renderer_, kStageWidth, kStageHeight);
    dirty_ = true;
}

Graphics& WindowBackend::graphics() { return *graphics_; }
Audio& WindowBackend::audio() { return *audio_; }
Video& WindowBackend::video() { return *video_; }
Alerts& WindowBackend::alerts() { return *alerts_; }
GameService& WindowBackend::gameService() { return *gameService_; }

void WindowBackend::pollInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handle(e);
        if (engine_->quitRequested()) return;
    }
}

void WindowBackend::setWindowMode(const WindowMode& mode) {
    applyMode(mode);
    reported_ = windowMode(); // what the game asked for is no news to it
}

void WindowBackend::applyMode(const WindowMode& mode) {
    if (!window_) return;
    if (!mode.fullScreen && mode.width > 0 && mode.height > 0) {
        windowed_.width = mode.width;
        windowed_.height = mode.height;
    }
    if (fullScreen_ != mode.fullScreen) {
        if (SDL_SetWindowFullscreen(window_, mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
            fullScreen_ = mode.fullScreen;
        else
            engine_->console().print(std::string("window: cannot change full screen (") + SDL_GetError() + ")");
    }
    if (!fullScreen_) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
}

WindowMode WindowBackend::windowMode() const {
    WindowMode mode = windowed_;
    mode.fullScreen = fullScreen_;
    return mode;
}

void WindowBackend::reportWindow() {
    const WindowMode now = windowMode();
    if (now == reported_) return;
    reported_ = now;
    engine_->windowChanged(now);
}

void WindowBackend::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        engine_->sendSystemEvent(SystemEventType::ApplicationExit);
        engine_->requestQuit();
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            WindowMode mode = windowMode();
            mode.fullScreen = !mode.fullScreen;
            applyMode(mode);
            reportWindow();
        }
        [[fallthrough]];
    case SDL_KEYUP:
        // A held key repeats in the system; the game wants one press and one release.
        if (auto key = keyOf(e.key.keysym.sym); key && !e.key.repeat) engine_->keyEvent(*key, e.type == SDL_KEYDOWN);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_IsGameController(e.cdevice.which)) SDL_GameControllerOpen(e.cdevice.which); // closed by SDL at quit
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto key = keyOf(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
            engine_->keyEvent(*key, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            if (renderer_) fitStage();
            // A window the player resized is remembered; the size of full screen is the screen's, not theirs.
            if (!fullScreen_)
                SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
            reportWindow();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
            dirty_ = true; // the picture on screen may be gone: draw it again
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
            focused_ = false;
            engine_->sendSystemEvent(SystemEventType::ApplicationSuspend);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
            focused_ = true;
            engine_->sendSystemEvent(SystemEventType::ApplicationResume);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            mouseDown_ = true;
            engine_->touchBegan(e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_) engine_->touchMoved(e.motion.x, e.motion.y);
        if (engine_->options().mouseTilt) tiltByMouse(e.motion.x, e.motion.y, !mouseDown_);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            engine_->touchEnded(e.button.x, e.button.y);
        }
        break;
    default:
        break;
    }
}

void WindowBackend::beginFrame() {
    for (auto& t : graphics_->takeDecoded()) toUpload_.push_back(std::move(t));
    if (toUpload_.empty()) return;
    // Pictures somebody waits for go first and always go; the rest as the frame's budget allows.
    std::stable_partition(toUpload_.begin(), toUpload_.end(),
                          [this](const std::shared_ptr<Texture>& t) { return graphics_->isWaitedFor(*t); });
    // In the loop on the real clock the pictures waited for keep to the budget too: a screen's pictures
    // then come over a few frames, and its first picture waits for them (see present).
    const auto start = std::chrono::steady_clock::now();
    size_t done = 0;
    for (; done < toUpload_.size(); ++done) {
        const auto& t = toUpload_[done];
        const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (done > 0 && spent > kUploadBudgetMs && (looping_ || !graphics_->isWaitedFor(*t))) break;
        if (looping_ && done > 0 && spent > kUploadBudgetMs / 2 && stage_ && !stage_->holds(*t)) break; // a frame of its own
        // There a large picture also goes a band of rows at a time, over as many frames as it takes.
        if (stage_ && !t->failed() && looping_ && !stage_->uploadSome(t, kUploadBudgetMs - spent) &&
            !stage_->failedUpload(*t))
            break;
        const bool shown = !stage_ || t->failed() || (looping_ ? !stage_->failedUpload(*t) : stage_->upload(t));
        if (!shown) engine_->console().print("image cannot be shown: " + t->path() + " (" + SDL_GetError() + ")");
        t->dropPixels(); // the renderer holds its own copy now
        graphics_->settle(t);
        dirty_ = true;
    }
    toUpload_.erase(toUpload_.begin(), toUpload_.begin() + static_cast<std::ptrdiff_t>(done));
}

bool WindowBackend::deferDraw() {
    if (!looping_ || deferredInRow_ >= kMaxDeferredDraws) return false;
    const bool waitedQueued = std::any_of(toUpload_.begin(), toUpload_.end(),
                                          [this](const std::shared_ptr<Texture>& t) { return graphics_->isWaitedFor(*t); });
    return waitedQueued || engine_->frameStats().workSinceFrameMs() > kDrawAfterWorkMs;
}

void WindowBackend::present(Group& root) {
    drew_ = false;
    if (!stage_) return;
    const uint64_t signature = drawSignature(root);
    if (!dirty_ && signature == lastSignature_) {
        stage_->purge(); // a finished chapter's pictures still leave the renderer
        holdForPresent(); // the same moment with nothing new: the frames keep their step
        return;
    }
    // A frame that already spent its budget (a screen built, pictures put on the renderer) leaves the
    // drawing to the next: the screen shows the last picture one frame longer instead of a frame running late.
    if (deferDraw()) {
        ++deferredInRow_;
        holdForPresent();
        return;
    }
    deferredInRow_ = 0;
    SDL_Texture* target = stageTarget();
    if (target) SDL_SetRenderTarget(renderer_, target);
    stage_->drawOnto(windowSurface(target));
    stage_->draw(root);
    if (target) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_); // the bars beside the stage
        SDL_RenderCopy(renderer_, target, nullptr, nullptr);
    }
    holdForPresent();
    SDL_RenderPresent(renderer_);
    drew_ = true;
    dirty_ = false;
    lastSignature_ = signature;
    complete_ = stage_->complete();
    for (const auto& t : stage_->waitingForPixels()) graphics_->hurry(t);
}

// The software renderer's own surface when it draws the stage one to one onto the window's, else null.
SDL_Surface* WindowBackend::windowSurface(SDL_Texture* target) {
    if (rendererName_ != "software" || target) return nullptr;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != kStageWidth || h != kStageHeight) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && surface->w == kStageWidth && surface->h == kStageHeight ? surface : nullptr;
}

SDL_Texture* WindowBackend::stageTarget() {
    if (rendererName_ != "software" || noStageTarget_) return nullptr;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w == kStageWidth && h == kStageHeight) return nullptr; // drawn one to one already
    if (!stageTarget_) {
        // In the window's own format, so that the scaled copy needs no converted copy of the frame first.
        Uint32 format = SDL_GetWindowPixelFormat(window_);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        stageTarget_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, kStageWidth, kStageHeight);
        if (!stageTarget_) {
            engine_->console().print(std::string("renderer: no stage texture (") + SDL_GetError() + "); drawing scaled");
            noStageTarget_ = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(stageTarget_, SDL_BLENDMODE_NONE);
    }
    return stageTarget_;
}

bool WindowBackend::saveWindowPixels(const std::string& pngPath) {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                    IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool WindowBackend::screenshot(Group& root, const std::string& pngPath) {
    if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(graphics_->ttf());
    video_->prepareScreenshot();
    std::string error = canvas_->screenshot(root, pngPath);
    if (error.empty()) return true;
    engine_->console().print("screenshot " + pngPath + " failed: " + error);
    return false;
}

int WindowBackend::run() { return runFor(-1); }

int64_t WindowBackend::loopClock() const {
    return loopBase_ + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - loopStart_).count();
}

int WindowBackend::runFor(int64_t ms) {
    // The clock runs on from the last loop when nothing moved it since: the time between counts as it
    // would in one long loop.
    if (!anchored_ || engine_->nowMs() != loopEndedAt_) {
        loopBase_ = engine_->nowMs();
        loopStart_ = std::chrono::steady_clock::now();
        anchored_ = true;
    }
    const int64_t end = ms < 0 ? INT64_MAX : std::max(engine_->nowMs(), loopClock()) + ms;
    looping_ = true;
    if (stage_) stage_->setUploadWhileDrawing(false);
    for (;;) {
        const int64_t now = loopClock();
        engine_->step(now);
        if (engine_->quitRequested() || now >= end) break;
        // Sleep until the next frame or timer, waking early for input.
        const int64_t wait = std::min(engine_->nextWakeMs(), end) - loopClock();
        if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(wait, 1000)));
    }
    looping_ = false;
    loopEndedAt_ = engine_->nowMs();
    if (stage_) stage_->setUploadWhileDrawing(true);
    return 0;
}

// The picture goes on screen a fixed time after its frame's deadline, not when its work happens to end:
// frames that cost 2 ms and 15 ms still reach the screen 66.7 ms apart. The wait is not work.
void WindowBackend::holdForPresent() {
    if (!looping_) return;
    const auto at = loopStart_ + std::chrono::milliseconds(engine_->frameDueMs() + kPresentAfterMs - loopBase_);
    if (std::chrono::steady_clock::now() >= at) return;
    engine_->frameStats().endWork();
    std::this_thread::sleep_until(at);
    engine_->frameStats().beginWork();
}

} // namespace engine
