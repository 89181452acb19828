/*
 * Shows no video: play() covers the stage and starts a timer, and whichever comes first, the timer
 * or stop(), takes the cover away and sends the listener its Ended event. The cover doubles as the
 * playing flag, so both ways out reset it.
 */
#include "engine/backend/common/StandInVideo.h"

#include "engine/backend/common/VideoCover.h"

#include "engine/core/Engine.h"

namespace engine {

void StandInVideo::play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) {
    // A video still running is ended first, so its listener gets its own Ended on a later turn of
    // the loop.
    stop();
    lastPath_ = resourcePath;
    cover_ = coverStageForVideo(engine_, resourcePath);
    listener_ = std::move(listener);
    timer_ = engine_.timers().performWithDelay(kStandInMs, [this] {
        timer_ = 0;
        end();
    });
}

void StandInVideo::stop() {
    if (!cover_) return;
    engine_.timers().cancel(timer_);
    timer_ = 0;
    // The end still comes from the loop, never from inside the caller's stack.
    engine_.timers().performWithDelay(0, [this, fn = std::move(listener_)] {
        if (fn) fn(VideoEvent{VideoEvent::Phase::Ended, ""});
    });
    listener_ = nullptr;
    cover_->removeSelf();
    cover_.reset();
}

void StandInVideo::end() {
    if (cover_) cover_->removeSelf();
    cover_.reset();
    // Moved out before the call, so a listener that starts the next video from inside it keeps the
    // new listener in place.
    auto fn = std::move(listener_);
    listener_ = nullptr;
    if (fn) fn(VideoEvent{VideoEvent::Phase::Ended, ""});
}

} // namespace engine
