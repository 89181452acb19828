// Full-screen pictures: chapter pictures from their descriptions, investigation views with their hot spots
// made visible, and the fixed pictures of the menus, maps, PDA and popups.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

// 1280 x 720; "Black" pictures are black. The bottom ~300 pixels stay dark and calm for the lines of text.
// No caption is drawn: the description stays in the data.
Canvas drawChapterPicture(const std::string& file, const std::string& shows);
// A picture from its entry in imageSets.json: drawn from the entry's description (place, people, props)
// when it has one, else from its file name and "shows" text as above. Problems in the description are
// added to `problems`; false only when nothing could be drawn.
bool drawChapterPicture(const nlohmann::json& entry, Canvas& out, std::vector<std::string>& problems,
                        std::string& error);

struct HotSpot {
    float x0, y0, x1, y1; // screen coordinates, shift already added
    enum Kind { Path, Find, Exit } kind;
    std::string label;
    std::string art; // what stands there (FindArt); "" for a plain marked area
    std::string saveId; // the flag a find saves; "" for none
};

// `without`: the index of a spot whose art is left out, for the view once that find is taken away.
Canvas drawInvestigationView(const std::string& file, const std::vector<HotSpot>& spots, int without = -1);
// The part of a view a taken find's patch covers: the spot's area grown evenly about its centre until it
// holds every pixel the find's art (its spotlight too) changed, so the game can centre it on the area.
Box takenPatchBox(const Canvas& view, const Canvas& taken, const HotSpot& spot);

struct FixedPicture {
    std::string path;
    Canvas (*draw)();
};
// Menus, support page, highlight bar, PDA frame, particles, popup images, maps, drives, shooting backdrops.
const std::vector<FixedPicture>& fixedPictures();

} // namespace assetgen
