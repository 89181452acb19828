/*
 * Paints two 1280 x 720 pictures, a skyline at dusk and a city map, by adding layer after layer to
 * one SVG document and rendering it once at the end. Later layers cover earlier ones, so the order
 * of calls in the two public functions decides what hides what, and several shapes run past an
 * edge that a later layer or a clip trims. Scattered details come from sequences with fixed seeds,
 * one to a layer. The title's lettering goes onto the finished canvas, after the render.
 */
#include "tools/assetgen/art/pictures/MenuMapPictures.h"

#include "tools/assetgen/art/Scatter.h"
#include "tools/assetgen/art/figures/Figures.h"
#include "tools/assetgen/svg/Svg.h"
#include "tools/assetgen/svg/SvgRender.h"
#include "tools/assetgen/canvas/Text.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {
using svg::Doc;
using svg::f;
using svg::glow;
using svg::hex;
using svg::Joins;
using svg::path;
using svg::stroke;
using svg::text;

// --- the title picture ---

constexpr float kHorizon = 455;

// The sky reaches 5 units below the horizon at 455, so no gap can show where the bay begins.
void duskSky(Doc& d) {
    d << f("<rect width=\"1280\" height=\"%.0f\" fill=\"%s\"/>", kHorizon + 5,
           d.linear(0, 0, 0, kHorizon, {{0, 0x0E1030}, {0.45f, 0x3A2450}, {0.8f, 0xB05A5A}, {1, 0xF2A35E}}).c_str());
    SteadySequence r{11};
    for (int i = 0; i < 45; ++i)
        d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"%.1f\" fill=\"#ffffff\" opacity=\"%.2f\"/>", r.next() * 1280,
               r.next() * 170, 0.6f + r.next() * 0.9f, 0.25f + 0.45f * r.next());
    // The glow and the sun share x 1010 with the glints in bay(), so the three must move together.
    // The sun's centre is at 449 with radius 34; its lower part disappears behind the headlands
    // and the water painted later.
    glow(d, 1010, kHorizon - 8, 330, 0xFFC070, 0.75f);
    d << f("<circle cx=\"1010\" cy=\"%.0f\" r=\"34\" fill=\"#FFE2A8\" opacity=\"0.9\"/>", kHorizon - 6);
    // Long thin clouds lit from below.
    stroke(d, "M560 330h260M880 300h300M640 372h180M1060 352h200", 0xF6B07A, 5, 0.35f, Joins::rounded);
}

// The headlands across the strait, the bridge over it, the bay below.
void headlands(Doc& d) {
    path(d, f("M0 %.0f Q180 380 420 420 Q560 400 700 %.0f H1280 V470 H0Z", kHorizon - 25, kHorizon - 4), "#2A1830");
    path(d, "M1130 452 Q1210 418 1280 428 V470 H1120Z", "#2A1830");
}

void bridge(Doc& d) {
    const uint32_t red = 0xB8422C, dark = 0x6A2420;
    const float deck = 430;
    const std::string towers = "M636 432V262h10v170zM664 432V262h-10v170zM996 432V238h12v194zM1028 432V238h-12v194z";
    path(d, towers, hex(dark));
    stroke(d, "M630 300H670M630 340H670M630 380H670M990 280H1034M990 330H1034M990 380H1034", dark, 5, 1, Joins::rounded);
    std::string cables = "M470 424Q560 410 640 264Q830 430 1002 240Q1140 380 1280 352";
    cables += "M470 428Q560 414 660 264Q840 434 1022 240Q1150 386 1280 358";
    stroke(d, cables, red, 3, 1, Joins::rounded);
    std::string hangers;
    for (float x = 520; x < 1280; x += 18) hangers += f("M%.0f %.0fV%.0f", x, deck, deck - 60);
    // Every hanger runs from the deck at 430 up to 370. The clip repeats the first cable's curve
    // and cuts off what would stick out above it: at x 520 the cable is at about y 406, so that
    // hanger loses its upper 36 units. A change to that curve belongs in both strings.
    d << f("<g clip-path=\"%s\">", d.clip("<path d=\"M470 424Q560 410 640 264Q830 430 1002 240Q1140 380 1280 352V432H470Z\"/>").c_str());
    stroke(d, hangers, red, 1.2f, 0.6f, Joins::rounded);
    d << "</g>";
    d << f("<rect x=\"460\" y=\"%.0f\" width=\"820\" height=\"9\" fill=\"%s\"/>", deck, hex(dark).c_str());
    // Headlights along the deck.
    SteadySequence r{5};
    for (int i = 0; i < 26; ++i)
        d << f("<circle cx=\"%.0f\" cy=\"%.1f\" r=\"1.6\" fill=\"%s\" opacity=\"0.9\"/>", 470 + r.next() * 800, deck + 3,
               i % 2 ? "#FFF2C0" : "#FF6A50");
}

