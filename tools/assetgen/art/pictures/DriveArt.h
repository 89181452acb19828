// The three frames of the driving screen's loop.
#pragma once

#include <vector>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/art/pictures/Pictures.h"

namespace assetgen {

// Frame 0, 1 or 2 of the loop; each later frame is the car a few metres further on.
Canvas drawDriveFrame(int frame);
// "Map/DriveA.jpg" to "Map/DriveC.jpg"; these take the place of any other painter of the same files.
const std::vector<FixedPicture>& drivePictures();

} // namespace assetgen
