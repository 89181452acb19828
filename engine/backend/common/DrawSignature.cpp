/*
 * Boils the display tree down to one 64-bit number. drawSignature starts a Hasher at the root, and
 * addObject walks the tree depth first, feeding it each shown object's common fields and then
 * those of its kind. The hash depends on order, so swapping two different siblings changes it just
 * as a move does. A field that affects drawing but is not added here would change without the
 * fingerprint noticing.
 */
#include "engine/backend/common/DrawSignature.h"

#include <cstring>
#include <string>

#include "engine/backend/common/Texture.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"

namespace engine {

namespace {

// FNV-1a over the bytes of each value.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        auto* c = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    }
    // Takes the raw bytes, so T must be a plain value without padding; padding could differ
    // between equal values.
    template <typename T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    // The length goes in first, so the lines "ab", "c" and "a", "bc" hash differently.
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const Color& c) {
        const uint8_t v[4] = {c.r, c.g, c.b, c.a};
        bytes(v, 4);
    }
};

void addFrame(Hasher& h, const FrameRect& f) {
    const int v[9] = {f.x, f.y, f.width, f.height, f.trimmed, f.sourceX, f.sourceY, f.sourceWidth, f.sourceHeight};
    h.bytes(v, sizeof v);
}

// By serial, never by address: a new picture may take a freed one's address.
void addPicture(Hasher& h, const Texture* texture) { h.add(texture ? texture->serial() : uint64_t{0}); }

void addObject(Hasher& h, const DisplayObject& o) {
    // A hidden object's fields and children are skipped, so changes below a hidden group leave the
    // fingerprint alone until it shows again.
    if (!o.isVisible || o.isRemoved() || o.alpha <= 0) {
        h.add(uint8_t{0}); // hidden: only that it is
        return;
    }
    // The added 1 keeps kind 0 apart from the 0 that stands for hidden.
    h.add(static_cast<uint8_t>(static_cast<int>(o.kind()) + 1));
    const double place[11] = {o.x, o.y, o.width, o.height, o.xScale, o.yScale, o.rotation, o.alpha, o.anchorX,
                              o.anchorY, double(o.hasMask)};
    h.bytes(place, sizeof place);
    // Mask values count only while the mask is on; hasMask itself is already in the block above.
    if (o.hasMask) {
        const double mask[7] = {o.maskWidth, o.maskHeight, o.maskX, o.maskY, o.maskScaleX, o.maskScaleY, o.maskRotation};
        h.bytes(mask, sizeof mask);
    }
    h.add(o.tint);
    switch (o.kind()) {
    case DisplayObject::Kind::Group: {
        const auto& kids = static_cast<const Group&>(o).children();
        // The count marks where this group's list ends: without it, moving a child out to sit
        // right after its group would hash the same.
        h.add(kids.size());
        for (const auto& k : kids) addObject(h, *k);
        break;
    }
    case DisplayObject::Kind::Image: {
        const auto& img = static_cast<const Image&>(o);
        addPicture(h, img.texture.get());
        h.add(img.missing);
        addFrame(h, img.source);
        break;
    }
    case DisplayObject::Kind::Sprite: {
        const auto& sp = static_cast<const Sprite&>(o);
        addPicture(h, sp.sheet ? sp.sheet->texture.get() : nullptr);
        if (const FrameRect* r = sp.currentRect()) addFrame(h, *r);
        else h.add(uint8_t{0});
        break;
    }
    case DisplayObject::Kind::Text: {
        const auto& t = static_cast<const Text&>(o);
        h.add(t.fontSize());
        h.add(t.bold());
        h.add(static_cast<int>(t.align()));
        h.add(t.color);
        h.add(t.lines().size());
        for (const auto& line : t.lines()) h.add(line);
        break;
    }
    case DisplayObject::Kind::Rect:
    case DisplayObject::Kind::RoundedRect: {
        const auto& r = static_cast<const Rect&>(o);
        h.add(r.fill);
        h.add(r.stroke);
        h.add(r.strokeWidth);
        // Only the rounded kind has this field, so the cast must stay behind the kind check.
        if (o.kind() == DisplayObject::Kind::RoundedRect) h.add(static_cast<const RoundedRect&>(o).cornerRadius);
        break;
    }
    case DisplayObject::Kind::Line: {
        const auto& l = static_cast<const Line&>(o);
        const double v[3] = {l.dx, l.dy, l.strokeWidth};
        h.bytes(v, sizeof v);
        h.add(l.color);
        break;
    }
    }
}

} // namespace

uint64_t drawSignature(const Group& root) {
    Hasher h;
    addObject(h, root);
    return h.h;
}

} // namespace engine
