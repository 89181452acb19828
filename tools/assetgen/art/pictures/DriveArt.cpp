// The drive: the view from the driver's seat along the waterfront, the city on the left and the bay with the
// bridge on the right. The three frames loop every 100 ms, so everything that moves (lane marks, lamp posts,
// railing posts) advances by a third of its spacing from one frame to the next and the loop closes seamlessly.
#include "tools/assetgen/art/pictures/DriveArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "tools/assetgen/art/Scatter.h"
#include "tools/assetgen/svg/Svg.h"
#include "tools/assetgen/svg/SvgRender.h"

namespace assetgen {
namespace {

using svg::f;
using svg::hex;
using svg::shade;

// A pinhole camera 1.2 m above the road: x to the right, y up, z ahead, in metres.
constexpr float kFocal = 520, kHorizon = 330, kEye = 1.2f;
constexpr float kStep = 4;    // metres driven from one frame to the next
constexpr float kPeriod = 12; // spacing of lane marks and lamp posts: three steps

struct P {
    float x, y;
};
P project(float x, float y, float z) { return {640 + x * kFocal / z, kHorizon + (kEye - y) * kFocal / z}; }

std::string quad(P a, P b, P c, P d) {
    return f("M%.1f %.1fL%.1f %.1fL%.1f %.1fL%.1f %.1fZ", a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}
// A strip lying on the road between x0 and x1, from depth z0 to z1.
std::string groundStrip(float x0, float x1, float z0, float z1, float y = 0) {
    return quad(project(x0, y, z0), project(x1, y, z0), project(x1, y, z1), project(x0, y, z1));
}
// A wall standing along the road at x, from depth z0 to z1, between heights y0 and y1.
std::string sideWall(float x, float z0, float z1, float y0, float y1) {
    return quad(project(x, y0, z0), project(x, y1, z0), project(x, y1, z1), project(x, y0, z1));
}

void skyAndShore(svg::Doc& d) {
    d << f("<rect width=\"1280\" height=\"%.0f\" fill=\"%s\"/>", kHorizon + 2,
           d.linear(0, 0, 0, kHorizon, {{0, 0x2E5A8E}, {0.7f, 0xB8C8D8}, {1, 0xF0C8A0}}).c_str());
    d << f("<circle cx=\"1010\" cy=\"300\" r=\"160\" fill=\"%s\"/>",
           d.radial(1010, 300, 160, {{0, 0xFFE0A8, 0.7f}, {1, 0xFFE0A8, 0}}).c_str());
    // The hills across the bay, hazy with distance.
    svg::path(d, f("M560 %.0fQ700 262 820 290Q930 250 1060 284Q1180 262 1280 278V%.0fH560Z", kHorizon, kHorizon), 0x5A6E72);
    // The far end of the city, low on the horizon ahead.
    Scatter r(17);
    std::string blocks;
    for (float x = 420; x < 720;) {
        float w = 10 + 18 * r.next(), h = 8 + 34 * r.next();
        blocks += f("M%.0f %.0fh%.0fv%.0fh%.0fz", x, kHorizon - h, w - 1, h, -(w - 1));
        x += w;
    }
    svg::path(d, blocks, 0x6A7686);
}

// The bridge across the bay: two red towers, the main cable and the deck, softened by the haze.
void bridge(svg::Doc& d) {
    const uint32_t red = 0xB8442E;
    svg::path(d, "M700 296L1280 286V294L700 302Z", shade(red, 0.75f));
    std::string cable = "M700 296Q800 300 870 150Q1010 292 1160 132Q1230 240 1280 250";
    d << f("<path d=\"%s\" stroke=\"%s\" stroke-width=\"2.5\" fill=\"none\"/>", cable.c_str(), hex(shade(red, 0.85f)).c_str());
    std::string hangers;
    for (int x = 880; x < 1150; x += 14) {
        float t = (x - 870) / 290.0f, top = 150 + 4 * 140 * t * (1 - t) - 20 * t;
        hangers += f("M%d %.0fV%.0f", x, top, 294 - (x - 700) * 10.0f / 580);
    }
    d << f("<path d=\"%s\" stroke=\"%s\" stroke-width=\"1\" opacity=\"0.6\"/>", hangers.c_str(), hex(red).c_str());
    // Each tower: two legs joined by cross beams.
    for (auto [x, top, w] : {std::tuple{870.0f, 146.0f, 16.0f}, std::tuple{1160.0f, 126.0f, 20.0f}}) {
        float base = 300 - (x - 700) * 10 / 580;
        svg::path(d, f("M%.0f %.0fh%.0fV%.0fh%.0fZ", x - w, top, w * 0.35f, base + 24, -w * 0.35f), red);
        svg::path(d, f("M%.0f %.0fh%.0fV%.0fh%.0fZ", x + w * 0.65f, top, w * 0.35f, base + 24, -w * 0.35f), red);
        for (float y : {top + 6, top + 40, top + 80}) svg::path(d, f("M%.0f %.0fh%.0fv5h%.0fZ", x - w, y, w * 2, -w * 2), red);
    }
}

void bay(svg::Doc& d) {
    d << f("<rect x=\"640\" y=\"%.0f\" width=\"640\" height=\"%.0f\" fill=\"%s\"/>", kHorizon, 720 - kHorizon,
           d.linear(0, kHorizon, 0, 720, {{0, 0x9AAAB8}, {0.2f, 0x3E6A86}, {1, 0x183A56}}).c_str());
    Scatter r(31);
    std::string glints;
    for (int i = 0; i < 70; ++i) {
        float y = kHorizon + 4 + 300 * r.next() * r.next(), x = 660 + 620 * r.next();
        glints += f("M%.0f %.0fh%.0f", x, y, 6 + (y - kHorizon) * 0.25f * r.next());
    }
    d << f("<path d=\"%s\" stroke=\"#FFE8C0\" stroke-width=\"1.5\" opacity=\"0.45\"/>", glints.c_str());
}

// Buildings along the left side of the street, each a façade with rows of windows.
void cityBlocks(svg::Doc& d) {
    constexpr float wallX = -8.5f;
    Scatter r(5);
    struct Block {
        float z0, z1, h;
        uint32_t colour;
    };
    std::vector<Block> blocks;
    const uint32_t colours[] = {0x8A6A58, 0x6E7A86, 0xA08A6A, 0x5A606E, 0x927060};
    for (float z = 3; z < 260;) {
        float depth = 14 + 22 * r.next();
        blocks.push_back({z, z + depth, 9 + 26 * r.next(), colours[int(r.next() * 5) % 5]});
        z += depth + (r.next() < 0.3f ? 10 : 0.6f); // now and then a cross street
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const Block& b = *it;
        // The end wall that faces the camera, where the block stands higher than the street's far end.
        svg::path(d, quad(project(wallX, 0, b.z0), project(wallX, b.h, b.z0), project(wallX - 14, b.h, b.z0),
                     project(wallX - 14, 0, b.z0)), shade(b.colour, 0.55f));
        svg::path(d, sideWall(wallX, b.z0, b.z1, 0, b.h), b.colour);
        svg::path(d, sideWall(wallX, b.z0, b.z1, b.h - 0.6f, b.h), shade(b.colour, 0.7f));
        std::string lit, dark;
        for (float y = 3.2f; y + 1.6f < b.h - 0.8f; y += 3.2f)
            for (float z = b.z0 + 1.2f; z + 1.4f < b.z1 - 0.6f; z += 3)
                (r.next() < 0.25f ? lit : dark) += sideWall(wallX + 0.05f, z, z + 1.4f, y, y + 1.7f);
        svg::path(d, dark, 0x2A3442, 0.85f);
        svg::path(d, lit, 0xF2D898, 0.9f);
        // Shop fronts at street level.
        svg::path(d, sideWall(wallX + 0.05f, b.z0 + 0.8f, b.z1 - 0.8f, 0.3f, 2.6f), 0x3A4A58, 0.9f);
        svg::path(d, sideWall(wallX + 0.1f, b.z0 + 0.8f, b.z1 - 0.8f, 2.6f, 3.0f), shade(b.colour, 1.25f));
    }
}

void street(svg::Doc& d, int frame) {
    constexpr float far = 2000;
    svg::path(d, groundStrip(-8.5f, -5.0f, 1.5f, far), 0x8C8A86);    // the pavement under the buildings
    svg::path(d, groundStrip(-5.0f, 4.8f, 1.5f, far), 0x3A3A40);      // the road
    svg::path(d, groundStrip(4.8f, 7.2f, 1.5f, far), 0x9A968E);       // the promenade by the water
    svg::path(d, sideWall(4.8f, 1.5f, far, 0, 0.15f), 0xC8C4BA);      // kerbs
    svg::path(d, sideWall(-5.0f, 1.5f, far, 0, 0.15f), 0xC8C4BA);
    svg::path(d, groundStrip(-1.75f, -1.6f, 1.5f, far, 0.01f), 0xE8C040);
    svg::path(d, groundStrip(-1.45f, -1.3f, 1.5f, far, 0.01f), 0xE8C040);
    const float shift = std::fmod(frame * kStep, kPeriod);
    std::string dashes;
    for (float z = 2 - shift; z < 400; z += kPeriod)
        if (z + 4 > 1.6f) dashes += groundStrip(1.55f, 1.7f, std::max(z, 1.6f), z + 4, 0.01f);
    svg::path(d, dashes, 0xF0ECDC, 0.9f);
}

// The sea wall's railing and the street lamps on both sides.
void railingAndLamps(svg::Doc& d, int frame) {
    constexpr float railX = 7.2f;
    const float shift = std::fmod(frame * kStep, kPeriod);
    std::string posts;
    for (float z = 2.5f + 3 - std::fmod(shift, 3.0f); z < 300; z += 3) {
        P a = project(railX, 0, z), b = project(railX, 1.0f, z);
        posts += f("M%.1f %.1fL%.1f %.1f", a.x, a.y, b.x, b.y);
    }
    d << f("<path d=\"%s\" stroke=\"#D8DCE0\" stroke-width=\"2\"/>", posts.c_str());
    svg::path(d, sideWall(railX, 2.5f, 2000, 0.92f, 1.05f), 0xE0E4E8);
    svg::path(d, sideWall(railX, 2.5f, 2000, 0.48f, 0.54f), 0xC0C4C8);
    for (float z = 150 - shift; z > 3; z -= kPeriod) {
        for (float x : {6.6f, -7.6f}) {
            float arm = x > 0 ? -1.4f : 1.4f;
            P foot = project(x, 0, z), top = project(x, 6.5f, z), head = project(x + arm, 6.4f, z);
            float w = 0.16f * kFocal / z;
            svg::line(d, foot.x, foot.y, top.x, top.y, 0x2E343C, w);
            svg::line(d, top.x, top.y, head.x, head.y, 0x2E343C, w * 0.7f);
            d << f("<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\" fill=\"#F8F0D0\"/>", head.x,
                   head.y + w * 0.5f, w * 1.6f, w * 0.6f);
        }
    }
}

// The car around the view: roof edge, pillars, dashboard and wheel, dark so the caption reads on it.
void carInterior(svg::Doc& d) {
    svg::path(d, "M0 0H1280V46Q640 10 0 46Z", 0x0A0B0E);
    svg::path(d, "M0 0H70L150 560H0Z", 0x0C0D10);
    svg::path(d, "M1280 0H1210L1130 560H1280Z", 0x0C0D10);
    d << f("<path d=\"M0 540Q640 500 1280 540V720H0Z\" fill=\"%s\"/>",
           d.linear(0, 500, 0, 720, {{0, 0x22252C}, {0.25f, 0x121418}, {1, 0x060708}}).c_str());
    // The rear-view mirror.
    svg::path(d, "M600 46h90v10h-90z", 0x14161A);
    d << "<rect x=\"560\" y=\"56\" width=\"170\" height=\"44\" rx=\"10\" fill=\"#1A1D22\"/>";
    d << "<rect x=\"568\" y=\"62\" width=\"154\" height=\"32\" rx=\"7\" fill=\"#4A5664\"/>";
    // Wheel on the driver's side and the glowing console.
    d << "<circle cx=\"330\" cy=\"720\" r=\"175\" fill=\"none\" stroke=\"#1C1F25\" stroke-width=\"28\"/>";
    d << "<path d=\"M190 700Q330 640 470 700\" fill=\"none\" stroke=\"#1C1F25\" stroke-width=\"20\"/>";
    d << "<rect x=\"800\" y=\"566\" width=\"260\" height=\"66\" rx=\"12\" fill=\"#14171C\"/>";
    d << f("<rect x=\"816\" y=\"578\" width=\"120\" height=\"42\" rx=\"6\" fill=\"%s\"/>",
           d.linear(0, 578, 0, 620, {{0, 0x2FD6F5, 0.55f}, {1, 0x2FD6F5, 0.25f}}).c_str());
}

} // namespace

Canvas drawDriveFrame(int frame) {
    svg::Doc d;
    skyAndShore(d);
    bridge(d);
    bay(d);
    street(d, frame);
    cityBlocks(d);
    railingAndLamps(d, frame);
    carInterior(d);
    return renderScreen(d);
}

const std::vector<FixedPicture>& drivePictures() {
    static const std::vector<FixedPicture> t = {
        {"Map/DriveA.jpg", [] { return drawDriveFrame(0); }},
        {"Map/DriveB.jpg", [] { return drawDriveFrame(1); }},
        {"Map/DriveC.jpg", [] { return drawDriveFrame(2); }},
    };
    return t;
}

} // namespace assetgen
