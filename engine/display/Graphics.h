// Makes display objects that need resources or fonts. Never returns null: a missing file gives an Image
// with `missing` set (and one console line naming it), which draws nothing.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"

namespace engine {

class Graphics {
public:
    virtual ~Graphics() = default;

    // Image from a resource file, top-left at (x, y), its size the file's pixel size.
    virtual ImagePtr newImage(const std::string& resourcePath, double x = 0, double y = 0) = 0;
    // Loads a packed sheet image with its descriptor's sheet record.
    virtual ImageSheetPtr newImageSheet(const std::string& resourcePath, const SheetRecord& sheet) = 0;
    // Still image of one frame (1-based), centred at (x, y), with the frame's logical size.
    virtual ImagePtr newSheetImage(const ImageSheetPtr& sheet, int frame, double x = 0, double y = 0) = 0;
    // Sprite centred at (x, y), showing the first frame of the first sequence.
    virtual SpritePtr newSprite(const ImageSheetPtr& sheet, std::vector<SpriteSequence> sequences, double x = 0,
                                double y = 0) = 0;
    virtual TextPtr newText(const TextOptions& options) = 0;
    virtual RectPtr newRect(double x, double y, double width, double height) = 0;
    virtual RoundedRectPtr newRoundedRect(double x, double y, double width, double height, double radius) = 0;
    virtual LinePtr newLine(double x1, double y1, double x2, double y2) = 0;
    virtual FontService& fonts() = 0;

    // Pictures may come after their objects: the window decodes them in the background. True when the
    // image can be drawn now, or never will be (missing, unreadable); always true headless.
    virtual bool isReady(const Image& image) const { return true; }
    // Calls `fn` once the image is ready: at once when it is, otherwise from the engine loop at the start of
    // a frame. The image is decoded before any other waiting picture.
    virtual void whenReady(const ImagePtr& image, std::function<void()> fn) {
        if (fn) fn();
    }
};

} // namespace engine