void bay(Doc& d) {
    d << f("<rect y=\"%.0f\" width=\"1280\" height=\"%.0f\" fill=\"%s\"/>", kHorizon, 720 - kHorizon,
           d.linear(0, kHorizon, 0, 720, {{0, 0x7A4A5E}, {0.3f, 0x2A2A4A}, {1, 0x0A1226}}).c_str());
    SteadySequence r{23};
    std::string glints;
    for (int i = 0; i < 70; ++i) {
        // Glints spread wider the nearer they are to the viewer, up to spread units on either side
        // of the sun's x. At y 461 that is 40 + 6 * 1.4, about 48; at y 661 it is about 328.
        float y = kHorizon + 6 + r.next() * 200, spread = 40 + (y - kHorizon) * 1.4f;
        glints += f("M%.0f %.0fh%.0f", 1010 + (r.next() - 0.5f) * spread * 2, y, 10 + 30 * r.next());
    }
    stroke(d, glints, 0xFFD8A0, 2, 0.45f, Joins::rounded);
}

// The city's edge on the near shore to the left, its windows coming on.
void city(Doc& d) {
    // One sequence gives both the block sizes and the lit windows, so a change to the window
    // spacing also changes the blocks that follow.
    SteadySequence r{41};
    std::string blocks, windows;
    for (float x = -10; x < 560;) {
        // The factor 1.1 - x / 700 lowers the skyline to the right: near x 0 a block can be about
        // 237 tall, near x 560 about 101. The foot is at y 475 and the least height 50, so a roof
        // is at 425 or above.
        float w = 34 + 46 * r.next(), h = 50 + 170 * r.next() * (1.1f - x / 700);
        blocks += f("M%.0f %.0fh%.0fv%.0fh%.0fz", x, kHorizon + 20 - h, w - 3, h, -(w - 3));
        for (float wy = kHorizon + 30 - h; wy < kHorizon + 8; wy += 14)
            for (float wx = x + 5; wx < x + w - 9; wx += 10)
                if (r.next() < 0.35f) windows += f("M%.0f %.0fh4v6h-4z", wx, wy);
        x += w;
    }
    // The tower with its spire, the city's mark on the skyline.
    blocks += "M300 475V250l22 -90l22 90V475Z";
    // The waterfront the blocks stand on, and their lights trembling in the water below.
    blocks += f("M0 %.0fH590L610 %.0fH0Z", kHorizon + 14, kHorizon + 30);
    path(d, blocks, "#140E22");
    path(d, windows, "#FFD890", 0.75f);
    std::string shimmer;
    for (int i = 0; i < 60; ++i)
        shimmer += f("M%.0f %.0fh%.0f", r.next() * 580, kHorizon + 38 + r.next() * 110, 6 + 14 * r.next());
    stroke(d, shimmer, 0xFFD890, 2, 0.3f, Joins::rounded);
}

// The agent on a terrace above the water, looking out at the bridge past the railing.
void agent(Doc& d) {
    // The posts run to y 660 and the terrace floor, painted after them, starts at 656, so their
    // ends stay hidden. The figure comes last, in front of the railing; its y is the height of the
    // head, as in PictureDef.cpp.
    std::string posts;
    for (float x = 20; x < 1280; x += 120) posts += f("M%.0f 604V660", x);
    stroke(d, posts, 0x2A2230, 8, 1, Joins::rounded);
    stroke(d, "M0 604H1280M0 634H1280", 0x2A2230, 6, 1, Joins::rounded);
    path(d, "M0 656H1280V720H0Z", d.linear(0, 656, 0, 720, {{0, 0x18121E}, {1, 0x05040A}}));
    FigureDef a;
    a.who = "tamsel";
    a.back = true;
    a.x = 840;
    a.y = 500;
    a.scale = 1.25f;
    drawFigure(d, a);
}

