// The frame vocabulary of the ten sprite sheets: names, numbers and picture sizes. Shared by the game's
// descriptors and the asset generator, which packs frames of exactly these sizes.
#pragma once

#include <string>
#include <vector>

namespace tamsel::toolkit {

struct FrameDef {
    int number;       // 1-based
    std::string name;
    int width, height; // picture size (the whole source picture for trimmed frames)
    bool trimmed;
};

struct SheetDef {
    std::string module;    // "UI.UISprites"
    std::string imageFile; // "UI/UISprites.png"
    int packedWidth, packedHeight;
    std::vector<FrameDef> frames; // in number order
};

const std::vector<SheetDef>& allSheets();
const SheetDef* findSheet(const std::string& module);

} // namespace tamsel::toolkit
