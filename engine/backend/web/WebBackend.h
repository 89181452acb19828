// The browser backend: the 1280 x 720 stage in a canvas letter-boxed into the page at the device's pixel
// ratio, pointer events (touch and mouse) as touches, keys and the Gamepad API, deviceorientation as the
// gyroscope, the page hidden and shown as suspend and resume, Web Audio, films in a <video> element, and
// the page's alert dialog. The loop runs on the browser's animation frames (emscripten_set_main_loop);
// the engine clock stands still while the page is hidden, so nothing has jumped ahead on return.
#pragma once

#include <memory>

#include "engine/core/Backend.h"

namespace engine {

class MediaIndex;
class WebGraphics;
class WebCanvas;
class WebAlerts;
class GameServiceStandIn;

class WebBackend : public Backend {
public:
    // Time each frame may spend marking decoded pictures ready (those somebody waits for always go).
    static constexpr double kUploadBudgetMs = 8;

    WebBackend();
    ~WebBackend() override;
    void attach(Engine& engine) override;
    bool isHeadless() const override { return false; }
    Graphics& graphics() override;
    Audio& audio() override;
    Video& video() override;
    Alerts& alerts() override;
    GameService& gameService() override;
    void pollInput() override;
    void beginFrame() override;
    void present(Group& root) override;
    bool drewLastFrame() const override { return drew_; }
    bool lastFrameComplete() const override { return complete_; }
    void setWindowMode(const WindowMode& mode) override;
    WindowMode windowMode() const override;
    // The page draws no PNGs of its own: screenshots are the headless build's (false, one console line).
    bool screenshot(Group& root, const std::string& pngPath) override;
    int run() override; // hands the loop to the browser; never returns to the caller's stack
    // One step of the loop at the page's clock (the animation frame, or at once when the page hides).
    void tick();
    // The queued input handed to the game between two frames (from a gesture's handler).
    void takeInput();
    // After every commit of the documents folder: writes it through to the browser's persistent store.
    static void documentsWritten();

private:
    void handle(int kind, double a, double b);
    Engine* engine_ = nullptr;
    std::unique_ptr<MediaIndex> media_;
    std::unique_ptr<WebGraphics> graphics_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<WebAlerts> alerts_;
    std::unique_ptr<GameServiceStandIn> gameService_;
    bool hidden_ = false;
    bool drew_ = false;
    bool complete_ = true;
    bool dirty_ = true; // something not in the display list changed (a picture came, the page was resized)
    uint64_t lastSignature_ = 0;
    WindowMode asked_;    // the last mode the game set
    WindowMode reported_; // the last mode the game heard of
};

} // namespace engine