// The button column reads against a darker, quieter left side; the corners fall off.
void shade(Doc& d) {
    // An opacity of 0.78 at the left edge fades to 0.45 at x 461 and to nothing at x 704, just
    // short of the title, which starts at 716.
    d << f("<rect width=\"1280\" height=\"720\" fill=\"%s\"/>",
           d.linear(0, 0, 1280, 0, {{0, 0x02040C, 0.78f}, {0.36f, 0x02040C, 0.45f}, {0.55f, 0x02040C, 0}}).c_str());
    // Clear within 516 units of (760, 380), then rising to half black at 860. The top left corner
    // is about 850 away and the top right about 644, so the left side darkens far more.
    d << f("<rect width=\"1280\" height=\"720\" fill=\"%s\"/>",
           d.radial(760, 380, 860, {{0.6f, 0x000000, 0}, {1, 0x000000, 0.5f}}).c_str());
}

void title(Canvas& c) {
    auto shadowed = [&](float x, float y, const char* text, TextStyle ts) {
        TextStyle s = ts;
        s.colour = rgb(0x000000, 0.6f);
        drawText(c, x + 3, y + 3, text, s);
        drawText(c, x, y, text, ts);
    };
    shadowed(720, 34, "AGENT", TextStyle{56, Face::SansBold, palette::cyan});
    shadowed(716, 88, "TAMSEL", TextStyle{100, Face::SansBold, palette::white});
    c.fillRect(722, 212, 440, 4, palette::amber);
    shadowed(722, 224, "FBI CASE FILES", TextStyle{26, Face::Sans, palette::amber});
}

// --- the city map ---

struct MapInk {
    // Colours as 0xRRGGBB. inkFor() fills them by position, so a new field or another order here
    // must be matched in both of its lists.
    uint32_t sea, seaDeep, land, marin, street, avenue, park, coast, text;
};
MapInk inkFor(bool evening) {
    if (evening)
        return {0x10304E, 0x0A1C32, 0x2E323C, 0x2A3034, 0x474C5A, 0xB08A50, 0x1F3A2A, 0x5A7890, 0xC8D2DC};
    return {0x2C6E96, 0x184A6E, 0xE4DCC8, 0xC8D0B0, 0xFFFFFF, 0xF0C070, 0x9CC48A, 0xF4F0E4, 0x3A4452};
}

// The peninsula, Marin over the strait and the far shore of the bay, as smooth outlines over the old corners.
const char* kCity = "M170 215 Q400 196 620 190 Q800 200 930 230 Q968 320 980 420 Q950 560 900 720 H130 "
                    "Q112 560 120 420 Q126 300 170 215Z";
const char* kMarin = "M0 0H900 Q884 60 860 90 Q760 132 620 150 Q480 166 360 165 Q180 150 0 120Z";
const char* kEastBay = "M1230 0H1280V720H1196 Q1182 560 1210 420 Q1236 260 1212 140 Q1204 60 1230 0Z";

// Districts tinted over the land; where their names go is clear of every marker and label of the three maps.
struct District {
    const char* outline;
    uint32_t day, evening;
};
const District kDistricts[] = {
    {"M170 215 Q250 206 330 204 L340 300 L180 310 Q150 260 170 215Z", 0xB8D0A0, 0x24402C}, // the Presidio
    {"M700 196 Q830 205 930 230 Q965 320 975 400 L720 410Z", 0xD8CCC0, 0x3A3A48},             // downtown
    {"M560 470 L780 450 L800 660 L560 680Z", 0xEAD2B8, 0x3C3430},                             // the Mission
    {"M800 450 L960 470 Q945 580 915 670 L800 660Z", 0xCCC4B8, 0x343238},                     // Dogpatch
};

void mapWater(Doc& d, const MapInk& k) {
    d << f("<rect width=\"1280\" height=\"720\" fill=\"%s\"/>",
           d.linear(0, 0, 1280, 0, {{0, k.seaDeep}, {0.3f, k.sea}, {0.75f, k.sea}, {1, k.seaDeep}}).c_str());
    std::string waves;
    SteadySequence r{3};
    for (int i = 0; i < 90; ++i) {
        float x = r.next() * 1280, y = r.next() * 720;
        waves += f("M%.0f %.0fq8 -5 16 0t16 0", x, y);
    }
    stroke(d, waves, k.coast, 1.5f, 0.25f, Joins::rounded);
}

