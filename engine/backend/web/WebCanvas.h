// Draws the display list into the page's canvas with the window's rules: the same transforms, masks (as
// their bounding box), alpha, tint, trimmed frames, rounded boxes, strokes centred on the edge and lines.
// A picture the browser has not decoded yet is left out of the frame, which is then incomplete; one whose
// pixels the page closed while it was off the stage holds the frame back (the canvas keeps the last one)
// until they are decoded again, so the stage never shows a hole where a picture was.
#pragma once

#include <vector>

#include "engine/display/Affine.h"
#include "engine/display/Graphics.h"

namespace engine {

class WebFonts;

class WebCanvas {
public:
    explicit WebCanvas(WebFonts& fonts) : fonts_(fonts) {}
    // False when the frame was held back for a picture being decoded again.
    bool draw(const Group& root);
    bool complete() const { return waiting_.empty(); }
    const std::vector<TexturePtr>& waitingForPixels() const { return waiting_; }

private:
    friend struct DrawByKind;
    struct Clip {
        bool on = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha, const Clip& clip);
    void setClip(const Clip& clip);
    bool clipFor(const DisplayObject& o, const Affine& m, Clip& clip) const;
    void drawImage(const DisplayObject& o, const TexturePtr& texture, const FrameRect& fr, const Affine& m, double alpha);
    void drawText(const Text& t, const Affine& m, double alpha);
    void drawRect(const Rect& r, const Affine& m, double alpha);
    void drawRoundedRect(const RoundedRect& r, const Affine& m, double alpha);
    void drawLine(const Line& l, const Affine& m, double alpha);
    void fill(const std::vector<Point>& local, const Affine& m, Color c, double alpha);
    void ring(const std::vector<Point>& outer, const std::vector<Point>& inner, const Affine& m, Color c, double alpha);
    WebFonts& fonts_;
    std::vector<TexturePtr> waiting_;
    bool probing_ = false; // a pass that only asks whether every drawn picture has its pixels
    bool heldBack_ = false;
};

} // namespace engine
