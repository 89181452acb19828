// The black stage a film plays over (or, where no film can play, stands in for it): one full-stage rectangle
// named after the film in the "video" overlay, brought to the front. The stand-in video and the browser's
// <video> share it, so a dump names a playing film the same way on every backend.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/display/Shapes.h"

namespace engine {

inline RectPtr coverStageForVideo(Engine& engine, const std::string& resourcePath) {
    engine.console().print("video: " + resourcePath);
    RectPtr cover = engine.graphics().newRect(0, 0, kStageWidth, kStageHeight);
    cover->fill = Color{0, 0, 0, 255};
    cover->name = "video:" + resourcePath;
    Group& layer = engine.stage().overlay("video");
    layer.toFront();
    layer.insert(cover);
    return cover;
}

} // namespace engine
