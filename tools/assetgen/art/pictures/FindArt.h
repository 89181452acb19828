// What stands at each hot spot of an investigation view: the `art` key of a crime-scene record names a thing
// (a door, a ladder, a pair of sunglasses) that is drawn inside the record's area, so the player sees what
// there is to touch. Close-up views show their find large, chosen by the picture's name.
#pragma once

#include <optional>
#include <string>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/art/scenery/Scenery.h"

namespace assetgen {

// Draws `art` to fill the box (x0, y0)-(x1, y1); false when the key names no drawing.
bool drawFindArt(Canvas& c, const std::string& art, float x0, float y0, float x1, float y1);

// The find a close-up picture shows (by its file name), drawn large in the middle; false for other views.
bool drawCloseUp(Canvas& c, const std::string& file);

// The place a view shows when it is not its folder's: the training's mock apartment between the lanes, the
// side office at Pier 70.
std::optional<Setting> viewSetting(const std::string& file);

// The range's own views among the training's rooms: lane one and lane two ("range"), the corridor before
// lane two and the way out after it ("rangeLobby"); nothing for the apartment's rooms.
std::optional<std::string> rangePlace(const std::string& file);

} // namespace assetgen
