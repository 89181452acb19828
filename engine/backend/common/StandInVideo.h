// A build without video playback: a black full-screen cover stands in for 500 ms, then the end event
// arrives.
#pragma once

#include <functional>

#include "engine/core/Timers.h"
#include "engine/display/Shapes.h"
#include "engine/media/Video.h"

namespace engine {

class Engine;

class StandInVideo : public Video {
public:
    static constexpr int kStandInMs = 500;
    explicit StandInVideo(Engine& engine) : engine_(engine) {}
    void play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) override;
    bool isPlaying() const override { return cover_ != nullptr; }
    const std::string& lastPath() const override { return lastPath_; }
    void stop() override;

private:
    void end();
    Engine& engine_;
    RectPtr cover_;
    TimerId timer_ = 0;
    std::function<void(const VideoEvent&)> listener_;
    std::string lastPath_;
};

} // namespace engine
