// The desktop backend: a resizable window showing the 1280 x 720 stage letter-boxed, the mouse as touch,
// F11 for full screen, focus as suspend and resume, the real clock, and SDL_mixer audio (or silent
// virtual audio when no device opens).
#pragma once

#include <memory>

#include "engine/backend/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlGraphics;
class StageRenderer;
class StandInVideo;
class RecordedAlerts;
class GameServiceStandIn;
class SoftwareCanvas;

class WindowBackend : public Backend {
public:
    WindowBackend();
    ~WindowBackend() override;
    // False when SDL cannot make a window (no display); the caller may fall back to headless.
    static bool available();
    void attach(Engine& engine) override;
    bool isHeadless() const override { return false; }
    Graphics& graphics() override;
    Audio& audio() override;
    Video& video() override;
    Alerts& alerts() override;
    GameService& gameService() override;
    void pollInput() override;
    void present(Group& root) override;
    bool drewLastFrame() const override { return drew_; }
    bool lastFrameComplete() const override { return complete_; }
    bool screenshot(Group& root, const std::string& pngPath) override;
    int run() override;

private:
    void handle(const SDL_Event& e);
    Engine* engine_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<StageRenderer> stage_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<StandInVideo> video_;
    std::unique_ptr<RecordedAlerts> alerts_;
    std::unique_ptr<GameServiceStandIn> gameService_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    bool mouseDown_ = false;
    bool focused_ = true;
    bool drew_ = false;
    bool complete_ = true;
};

} // namespace engine
