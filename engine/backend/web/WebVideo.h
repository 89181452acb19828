// Films in the browser: a <video> element over the stage plays the H.264 file (its own sound at the
// effects volume), while a black cover named after the film stands in the display list. The end and an error
// (the browser's message) reach the listener from the engine loop, Error first, then Ended, once.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/media/Video.h"

namespace engine {

class Engine;
class MediaIndex;

class WebVideo : public Video {
public:
    WebVideo(Engine& engine, const MediaIndex& media) : engine_(engine), media_(media) {}
    void play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) override;
    bool isPlaying() const override { return cover_ != nullptr; }
    const std::string& lastPath() const override { return lastPath_; }
    void stop() override;
    void update(int64_t nowMs) override;

private:
    void fail(const std::string& message);
    void finish();
    Engine& engine_;
    const MediaIndex& media_;
    std::string lastPath_;
    RectPtr cover_;
    std::function<void(const VideoEvent&)> listener_;
    std::deque<std::pair<std::function<void(const VideoEvent&)>, VideoEvent>> pending_;
};

} // namespace engine
