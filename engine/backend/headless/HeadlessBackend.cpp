/*
 * Builds the engine's services for a run without window or sound device and hands them out by
 * reference. attach() must come first: it creates the objects that the accessors and screenshot()
 * dereference without a check. The drawing canvas is left until a screenshot is asked for, since
 * it needs the fonts held by the graphics object.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/backend/common/GameServiceStandIn.h"
#include "engine/backend/common/RecordedAlerts.h"
#include "engine/backend/common/SdlGraphics.h"
#include "engine/backend/common/SoftwareCanvas.h"
#include "engine/backend/common/StandInVideo.h"
#ifdef TAMSEL_HAVE_FFMPEG
#include "engine/backend/common/FfmpegVideo.h"
#endif
#include "engine/backend/common/VirtualAudio.h"
#include "engine/core/Engine.h"

namespace engine {

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() {
    canvas_.reset(); // before the fonts it draws with
}

void HeadlessBackend::attach(Engine& engine) {
    engine_ = &engine;
    engine.gyroscope().setAvailable(true); // readings come from the driver's "gyro" command
    graphics_ = std::make_unique<SdlGraphics>(engine.resources(), engine.console());
    audio_ = std::make_unique<VirtualAudio>(engine);
#ifdef TAMSEL_HAVE_FFMPEG
    // Both branches fill the same base-class pointer, so the build option changes nothing for
    // callers of video().
    video_ = std::make_unique<FfmpegVideo>(engine, false);
#else
    video_ = std::make_unique<StandInVideo>(engine);
#endif
    alerts_ = std::make_unique<RecordedAlerts>(engine);
    gameService_ = std::make_unique<GameServiceStandIn>(engine);
}

Graphics& HeadlessBackend::graphics() { return *graphics_; }
Audio& HeadlessBackend::audio() { return *audio_; }
Video& HeadlessBackend::video() { return *video_; }
Alerts& HeadlessBackend::alerts() { return *alerts_; }
GameService& HeadlessBackend::gameService() { return *gameService_; }

// The canvas is kept for later screenshots. The video gets its turn to prepare before the tree is
// drawn, and an empty error text from the canvas means success.
bool HeadlessBackend::screenshot(Group& root, const std::string& pngPath) {
    if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(graphics_->ttf());
    video_->prepareScreenshot();
    std::string error = canvas_->screenshot(root, pngPath);
    if (error.empty()) return true;
    engine_->console().print("screenshot " + pngPath + " failed: " + error);
    return false;
}

} // namespace engine
