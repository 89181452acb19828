#include "engine/backend/common/StandInVideo.h"

#include "engine/core/Engine.h"

namespace engine {

void StandInVideo::play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) {
    lastPath_ = resourcePath;
    ++playing_;
    engine_.console().print("video: " + resourcePath);
    auto cover = engine_.graphics().newRect(0, 0, kStageWidth, kStageHeight);
    cover->fill = Color{0, 0, 0, 255};
    cover->name = "video:" + resourcePath;
    engine_.stage().overlay("video").insert(cover);
    engine_.timers().performWithDelay(kStandInMs, [this, cover, fn = std::move(listener)]() {
        cover->removeSelf();
        --playing_;
        if (fn) fn(VideoEvent{VideoEvent::Phase::Ended, ""});
    });
}

} // namespace engine
