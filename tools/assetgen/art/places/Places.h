// The places of the story as vector backgrounds, each drawn for what it is, with the time of day and the
// weather laid over it. 1280 x 720; the bottom of every picture stays calm for the lines of text.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/svg/Svg.h"

namespace assetgen {

struct PlaceDef {
    std::string place;
    std::string time = "day";       // dawn, morning, day, evening, sunset, night
    std::string weather = "clear";  // clear, fog, rain, overcast, fire
};

const std::vector<std::string>& placeNames();
const std::vector<std::string>& placeTimes();
const std::vector<std::string>& placeWeathers();
bool isPlace(const std::string& place);
bool isPlaceTime(const std::string& time);
bool isPlaceWeather(const std::string& weather);

// The place itself, before anyone is drawn.
void drawPlace(svg::Doc& doc, const PlaceDef& def);
// Light and weather over the people: night shade, rain, fog, smoke, and the darker band for the text.
void drawAtmosphere(svg::Doc& doc, const PlaceDef& def, bool calmBottom);

} // namespace assetgen
