// The one switch over the kinds of display object, for every renderer: a group draws its children in order,
// an image and a sprite's current frame are both a picture (a missing image or a frame-less sprite draws
// nothing), and texts and shapes each have their own call. A renderer names `DrawByKind` its friend and has
// drawObject, drawImage, drawText, drawRect, drawRoundedRect and drawLine.
#pragma once

#include "engine/display/Affine.h"
#include "engine/display/Graphics.h"

namespace engine {

struct DrawByKind {
    template <class Renderer, class Clip>
    static void draw(Renderer& r, const DisplayObject& o, const Affine& m, double alpha, const Clip& clip) {
        switch (o.kind()) {
        case DisplayObject::Kind::Group:
            for (const auto& child : static_cast<const Group&>(o).children()) r.drawObject(*child, m, alpha, clip);
            break;
        case DisplayObject::Kind::Image: {
            const auto& img = static_cast<const Image&>(o);
            if (!img.missing) r.drawImage(o, img.texture, img.source, m, alpha);
            break;
        }
        case DisplayObject::Kind::Sprite: {
            const auto& sp = static_cast<const Sprite&>(o);
            if (const FrameRect* fr = sp.currentRect(); fr && sp.sheet) r.drawImage(o, sp.sheet->texture, *fr, m, alpha);
            break;
        }
        case DisplayObject::Kind::Text: r.drawText(static_cast<const Text&>(o), m, alpha); break;
        case DisplayObject::Kind::Rect: r.drawRect(static_cast<const Rect&>(o), m, alpha); break;
        case DisplayObject::Kind::RoundedRect: r.drawRoundedRect(static_cast<const RoundedRect&>(o), m, alpha); break;
        case DisplayObject::Kind::Line: r.drawLine(static_cast<const Line&>(o), m, alpha); break;
        }
    }
};

} // namespace engine
