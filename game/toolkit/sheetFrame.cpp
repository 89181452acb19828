/*
 * Turns a frame name into an image: the descriptor gives the number, the sheet gives the picture,
 * and when either is absent a placeholder stands in.
 */
#include "game/toolkit/sheetFrame.h"

#include "engine/core/Engine.h"
#include "game/toolkit/SheetDescriptor.h"

namespace tamsel::toolkit {

engine::ImagePtr frameImage(engine::Engine& engine, const engine::ImageSheetPtr& sheet,
                            const SheetDescriptor& descriptor, const std::string& frame, double x, double y) {
    const auto index = descriptor.getFrameIndex(frame);
    if (sheet && index) {
        auto image = engine.graphics().newSheetImage(sheet, *index, x, y);
        image->name = frame;
        return image;
    }
    engine.console().print("sheet " + descriptor.module() + (sheet ? " has no frame " : " is not loaded for frame ") +
                           frame);
    // The placeholder is a real object, so callers can set its tint or position without a null
    // check.
    auto image = std::make_shared<engine::Image>();
    image->x = x;
    image->y = y;
    image->anchorX = image->anchorY = 0.5;
    image->missing = true;
    image->name = frame;
    return image;
}

} // namespace tamsel::toolkit
