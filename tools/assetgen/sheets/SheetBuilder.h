// Draws every frame of a sheet, trims the trimmed ones to their drawn content, packs them into the sheet's
// fixed size and writes the PNG with its descriptor data beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/toolkit/sheetVocabulary.h"
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

struct PackedFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool trimmed = false;
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
};

struct BuiltSheet {
    std::vector<PackedFrame> frames; // in frame-number order
    Canvas image;
};

// Nothing when the frames do not fit the packed size (error says which sheet).
std::optional<BuiltSheet> buildSheet(const tamsel::toolkit::SheetDef& vocab, std::string& error);
nlohmann::json sheetJson(const tamsel::toolkit::SheetDef& vocab, const BuiltSheet& built);
// "UI/UISprites.png" -> "<root>/UI/UISprites.json"
std::filesystem::path sheetDataPath(const std::filesystem::path& root, const tamsel::toolkit::SheetDef& vocab);
bool writeSheet(const tamsel::toolkit::SheetDef& vocab, const std::filesystem::path& root, std::string& error);

} // namespace assetgen
