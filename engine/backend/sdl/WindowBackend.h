// The desktop backend: a resizable window showing the 1280 x 720 stage letter-boxed, the mouse as touch,
// F11 for full screen, focus as suspend and resume, the real clock, and SDL_mixer audio (or silent
// virtual audio when no device opens). Pictures are decoded in the background and put on the renderer a
// few at a time at the start of each frame; a frame in which nothing changed is neither drawn nor presented.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class SdlGraphics;
class StageRenderer;
class RecordedAlerts;
class GameServiceStandIn;
class SoftwareCanvas;
class Texture;

class WindowBackend : public Backend {
public:
    // Time each frame may spend putting decoded pictures on the renderer (one always goes, and every
    // picture somebody waits for).
    static constexpr double kUploadBudgetMs = 8;
    // Frames are shown this long after their deadline: the main thread's budget for a frame's work.
    static constexpr int64_t kPresentAfterMs = 16;
    // Work in a frame before its drawing after which the drawing waits for the next frame, and how many
    // frames in a row it may wait.
    static constexpr double kDrawAfterWorkMs = 5;
    static constexpr int kMaxDeferredDraws = 4;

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
    void beginFrame() override;
    void present(Group& root) override;
    bool drewLastFrame() const override { return drew_; }
    bool lastFrameComplete() const override { return complete_; }
    // The window's last drawn picture, read back from the renderer, as PNG (benchmarks compare drawings).
    bool saveWindowPixels(const std::string& pngPath);
    bool screenshot(Group& root, const std::string& pngPath) override;
    int run() override;
    // The window's loop for `ms` of the real clock (until quit when negative), continuing the engine's clock.
    int runFor(int64_t ms);
    void setWindowMode(const WindowMode& mode) override;
    WindowMode windowMode() const override;

    // The renderer in use ("software", "opengl", ...), for the log and tests.
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void handle(const SDL_Event& e);
    void openRenderer(const std::string& choice);
    void fitStage();
    void tiltByMouse(int x, int y, bool feed);
    void applyMode(const WindowMode& mode);
    void reportWindow(); // tells the engine when the window's mode changed since it last heard
    SDL_Texture* stageTarget();
    SDL_Surface* windowSurface(SDL_Texture* target);
    void holdForPresent();
    bool deferDraw();
    int64_t loopClock() const; // the engine's clock while the loop runs
    Engine* engine_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<StageRenderer> stage_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Video> video_; // FfmpegVideo, or the 500 ms stand-in without FFmpeg
    std::unique_ptr<RecordedAlerts> alerts_;
    std::unique_ptr<GameServiceStandIn> gameService_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    std::vector<std::shared_ptr<Texture>> toUpload_;
    bool mouseDown_ = false;
    std::optional<std::pair<int, int>> lastMouse_; // for the mouse tilt
    bool focused_ = true;
    bool drew_ = false;
    bool complete_ = true;
    bool dirty_ = true; // something not in the display list changed (a picture came, the window was resized)
    uint64_t lastSignature_ = 0;
    WindowMode windowed_;  // the size of the window when it is not full screen
    bool fullScreen_ = false;
    WindowMode reported_;
    // SDL's software renderer scales every copy on its own: there, a scaled window gets the stage drawn at
    // 1280 x 720 into this texture and scaled in one copy (null while the window is the stage's size).
    SDL_Texture* stageTarget_ = nullptr;
    bool noStageTarget_ = false; // the renderer cannot make one: draw straight to the window
    bool looping_ = false;        // inside runFor(): frames keep their moment on screen
    int deferredInRow_ = 0;       // frames in a row that left their drawing to the next
    int64_t loopBase_ = 0;        // the engine's clock when the loop started
    std::chrono::steady_clock::time_point loopStart_;
    bool anchored_ = false;
    int64_t loopEndedAt_ = 0;     // the engine's clock when the last loop ended
};

} // namespace engine
