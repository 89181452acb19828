// The display-object factory over SDL_image and SDL_ttf. Pictures are decoded into memory surfaces, so it
// works the same with or without a window; each renderer turns them into its own textures.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/backend/common/TtfFonts.h"
#include "engine/display/Graphics.h"

namespace engine {

class Console;
class ResourceFolder;

class SdlGraphics : public Graphics {
public:
    SdlGraphics(ResourceFolder& resources, Console& console);
    ImagePtr newImage(const std::string& resourcePath, double x, double y) override;
    ImageSheetPtr newImageSheet(const std::string& resourcePath, const SheetRecord& sheet) override;
    ImagePtr newSheetImage(const ImageSheetPtr& sheet, int frame, double x, double y) override;
    SpritePtr newSprite(const ImageSheetPtr& sheet, std::vector<SpriteSequence> sequences, double x,
                        double y) override;
    TextPtr newText(const TextOptions& options) override;
    RectPtr newRect(double x, double y, double width, double height) override;
    RoundedRectPtr newRoundedRect(double x, double y, double width, double height, double radius) override;
    LinePtr newLine(double x1, double y1, double x2, double y2) override;
    FontService& fonts() override { return fonts_; }
    TtfFonts& ttf() { return fonts_; }

    // Decoded picture of a resource file, shared while anyone holds it; null (one console line) when missing.
    TexturePtr loadTexture(const std::string& resourcePath);

private:
    ResourceFolder& resources_;
    Console& console_;
    TtfFonts fonts_;
    std::map<std::string, std::weak_ptr<Texture>> cache_;
};

} // namespace engine
