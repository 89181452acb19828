// tamsel-icon: draws the desktop icon (an agent's badge on a night-blue tile) at the usual sizes.
//   tamsel-icon OUT_DIR   writes OUT_DIR/<size>/agent-tamsel.png for 32, 48, 64, 128 and 256 pixels.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/canvas/Text.h"

namespace {

using namespace assetgen;

// The ten corners alternate between the outer and inner radius, 36 degrees apart. The first angle
// is -pi/2, which points up because y grows downwards: i = 0 gives (cx, cy - outer), and i = 1 is
// an inner corner at -54 degrees.
std::vector<Pt> star(float cx, float cy, float outer, float inner) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = float(M_PI) * (i / 5.0f - 0.5f);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Drawn for each size rather than scaled, so the small icons keep crisp edges.
Canvas drawIcon(int size) {
    const float s = float(size);
    Canvas c(size, size);
    const float r = s * 0.18f;
    c.fill(boxAround(0, 0, s, s), sdRoundRect(0, 0, s, s, r),
           [&](float, float y) { return mix(rgb(0x1D3557), rgb(0x0B1320), y / s); });
    c.glow(s * 0.5f, s * 0.42f, s * 0.42f, rgb(0x4A78B0, 0.35f));
    // The dark star goes first, slightly larger and lower, so that it stays visible as a rim and
    // shadow round the gold one. At 256 pixels its centre is about 5 pixels lower.
    c.fillPolygon(star(s * 0.5f, s * 0.45f, s * 0.34f, s * 0.15f), rgb(0x8A6A1F));
    c.fillPolygon(star(s * 0.5f, s * 0.43f, s * 0.32f, s * 0.14f), rgb(0xE9C46A));
    c.fillCircle(s * 0.5f, s * 0.43f, s * 0.12f, rgb(0xC99A2E));
    // The 32-pixel icon gets no label. At 48, 0.15 of the size truncates to 7, so the minimum of 8
    // applies; at 256 it gives 38.
    if (size >= 48) {
        TextStyle label{std::max(8, int(s * 0.15f)), Face::SansBold, rgb(0xF1FAEE)};
        drawTextCentred(c, s * 0.5f, s * 0.84f, "TAMSEL", label);
    }
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tamsel-icon OUT_DIR" << std::endl;
        return 1;
    }
    const std::filesystem::path out = argv[1];
    for (int size : {32, 48, 64, 128, 256}) {
        const auto dir = out / (std::to_string(size) + "x" + std::to_string(size));
        std::filesystem::create_directories(dir);
        // The first failed save ends the run with status 1; sizes already written stay on disk.
        if (!savePng(drawIcon(size), dir / "agent-tamsel.png")) {
            std::cerr << "tamsel-icon: cannot write " << (dir / "agent-tamsel.png").string() << std::endl;
            return 1;
        }
    }
    return 0;
}
