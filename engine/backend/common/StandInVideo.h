// The desktop build has no video playback: a black full-screen cover stands in for 500 ms, then the
// end event arrives.
#pragma once

#include "engine/display/Shapes.h"
#include "engine/media/Video.h"

namespace engine {

class Engine;

class StandInVideo : public Video {
public:
    static constexpr int kStandInMs = 500;
    explicit StandInVideo(Engine& engine) : engine_(engine) {}
    void play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) override;
    bool isPlaying() const override { return playing_ > 0; }
    const std::string& lastPath() const override { return lastPath_; }

private:
    Engine& engine_;
    int playing_ = 0;
    std::string lastPath_;
};

} // namespace engine
