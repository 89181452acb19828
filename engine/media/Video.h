// Full-screen video. The desktop build has no video playback: a 500 ms delay stands in, then the end event.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct VideoEvent {
    enum class Phase { Ended, Error } phase = Phase::Ended;
    std::string message; // for errors: the platform's message
};

class Video {
public:
    virtual ~Video() = default;
    // Plays a resource video full screen (1280 x 720 at 0,0); listener gets Error (if any) then Ended.
    virtual void play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) = 0;
    virtual bool isPlaying() const = 0;
    virtual const std::string& lastPath() const = 0;
};

} // namespace engine
