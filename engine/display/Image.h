// Pictures: from a file in the resource folder (placed by top-left) or a frame of an image sheet (placed by
// centre). A trimmed frame keeps the logical size of its whole source picture; its kept pixels sit at
// (sourceX, sourceY) inside that box and the rest is transparent.
#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

class Texture; // owned by the graphics backend; opaque to the game
using TexturePtr = std::shared_ptr<Texture>;

// Where one frame lies in a packed sheet image, and the picture it was cut from.
struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool trimmed = false;
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    std::string name = {}; // the frame's name in its descriptor, when known (names images in dumps and tests)
    int logicalWidth() const { return trimmed ? sourceWidth : width; }
    int logicalHeight() const { return trimmed ? sourceHeight : height; }
};

// The sheet record of a descriptor: frame number n (1-based) is frames[n - 1].
struct SheetRecord {
    std::vector<FrameRect> frames;
    int sheetContentWidth = 0, sheetContentHeight = 0;
};

struct ImageSheet {
    std::string file;   // resource path of the packed image
    SheetRecord sheet;
    TexturePtr texture; // null when the file could not be loaded (frames then draw nothing)
    int frameCount() const { return static_cast<int>(sheet.frames.size()); }
};
using ImageSheetPtr = std::shared_ptr<ImageSheet>;

// The opt-in hit test by drawn pixels: with `above` set (0..254), a point counts only where the pixel drawn
// there is more opaque than it; pictures whose boxes overlap (slices of one ring) can then be told apart.
struct OpacityHit {
    int above = -1; // -1: the whole box takes touches (the default)
    bool enabled() const { return above >= 0; }
};

// Opacity (0..255) of the frame's pixel under a point of the object's logical box (0 where nothing is drawn:
// outside the kept pixels of a trimmed frame, outside the texture, or no texture at all).
int frameOpacityAt(const DisplayObject& object, const TexturePtr& texture, const FrameRect& frame, double localX,
                   double localY);

class Image : public DisplayObject {
public:
    Kind kind() const override { return Kind::Image; }
    bool hitTest(double sx, double sy) const override;
    OpacityHit opacityHit;        // see hitByOpacity
    // Opts in to be touched only where the drawn pixel's opacity is above `above` (0..254).
    void hitByOpacity(int above);
    TexturePtr texture;           // null for a missing file: nothing is drawn
    FrameRect source;             // the part of the texture drawn (whole texture for files)
    ImageSheetPtr sheet;          // set for sheet frames
    int sheetFrame = 0;           // 1-based frame number for sheet frames, 0 for files
    bool missing = false;         // the file or frame could not be found
};
using ImagePtr = std::shared_ptr<Image>;

} // namespace engine
