// The display objects every backend makes the same way once it can load a picture and measure text:
// images, sheets and their frames, sprites, texts and shapes. A backend supplies the picture (`loadTexture`)
// and its fonts; the window and headless (SdlGraphics) and the browser (WebGraphics) stand on it. No SDL here.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Graphics.h"

namespace engine {

class Console;

class DisplayMaker : public Graphics {
public:
    explicit DisplayMaker(Console& console) : console_(console) {}
    ImagePtr newImage(const std::string& resourcePath, double x, double y) override;
    ImageSheetPtr newImageSheet(const std::string& resourcePath, const SheetRecord& sheet) override;
    ImagePtr newSheetImage(const ImageSheetPtr& sheet, int frame, double x, double y) override;
    SpritePtr newSprite(const ImageSheetPtr& sheet, std::vector<SpriteSequence> sequences, double x,
                        double y) override;
    TextPtr newText(const TextOptions& options) override;
    RectPtr newRect(double x, double y, double width, double height) override;
    RoundedRectPtr newRoundedRect(double x, double y, double width, double height, double radius) override;
    LinePtr newLine(double x1, double y1, double x2, double y2) override;

    // The picture of a resource file, shared while anyone holds it; null (one console line) when missing.
    virtual TexturePtr loadTexture(const std::string& resourcePath) = 0;

protected:
    Console& console_;
};

} // namespace engine
