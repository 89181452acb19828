// Skyline packing of frame rectangles into a sheet of fixed size.
#pragma once

#include <vector>

namespace assetgen {

struct PackRect {
    int w = 0, h = 0;
    int x = -1, y = -1; // set by packRects
};

// Places every rectangle inside W x H with `padding` pixels between neighbours; false if they do not fit.
bool packRects(std::vector<PackRect>& rects, int W, int H, int padding);

} // namespace assetgen
