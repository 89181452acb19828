// Videos decoded by FFmpeg and shown full screen in the "video" overlay, above every scene.
//
// In the window a worker thread opens the file, decodes the whole sound track (our videos last seconds)
// and then decodes pictures a few frames ahead; the main loop only picks the picture that is due on the
// engine clock, so no frame of the game waits for the decoder. Until the first picture is ready the screen
// stays black. The sound starts with the first picture and plays through the engine's audio, so pausing
// all audio (suspend) pauses the video with it.
//
// Headless nothing is decoded ahead: the file is opened to read its length, the video ends after that
// length on the virtual clock, and a picture is decoded only when a screenshot needs it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/media/Audio.h"
#include "engine/media/Video.h"

namespace engine {

class Engine;
class VideoDecoder;

class FfmpegVideo : public Video {
public:
    // `decodeAhead`: true in the window (worker thread, real clock), false headless.
    FfmpegVideo(Engine& engine, bool decodeAhead);
    ~FfmpegVideo() override;
    void play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) override;
    bool isPlaying() const override { return current_ != nullptr; }
    const std::string& lastPath() const override { return lastPath_; }
    void stop() override;
    void update(int64_t nowMs) override;
    void prepareScreenshot() override;

    // A picture that has not come from the worker within this time ends the video with an error.
    static constexpr int64_t kStartTimeoutMs = 10000;

private:
    struct Worker;
    struct Playback;
    void start(Playback& p, int64_t nowMs);
    void showDuePicture(Playback& p, int64_t mediaMs);
    void fail(const std::string& message);
    void finish();
    void reapWorkers();
    int64_t mediaTime(const Playback& p, int64_t nowMs) const;

    Engine& engine_;
    bool decodeAhead_;
    std::unique_ptr<Playback> current_;
    std::vector<std::shared_ptr<Worker>> retired_; // stopped workers, joined once they have returned
    std::vector<std::pair<std::function<void(const VideoEvent&)>, VideoEvent>> pending_;
    std::string lastPath_;
    ListenerId systemListener_ = 0;
};

} // namespace engine
