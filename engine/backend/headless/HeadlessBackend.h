// The headless backend: virtual clock (time moves only through Engine::advanceBy), virtual audio, the
// video stand-in, recorded alerts, the local game service, and a software renderer for screenshots.
#pragma once

#include <memory>

#include "engine/core/Backend.h"

namespace engine {

class SdlGraphics;
class VirtualAudio;
class RecordedAlerts;
class GameServiceStandIn;
class SoftwareCanvas;

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;
    void attach(Engine& engine) override;
    bool isHeadless() const override { return true; }
    Graphics& graphics() override;
    Audio& audio() override;
    Video& video() override;
    Alerts& alerts() override;
    GameService& gameService() override;
    bool screenshot(Group& root, const std::string& pngPath) override;

private:
    Engine* engine_ = nullptr;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<VirtualAudio> audio_;
    std::unique_ptr<Video> video_; // FfmpegVideo, or the 500 ms stand-in without FFmpeg
    std::unique_ptr<RecordedAlerts> alerts_;
    std::unique_ptr<GameServiceStandIn> gameService_;
    std::unique_ptr<SoftwareCanvas> canvas_; // made on the first screenshot
};

} // namespace engine