// The halo's stroke is 10 wide and centred on the outline, so 5 units reach out over the water;
// the fill painted next hides the inner half.
void land(Doc& d, const MapInk& k, const char* outline, uint32_t fill) {
    // A pale halo along the shore, then the land itself.
    d << f("<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"10\" opacity=\"0.35\"/>", outline,
           hex(k.coast).c_str());
    d << f("<path d=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"2\"/>", outline, hex(fill).c_str(),
           hex(svg::shade(fill, 0.75f)).c_str());
}

void streets(Doc& d, const MapInk& k, bool evening) {
    std::string grid;
    for (float x = 160; x < 990; x += 38) grid += f("M%.0f 190L%.0f 720", x, x - 30);
    for (float y = 230; y < 720; y += 34) grid += f("M110 %.0fL990 %.0f", y, y - 20);
    // Tints, grid and evening lights are laid without regard to the coast and trimmed by this clip
    // on the city's outline, so they must stay inside the group. The tints go first to leave the
    // streets visible on top.
    d << f("<g clip-path=\"%s\">", d.clip(f("<path d=\"%s\"/>", kCity)).c_str());
    for (const auto& dist : kDistricts)
        path(d, dist.outline, hex(evening ? dist.evening : dist.day), 0.9f);
    stroke(d, grid, k.street, 2, evening ? 0.55f : 0.8f, Joins::rounded);
    // The long avenues: one down the diagonal from the ferry landing, one along the shore.
    stroke(d, "M930 250L560 480L420 720M980 420Q900 300 760 210M170 300Q400 310 700 300", k.avenue, 4, evening ? 0.85f : 0.9f, Joins::rounded);
    if (evening) { // the street lights coming on
        SteadySequence r{29};
        std::string lights;
        for (int i = 0; i < 260; ++i) lights += f("M%.0f %.0fh2v2h-2z", 110 + r.next() * 880, 190 + r.next() * 530);
        path(d, lights, "#FFD890", 0.7f);
    }
    d << "</g>";
}

// Parks cover the streets beneath them. They are painted after the clipped group has closed, so
// each must lie on land by its own coordinates: the western piece stops at x 128, while the shore
// there is near x 118.
void parks(Doc& d, const MapInk& k) {
    // The long park across the west side, the hill parks dotted about, with a few trees.
    d << f("<rect x=\"240\" y=\"430\" width=\"220\" height=\"60\" rx=\"20\" fill=\"%s\" stroke=\"%s\" "
           "stroke-width=\"2\"/>",
           hex(k.park).c_str(), hex(svg::shade(k.park, 0.75f)).c_str());
    path(d, "M130 430 Q180 420 240 440 V480 Q180 490 128 478Z", hex(k.park), 0.9f);
    const float hillParks[][3] = {{690, 560, 16}, {440, 318, 12}, {300, 560, 14}, {780, 270, 11}};
    for (const auto& p : hillParks)
        d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"%.0f\" fill=\"%s\"/>", p[0], p[1], p[2], hex(k.park).c_str());
    SteadySequence r{17};
    std::string trees;
    for (int i = 0; i < 40; ++i) trees += f("M%.0f %.0fm-3 0a3 3 0 1 0 6 0a3 3 0 1 0 -6 0", 250 + r.next() * 200, 440 + r.next() * 40);
    path(d, trees, hex(svg::shade(k.park, 0.7f)), 0.8f);
}

void bridges(Doc& d, bool evening) {
    const uint32_t red = 0xD0502E;
    // The bridge over the strait, with its two towers.
    stroke(d, "M326 150L344 224", 0x2A1A14, 11, 0.6f, Joins::rounded);
    stroke(d, "M326 150L344 224", red, 7, 1, Joins::rounded);
    // The towers are centred on the slanting line by hand: at y 166 it passes x 330, the middle of
    // 325 to 335. If the bridge moves, they and the evening glow at (335, 187) must follow.
    d << f("<rect x=\"325\" y=\"163\" width=\"10\" height=\"6\" fill=\"%s\"/>", hex(svg::shade(red, 0.6f)).c_str());
    d << f("<rect x=\"334\" y=\"203\" width=\"10\" height=\"6\" fill=\"%s\"/>", hex(svg::shade(red, 0.6f)).c_str());
    // The bay bridge out to the island and the far shore.
    stroke(d, "M968 330L1100 316M1130 313L1210 304", 0x2A2A30, 8, 0.5f, Joins::rounded);
    stroke(d, "M968 330L1100 316M1130 313L1210 304", 0xB8C0CA, 5, 1, Joins::rounded);
    d << "<ellipse cx=\"1115\" cy=\"318\" rx=\"22\" ry=\"12\" fill=\"#C8D0B0\"/>";
    if (evening) {
        glow(d, 335, 187, 40, 0xFFB040, 0.45f);
        glow(d, 1090, 318, 60, 0xFFE0A0, 0.25f);
    }
}

