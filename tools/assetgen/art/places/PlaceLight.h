// The time of day and the weather as data: the sky each gives, how much a room darkens, and what the
// weather lays over the whole picture. Painters ask these rows instead of comparing the names themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/art/places/Places.h"

namespace assetgen::places {

// A colour laid over the whole picture; nothing when its opacity is 0.
struct Wash {
    uint32_t colour = 0;
    float opacity = 0;
};

struct TimeOfDay {
    const char* name;
    uint32_t skyTop, skyBottom;
    bool dark;             // night: stars in a clear sky, the moon in a window, windows unlit
    bool dim;              // lamps and lit windows show
    bool lowSun;           // a warm glow low in the sky
    bool sunOnWater;       // the setting sun's glint on the water seen through a window
    Wash room;             // the place darkened before anyone is drawn
    float roomByFirelight; // the same darkening where a fire lights the place itself
    Wash overPeople;       // laid over the people too
};

struct SkyTint {
    uint32_t top, bottom;
    float amount;
};

struct Weather {
    const char* name;
    std::optional<SkyTint> tint;
    bool starry;                   // a clear sky shows the stars at night
    bool ownLight;                 // a fire lights its own night
    void (*overlay)(svg::Doc& d);  // rain, fog or firelight over everything, or none
};

const std::vector<TimeOfDay>& timesOfDay();
const std::vector<Weather>& weathers();
// The row for the picture; an unknown time is drawn as day, an unknown weather with nothing over it.
const TimeOfDay& timeOf(const PlaceDef& s);
const Weather& weatherOf(const PlaceDef& s);

inline bool dark(const PlaceDef& s) { return timeOf(s).dark; }
inline bool dim(const PlaceDef& s) { return timeOf(s).dim; }
// The sky's top and bottom colours with the weather's tint.
std::pair<uint32_t, uint32_t> skyColours(const PlaceDef& s);

} // namespace assetgen::places
