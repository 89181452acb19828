// A chapter picture described in data (an entry of imageSets.json): the place with its time and weather,
// who is in view with pose, expression and position, and the props that matter. The picture is drawn
// from this description alone, so pictures and lines can be checked against each other.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/art/figures/Figures.h"
#include "tools/assetgen/art/places/Places.h"

namespace assetgen {

struct PropPlacement {
    std::string kind;
    float x = 640, y = 360, scale = 1, rotate = 0;
    std::string text;
    bool behind = false; // drawn before the people (a ladder against the wall), else in front of them
};

struct PictureDef {
    PlaceDef place;
    std::vector<FigureDef> people;
    std::vector<PropPlacement> props;
};

// Whether the entry describes its picture (it names a place).
bool hasPictureDef(const nlohmann::json& entry);
// Reads the description; every unknown name or bad value is added to `problems` ("person \"X\" unknown")
// and left out, so a slip in the data still gives a picture.
PictureDef readPictureDef(const nlohmann::json& entry, std::vector<std::string>& problems);
// 1280 x 720; false with a reason when the vector renderer failed. `calmBottom` darkens the band where the
// chapter's lines of text go (views without text leave it out).
bool drawPictureDef(const PictureDef& def, Canvas& out, std::string& error, bool calmBottom = true);

} // namespace assetgen
