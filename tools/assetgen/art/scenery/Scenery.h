// Illustrated full-screen pictures: a setting per folder (palette and place), people as silhouettes with
// their names, and props suggested by the picture's name and description.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

enum class Setting {
    Black, Home, Office, Street, Cell, Cafe, Warehouse, WarehouseOutside, Hotel, HotelLobby, HotelOutside,
    Elevator, BeachHouse, Apartment, Training, Range, Ending, Car, Closeup, Clinic
};

struct SceneStyle {
    Setting setting = Setting::Office;
    Rgba wall, floor, accent, light;
    bool night = false;
    bool burnt = false;
};

// Style from the picture's resource path ("TamselHouse/KylerOfficeSmile.jpg") and its description.
SceneStyle styleFor(const std::string& file, const std::string& shows);
void paintSetting(Canvas& c, const SceneStyle& s, Rng& rng, const std::string& keywords);

// People named in a description, in the order they are mentioned.
std::vector<std::string> peopleIn(const std::string& text);
// A named figure standing at x; `scale` 1 is a head radius of 40 pixels.
void paintFigure(Canvas& c, const std::string& who, float x, float headY, float scale, bool withName);

// Lower-case copy, for keyword tests.
std::string lower(std::string s);
bool has(const std::string& haystackLower, const char* word);

} // namespace assetgen
