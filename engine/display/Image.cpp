/*
 * Decides whether a touch lands on an image or sprite: by its box alone or, after hitByOpacity, by
 * the drawn pixel too. Both hitTest overrides hand their current frame to hitsDrawnPixel, which
 * turns the stage point into a local one for frameOpacityAt to look up in the texture.
 */
#include "engine/display/Image.h"

#include <cmath>

#include "engine/display/PictureOpacity.h"
#include "engine/display/Sprite.h"

namespace engine {

int frameOpacityAt(const DisplayObject& o, const TexturePtr& texture, const FrameRect& f, double lx, double ly) {
    if (!texture || o.width <= 0 || o.height <= 0) return 0;
    // The logical box is stretched to the object's size, as the renderer draws it.
    const double u = lx * f.logicalWidth() / o.width, v = ly * f.logicalHeight() / o.height;
    // With a picture 100 wide, sourceX 10 and the object 200 wide, local x 60 gives u 30 and kx
    // 20.
    const double kx = u - (f.trimmed ? f.sourceX : 0), ky = v - (f.trimmed ? f.sourceY : 0);
    if (kx < 0 || ky < 0 || kx >= f.width || ky >= f.height) return 0;
    return pictureOpacityAt(*texture, f.x + static_cast<int>(std::floor(kx)), f.y + static_cast<int>(std::floor(ky)));
}

namespace {

bool hitsDrawnPixel(const DisplayObject& o, const OpacityHit& rule, const TexturePtr& texture, const FrameRect* f,
                    double sx, double sy) {
    // The qualified name calls the plain box test; a virtual call would come back here without
    // end.
    if (!o.DisplayObject::hitTest(sx, sy)) return false;
    if (!rule.enabled()) return true;
    if (!f) return false;
    const Point p = o.stageToLocal(sx, sy);
    return frameOpacityAt(o, texture, *f, p.x, p.y) > rule.above;
}

} // namespace

void Image::hitByOpacity(int above) {
    opacityHit.above = above;
    if (texture) keepPictureOpacities(*texture);
}

void Sprite::hitByOpacity(int above) {
    opacityHit.above = above;
    if (sheet && sheet->texture) keepPictureOpacities(*sheet->texture);
}

bool Image::hitTest(double sx, double sy) const {
    return hitsDrawnPixel(*this, opacityHit, texture, missing ? nullptr : &source, sx, sy);
}

bool Sprite::hitTest(double sx, double sy) const {
    return hitsDrawnPixel(*this, opacityHit, sheet ? sheet->texture : nullptr, currentRect(), sx, sy);
}

} // namespace engine
