/*
 * Plays one film at a time in the page; a set cover_ means one is on. Whatever ends a film only
 * queues events in pending_, and update hands them to the listener.
 */
#include "engine/backend/web/WebVideo.h"

#include "engine/backend/common/VideoCover.h"
#include "engine/backend/web/MediaIndex.h"
#include "engine/backend/web/WebBridge.h"
#include "engine/core/Engine.h"

namespace engine {

void WebVideo::play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) {
    // A film still running ends first, so its own listener gets Ended.
    stop();
    lastPath_ = resourcePath;
    cover_ = coverStageForVideo(engine_, resourcePath);
    listener_ = std::move(listener);
    if (!media_.hasFilm(resourcePath)) {
        fail(resourcePath + ": No such file or directory");
        return;
    }
    tw_video_play(MediaIndex::url(resourcePath).c_str());
}

void WebVideo::fail(const std::string& message) {
    engine_.console().print("video error: " + message);
    // The listener is copied here because finish moves it into the Ended event queued next.
    if (cover_) pending_.emplace_back(listener_, VideoEvent{VideoEvent::Phase::Error, message});
    finish();
}

void WebVideo::stop() {
    if (cover_) finish();
}

// Takes the film and its cover down and queues the one end event.
void WebVideo::finish() {
    if (!cover_) return;
    tw_video_stop();
    cover_->removeSelf();
    cover_.reset();
    pending_.emplace_back(std::move(listener_), VideoEvent{VideoEvent::Phase::Ended, ""});
    listener_ = nullptr;
}

void WebVideo::update(int64_t) {
    char message[256] = {0};
    if (cover_) {
        const int event = tw_video_take_event(message, sizeof message);
        if (event == 1) finish();
        else if (event == 2) fail(lastPath_ + ": " + message);
    }
    // Emptied before the calls, so a listener may call play or stop; what that queues goes out at
    // the next update.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& [fn, ev] : batch)
        if (fn) fn(ev);
}

} // namespace engine
