/*
 * Holds the rows of times and weathers and answers a picture's questions about light from them. A
 * PlaceDef carries plain names; timeOf and weatherOf search the tables for the matching row, and
 * skyColours joins the two rows into one pair of sky colours. The rain, fog and fire overlays are
 * reached through pointers stored in the weather rows, so a weather's tint and its overlay are
 * chosen together.
 */
#include "tools/assetgen/art/places/PlaceLight.h"

#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

using svg::f;
using svg::rect;
using svg::stroke;

namespace {

void rainfall(svg::Doc& d) {
    std::string drops;
    Scatter r(77);
    for (int i = 0; i < 260; ++i) drops += f("M%.0f %.0fl-6 26", r.next() * 1300, r.next() * 720);
    stroke(d, drops, 0xC8D8E8, 1.6f, 0.45f);
    rect(d, 0, 0, 1280, 720, 0x4A5666, 0, 0.18f);
}

void fogVeil(svg::Doc& d) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xE0E6EA, 0.35f}, {0.6f, 0xE0E6EA, 0.2f}, {1, 0xE0E6EA, 0}}));
}

void firelight(svg::Doc& d) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xFF8030, 0.25f}, {1, 0x000000, 0}}));
}

} // namespace

const std::vector<TimeOfDay>& timesOfDay() {
    // name, sky top and bottom, dark, dim, low sun, sun on water, room wash, by firelight, over the people
    static const std::vector<TimeOfDay> t = {
        {"dawn", 0x2A3A6A, 0xE8A878, false, true, false, false, {0x101830, 0.25f}, 0.25f, {}},
        {"morning", 0x6A9ACA, 0xDCE6EE, false, false, false, false, {}, 0, {}},
        {"day", 0x4A86C8, 0xBFD8F0, false, false, false, false, {}, 0, {}},
        {"evening", 0x2E3462, 0xD88450, false, true, true, false, {0x1A1030, 0.18f}, 0.18f, {}},
        {"sunset", 0x3A2A5A, 0xF2944E, false, false, true, true, {}, 0, {}},
        {"night", 0x050A1A, 0x1C2648, true, true, false, false, {0x050A1C, 0.38f}, 0.12f, {0x050A1C, 0.14f}},
    };
    return t;
}

const std::vector<Weather>& weathers() {
    static const std::vector<Weather> w = {
        {"clear", std::nullopt, true, false, nullptr},
        {"fog", SkyTint{0x9AA4AE, 0xC8CED4, 0.6f}, false, false, fogVeil},
        {"rain", SkyTint{0x3A424A, 0x7A848E, 0.7f}, false, false, rainfall},
        {"overcast", SkyTint{0x9AA4AE, 0xC8CED4, 0.6f}, false, false, nullptr},
        {"fire", std::nullopt, false, true, firelight},
    };
    return w;
}

namespace {
const TimeOfDay* findTime(const std::string& name) {
    for (const auto& t : timesOfDay())
        if (name == t.name) return &t;
    return nullptr;
}
} // namespace

const TimeOfDay& timeOf(const PlaceDef& s) {
    // The fallback is found by name and dereferenced without a test, so the table must keep a row
    // called "day". The reference stays valid because the table is static and const.
    static const TimeOfDay& day = *findTime("day");
    const TimeOfDay* t = findTime(s.time);
    return t ? *t : day;
}

const Weather& weatherOf(const PlaceDef& s) {
    for (const auto& w : weathers())
        if (s.weather == w.name) return w;
    // Static because it is returned by reference. Unlike the "clear" row it is not starry, so an
    // unknown weather is not quite a clear one.
    static const Weather none{"", std::nullopt, false, false, nullptr};
    return none;
}

std::pair<uint32_t, uint32_t> skyColours(const PlaceDef& s) {
    const TimeOfDay& t = timeOf(s);
    const auto& tint = weatherOf(s).tint;
    // "clear" and "fire" carry no tint and leave the hour's colours as they are; night in rain
    // blends 0x050A1A with 0x3A424A by 0.7 at the top.
    if (!tint) return {t.skyTop, t.skyBottom};
    return {svg::blend(t.skyTop, tint->top, tint->amount), svg::blend(t.skyBottom, tint->bottom, tint->amount)};
}

} // namespace assetgen::places
