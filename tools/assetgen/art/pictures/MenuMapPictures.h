// The start menu's title picture and the two city maps, drawn as vector pictures in the chapters' style.
#pragma once

#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

// 1280 x 720: the city at dusk seen across the bay, the bridge, the agent from behind. The left third stays
// dark and quiet for the menu's button column; the title sits top right.
Canvas drawTitlePicture();

// 1280 x 720: the city map (ocean to the west, the bay to the east, Marin across the bridge to the north).
// The markers and labels the map screen places all fall on land and clear of the district names.
Canvas drawCityMapPicture(bool evening);

} // namespace assetgen
