/*
 * Builds display objects with their fields filled in and leaves drawing to the renderers. Pictures
 * come from the backend's loadTexture; a sheet from newImageSheet carries its texture and its
 * fitted frames on to newSheetImage and newSprite. A missing picture or frame still yields an
 * object, so the caller gets no null pointer for it.
 */
#include "engine/backend/common/DisplayMaker.h"

#include <algorithm>

#include "engine/backend/common/Texture.h"
#include "engine/console/Console.h"

namespace engine {

ImagePtr DisplayMaker::newImage(const std::string& resourcePath, double x, double y) {
    auto img = std::make_shared<Image>();
    img->name = resourcePath;
    img->x = x;
    img->y = y;
    img->texture = loadTexture(resourcePath);
    // The object keeps its name and place, but its size and source stay at their defaults.
    if (!img->texture) {
        img->missing = true;
        return img;
    }
    img->source = FrameRect{0, 0, img->texture->width(), img->texture->height()};
    img->width = img->texture->width();
    img->height = img->texture->height();
    return img;
}

ImageSheetPtr DisplayMaker::newImageSheet(const std::string& resourcePath, const SheetRecord& sheet) {
    auto s = std::make_shared<ImageSheet>();
    s->file = resourcePath;
    s->sheet = sheet;
    s->texture = loadTexture(resourcePath);
    if (s->texture) {
        // A frame reaching past the picture would read outside it: such frames are cut to the picture.
        for (size_t i = 0; i < s->sheet.frames.size(); ++i) {
            FrameRect& f = s->sheet.frames[i];
            const int w = s->texture->width(), h = s->texture->height();
            if (f.x < 0 || f.y < 0 || f.width < 0 || f.height < 0 || f.x + f.width > w || f.y + f.height > h) {
                // Frames are numbered from 1 in messages and in newSheetImage, while the vector
                // counts from 0.
                console_.print("sheet " + resourcePath + ": frame " + std::to_string(i + 1) +
                               " lies outside the picture; cut to fit");
                // The corner is clamped before the size, because the room left depends on it. In a
                // picture 100 wide, x 90 with width 20 becomes width 10, and x 120 becomes x 100
                // with width 0.
                f.x = std::clamp(f.x, 0, w);
                f.y = std::clamp(f.y, 0, h);
                f.width = std::clamp(f.width, 0, w - f.x);
                f.height = std::clamp(f.height, 0, h - f.y);
            }
        }
    }
    return s;
}

ImagePtr DisplayMaker::newSheetImage(const ImageSheetPtr& sheet, int frame, double x, double y) {
    auto img = std::make_shared<Image>();
    img->x = x;
    img->y = y;
    // Sheet images and sprites are anchored at their middle; newImage leaves the anchor at its
    // default.
    img->anchorX = img->anchorY = 0.5;
    img->sheet = sheet;
    img->sheetFrame = frame;
    img->name = (sheet ? sheet->file : std::string("?")) + "#" + std::to_string(frame);
    // The name is settled before the frame is rejected, so the message below can say which one was
    // asked for, such as the file name followed by #7. The range test must come before the index.
    if (sheet && frame >= 1 && frame <= sheet->frameCount() && !sheet->sheet.frames[frame - 1].name.empty())
        img->name = sheet->sheet.frames[frame - 1].name;
    if (!sheet || frame < 1 || frame > sheet->frameCount()) {
        console_.print("sheet frame not found: " + img->name);
        img->missing = true;
        return img;
    }
    img->source = sheet->sheet.frames[frame - 1];
    img->texture = sheet->texture;
    // A valid frame of a sheet whose picture did not load still gets its size, but is marked
    // missing so DrawByKind skips it.
    img->missing = !img->texture;
    img->width = img->source.logicalWidth();
    img->height = img->source.logicalHeight();
    return img;
}

SpritePtr DisplayMaker::newSprite(const ImageSheetPtr& sheet, std::vector<SpriteSequence> sequences, double x,
                                  double y) {
    auto sp = std::make_shared<Sprite>();
    sp->x = x;
    sp->y = y;
    sp->anchorX = sp->anchorY = 0.5;
    sp->sheet = sheet;
    sp->sequences = std::move(sequences);
    if (sheet) sp->name = sheet->file;
    // The sequence must be chosen before currentRect is asked, since the sprite takes its size
    // from the frame that is then current.
    if (!sp->sequences.empty()) sp->setSequence(sp->sequences.front().name);
    if (const FrameRect* r = sp->currentRect()) {
        sp->width = r->logicalWidth();
        sp->height = r->logicalHeight();
    } else {
        console_.print("sprite: no frame to show in " + (sheet ? sheet->file : std::string("(no sheet)")));
    }
    return sp;
}

TextPtr DisplayMaker::newText(const TextOptions& options) { return std::make_shared<Text>(&fonts(), options); }

RectPtr DisplayMaker::newRect(double x, double y, double width, double height) {
    auto r = std::make_shared<Rect>();
    r->x = x;
    r->y = y;
    r->width = width;
    r->height = height;
    return r;
}

RoundedRectPtr DisplayMaker::newRoundedRect(double x, double y, double width, double height, double radius) {
    auto r = std::make_shared<RoundedRect>();
    r->x = x;
    r->y = y;
    r->width = width;
    r->height = height;
    r->cornerRadius = radius;
    return r;
}

LinePtr DisplayMaker::newLine(double x1, double y1, double x2, double y2) {
    auto l = std::make_shared<Line>();
    l->x = x1;
    l->y = y1;
    // The end is kept as an offset from the start: a line from (10, 20) to (40, 60) has dx 30 and
    // dy 40.
    l->dx = x2 - x1;
    l->dy = y2 - y1;
    return l;
}

} // namespace engine
