// Full-screen pictures: chapter pictures from their descriptions, investigation views with their hot spots
// made visible, and the fixed pictures of the menus, maps, PDA and popups.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// 1280 x 720; "Black" pictures are black. The bottom ~300 pixels stay dark and calm for the lines of text.
Canvas drawChapterPicture(const std::string& file, const std::string& shows);

struct HotSpot {
    float x0, y0, x1, y1; // screen coordinates, shift already added
    enum Kind { Path, Find, Exit } kind;
    std::string label;
    std::string art; // what stands there (FindArt); "" for a plain marked area
};

Canvas drawInvestigationView(const std::string& file, const std::vector<HotSpot>& spots);

struct FixedPicture {
    std::string path;
    Canvas (*draw)();
};
// Menus, support page, highlight bar, PDA frame, particles, popup images, maps, drives, shooting backdrops.
const std::vector<FixedPicture>& fixedPictures();

} // namespace assetgen
