// Full-screen video in the stage's 1280 x 720 view, above every scene. Built with FFmpeg the file is decoded
// off the main thread and shown in step with the engine clock (headless: it lasts the file's real length
// on the virtual clock); built without it, a black 500 ms wait stands in, then the end event.
#pragma once

#include <cstdint>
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
    // Plays a resource video full screen (1280 x 720 at 0,0); listener gets Error (if any) then Ended, once,
    // always from the engine loop. A video already playing is stopped first (its listener gets Ended).
    virtual void play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) = 0;
    virtual bool isPlaying() const = 0;
    virtual const std::string& lastPath() const = 0;
    // Stops the playing video and releases it; its listener still gets Ended, from the loop.
    virtual void stop() {}
    // The video on screen, empty when none (named in the driver's dump).
    virtual std::string playingPath() const { return isPlaying() ? lastPath() : std::string(); }
    // Engine loop, every frame before drawing: shows the picture that is due and delivers ends and errors.
    virtual void update(int64_t nowMs) {}
    // Before a screenshot: where nothing decodes ahead (headless), decode the picture due now.
    virtual void prepareScreenshot() {}
};

} // namespace engine