void mapNames(Doc& d, const MapInk& k, bool evening) {
    const uint32_t sea = evening ? 0x7AA8C8 : 0xDCEAF4;
    d << text(62, 470, "PACIFIC OCEAN", {.size = 22, .colour = sea, .spacing = 6, .opacity = 0.7f, .turn = -90});
    d << text(1100, 470, "SAN FRANCISCO", {.size = 18, .colour = sea, .spacing = 3, .opacity = 0.7f, .turn = 0});
    d << text(1100, 496, "BAY", {.size = 18, .colour = sea, .spacing = 3, .opacity = 0.7f, .turn = 0});
    d << text(760, 60, "MARIN", {.size = 20, .colour = k.text, .spacing = 8, .opacity = 0.55f, .turn = 0});
    d << text(245, 262, "PRESIDIO", {.size = 13, .colour = k.text, .spacing = 3, .opacity = 0.6f, .turn = 0});
    d << text(840, 330, "DOWNTOWN", {.size = 14, .colour = k.text, .spacing = 3, .opacity = 0.6f, .turn = 0});
    d << text(650, 700, "MISSION", {.size = 14, .colour = k.text, .spacing = 3, .opacity = 0.6f, .turn = 0});
    d << text(880, 590, "DOGPATCH", {.size = 12, .colour = k.text, .spacing = 2, .opacity = 0.6f, .turn = 0});
    d << text(210, 560, "SUNSET", {.size = 13, .colour = k.text, .spacing = 3, .opacity = 0.55f, .turn = 0});
    d << text(230, 380, "RICHMOND", {.size = 13, .colour = k.text, .spacing = 3, .opacity = 0.55f, .turn = 0});
}

// A compass over the open bay, below the corner where the map screen shows the clock.
void compass(Doc& d, const MapInk& k) {
    const uint32_t ink = 0xF4F0E4;
    // Inside this group the compass centre is (0, 0). The N is written after the group closes, so
    // it uses picture coordinates: y 140 is 60 above the centre.
    d << "<g transform=\"translate(1130 200)\">";
    d << f("<circle r=\"34\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\" opacity=\"0.7\"/>", hex(ink).c_str());
    path(d, "M0 -44L9 0L0 44L-9 0Z", hex(ink), 0.85f);
    path(d, "M0 -44L9 0H-9Z", "#E5484D");
    path(d, "M-30 0L0 -7L30 0L0 7Z", hex(ink), 0.6f);
    d << "</g>";
    d << text(1130, 140, "N", {.size = 16, .colour = ink, .spacing = 0, .opacity = 0.9f, .turn = 0});
    (void)k;
}

} // namespace

// The bay has to follow the headlands to cut their feet to a straight waterline, and the city has
// to follow the bridge, because its blocks hide the left end of the deck. Shading ends the
// document and so darkens every layer, the agent too, while the title drawn after the render keeps
// its full colours.
Canvas drawTitlePicture() {
    Doc d;
    duskSky(d);
    headlands(d);
    bay(d);
    bridge(d);
    city(d);
    agent(d);
    shade(d);
    Canvas c = renderScreen(d);
    title(c);
    return c;
}

// The water fills the whole picture, so it goes first; names and compass lie on top of land,
// streets and bridges. Pictures.cpp asks for the day version for both map files.
Canvas drawCityMapPicture(bool evening) {
    const MapInk k = inkFor(evening);
    Doc d;
    mapWater(d, k);
    land(d, k, kMarin, k.marin);
    land(d, k, kEastBay, k.marin);
    land(d, k, kCity, k.land);
    streets(d, k, evening);
    parks(d, k);
    bridges(d, evening);
    mapNames(d, k, evening);
    compass(d, k);
    // Evening also darkens the rim, names included: clear up to 400 units from the middle, then
    // rising to 0.55 at 800. A corner is about 734 away and gets about 0.46.
    if (evening)
        d << f("<rect width=\"1280\" height=\"720\" fill=\"%s\"/>",
               d.radial(640, 360, 800, {{0.5f, 0x100820, 0}, {1, 0x100820, 0.55f}}).c_str());
    return renderScreen(d);
}

} // namespace assetgen
