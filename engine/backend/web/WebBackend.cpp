#include "engine/backend/web/WebBackend.h"

#include <emscripten.h>

#include "engine/backend/common/DrawSignature.h"
#include "engine/backend/common/GameServiceStandIn.h"
#include "engine/backend/web/MediaIndex.h"
#include "engine/backend/web/WebAlerts.h"
#include "engine/backend/web/WebAudio.h"
#include "engine/backend/web/WebBridge.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebGraphics.h"
#include "engine/backend/web/WebInput.h"
#include "engine/backend/web/WebVideo.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// The one backend of the page, for the browser's callbacks (the loop and the hide handler).
WebBackend* running = nullptr;
void loopOnce(void*) {
    if (running) running->tick();
}
void takeInputNow() {
    if (running) running->takeInput();
}
} // namespace

WebBackend::WebBackend() = default;

WebBackend::~WebBackend() {
    if (running == this) running = nullptr;
}

void WebBackend::attach(Engine& engine) {
    engine_ = &engine;
    media_ = std::make_unique<MediaIndex>(engine.resources(), engine.console());
    graphics_ = std::make_unique<WebGraphics>(*media_, engine.console());
    canvas_ = std::make_unique<WebCanvas>(static_cast<WebFonts&>(graphics_->fonts()));
    audio_ = std::make_unique<WebAudio>(engine, *media_);
    video_ = std::make_unique<WebVideo>(engine, *media_);
    alerts_ = std::make_unique<WebAlerts>(engine);
    gameService_ = std::make_unique<GameServiceStandIn>(engine);
    engine.gyroscope().setAvailable(tw_has_orientation());
    engine.systemInfo().platformName = "Web";
    reported_ = windowMode();
}

Graphics& WebBackend::graphics() { return *graphics_; }
Audio& WebBackend::audio() { return *audio_; }
Video& WebBackend::video() { return *video_; }
Alerts& WebBackend::alerts() { return *alerts_; }
GameService& WebBackend::gameService() { return *gameService_; }

void WebBackend::handle(int kind, double a, double b) {
    switch (kind) {
    case web::kTouchBegan: engine_->touchBegan(a, b); break;
    case web::kTouchMoved: engine_->touchMoved(a, b); break;
    case web::kTouchEnded: engine_->touchEnded(a, b); break;
    case web::kTouchCancelled: engine_->touchCancelled(a, b); break;
    case web::kKey:
        if (a >= 0 && a <= static_cast<int>(Key::Right)) engine_->keyEvent(static_cast<Key>(static_cast<int>(a)), b != 0);
        break;
    case web::kTilt: engine_->gyroscope().feed(a, b); break;
    case web::kSuspend:
        if (!hidden_) engine_->sendSystemEvent(SystemEventType::ApplicationSuspend);
        hidden_ = true;
        break;
    case web::kResume:
        if (hidden_) engine_->sendSystemEvent(SystemEventType::ApplicationResume);
        hidden_ = false;
        dirty_ = true; // the canvas may have been dropped while hidden
        break;
    case web::kWindow: {
        dirty_ = true;
        const WindowMode now = windowMode();
        if (!(now == reported_)) {
            reported_ = now;
            engine_->windowChanged(now);
        }
        break;
    }
    case web::kExit: engine_->sendSystemEvent(SystemEventType::ApplicationExit); break;
    default: break;
    }
}

void WebBackend::pollInput() {
    double events[3 * 64];
    for (int n; (n = tw_input_take(events, 64)) > 0;)
        for (int i = 0; i < n; ++i) handle(static_cast<int>(events[3 * i]), events[3 * i + 1], events[3 * i + 2]);
    alerts_->update();
}

void WebBackend::beginFrame() {
    if (graphics_->settleDecoded(kUploadBudgetMs)) dirty_ = true;
}

void WebBackend::present(Group& root) {
    drew_ = false;
    if (hidden_) return;
    const uint64_t signature = drawSignature(root);
    if (!dirty_ && signature == lastSignature_) return;
    if (!canvas_->draw(root)) return; // tried again next frame; the pixels' return marks the stage dirty
    drew_ = true;
    dirty_ = false;
    lastSignature_ = signature;
    complete_ = canvas_->complete();
    for (const auto& t : canvas_->waitingForPixels()) graphics_->hurry(t);
}

void WebBackend::setWindowMode(const WindowMode& mode) {
    tw_set_full_screen(mode.fullScreen ? 1 : 0);
    asked_ = mode;
    reported_ = mode; // what the game asked for is no news to it
}

// The page's size is the browser's, not the game's: the size asked for is kept as it was, so that a
// game remembering the window does not take the page's for its own.
WindowMode WebBackend::windowMode() const {
    WindowMode mode = asked_;
    mode.fullScreen = tw_full_screen() != 0;
    return mode;
}

bool WebBackend::screenshot(Group&, const std::string& pngPath) {
    engine_->console().print("screenshot " + pngPath + " failed: the page writes no files");
    return false;
}

void WebBackend::takeInput() {
    if (engine_ && !engine_->quitRequested()) pollInput();
}

void WebBackend::tick() {
    if (!engine_ || engine_->quitRequested()) return;
    engine_->step(static_cast<int64_t>(tw_clock()));
}

void WebBackend::documentsWritten() { tw_store_sync(); }

int WebBackend::run() {
    running = this;
    emscripten_set_main_loop_arg(loopOnce, nullptr, 0, 1);
    return 0;
}

} // namespace engine

// The page calls in when it hides or shows, so the game hears it at once rather than at the next animation
// frame (which a hidden page does not get).
extern "C" EMSCRIPTEN_KEEPALIVE void tamsel_web_tick() { engine::loopOnce(nullptr); }
// The page calls in from a touch's or a key's handler: the game takes that input at once, so that what it
// asks for in answer (full screen) comes while the browser still counts it as the player's gesture.
extern "C" EMSCRIPTEN_KEEPALIVE void tamsel_web_input() { engine::takeInputNow(); }
