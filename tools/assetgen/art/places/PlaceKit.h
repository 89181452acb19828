// What the place painters build with: the light of the hour (from the time and weather table), skies,
// skylines, water, rooms, windows, doors and the furniture several places share.
#pragma once

#include <cstdint>
#include <string>

#include "tools/assetgen/art/places/PlaceLight.h"
#include "tools/assetgen/art/places/Places.h"
#include "tools/assetgen/svg/Svg.h"

namespace assetgen::places {

using Doc = svg::Doc;
using svg::blend;
using svg::f;
using svg::glow;
using svg::hex;
using svg::label;
using svg::path;
using svg::rect;
using svg::shade;
using svg::stroke;

// A vertically shaded box: lighter at the top.
void slab(Doc& d, float x, float y, float w, float h, uint32_t c, float rx = 0);
// The sky between two heights, with the stars of a clear night and the glow of a low sun.
void sky(Doc& d, const PlaceDef& s, float y0, float y1);
// A skyline band; windows lit after dark.
void skyline(Doc& d, const PlaceDef& s, float base, uint32_t c, uint32_t seed, float maxH = 260);
void hills(Doc& d, float base, uint32_t c, float amp, uint32_t seed);
// Open water under the sky, glinting.
void water(Doc& d, const PlaceDef& s, float y0, float y1);
// A room: wall, floor with boards converging on the far wall, a skirting line.
void room(Doc& d, uint32_t wall, uint32_t floor, float horizon = 470, bool boards = true);
// A window on the given view: "city", "bay", "sea", "street", "trees", "garden".
void window(Doc& d, const PlaceDef& s, float x, float y, float w, float h, const std::string& view,
            uint32_t frame = 0xEDEAE2, int panes = 2);
void door(Doc& d, float x, float y, float w, float h, uint32_t c, bool open = false);
// A standing lamp, glowing wider once the light is low.
void lamp(Doc& d, const PlaceDef& s, float x, float y, uint32_t shadeCol = 0xE8C890);
void ceilingLights(Doc& d, int n, float y, uint32_t c = 0xF8F8F0, float width = 140);
void shelfBooks(Doc& d, float x, float y, float w, float h, uint32_t wood, uint32_t seed);
void plant(Doc& d, float x, float y, float s = 1);
void sofa(Doc& d, float x, float y, float w, uint32_t c);
void cabinets(Doc& d, float y, uint32_t c, uint32_t top, float x0 = 0, float x1 = 1280, float bottom = 470);
void wallCabinets(Doc& d, float y, float h, uint32_t c, float x0, float x1);
void bars(Doc& d, float x0, float x1, float y0, float y1, float gap, uint32_t c);

} // namespace assetgen::places
