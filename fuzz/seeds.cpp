// Writes seeds the fuzz pass cannot take from the resources without the full build: a sheet data file for
// every sheet with every frame in place, a passed-data record with every field set, and a flag file.
//   fuzz_seeds FOLDER   (writes FOLDER/sheet, FOLDER/passedData, FOLDER/flags)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "game/save/saveFileText.h"
#include "game/state/passedData.h"
#include "game/toolkit/sheetVocabulary.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An output stream does not create folders, so the parents are made first. Binary mode keeps line
// ends as given on each platform.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Frames stacked down one column; trimmed frames keep a smaller rectangle inside their picture.
json sheetData(const tamsel::toolkit::SheetDef& vocab) {
    // x stays 0 while y runs on by each packed height, so frames never share pixels and the last y
    // is the sheet's height.
    json frames = json::array();
    int y = 0, width = 1;
    for (const auto& f : vocab.frames) {
        json j = {{"name", f.name}, {"x", 0}, {"y", y}};
        // Integer halving turns a width of 1 into 0, so a trimmed side is held at 1 or more.
        const int w = f.trimmed ? std::max(1, f.width / 2) : f.width, h = f.trimmed ? std::max(1, f.height / 2) : f.height;
        j["width"] = w;
        j["height"] = h;
        if (f.trimmed) {
            // The kept rectangle starts a quarter of the way in. A trimmed 100 by 60 frame is
            // packed as 50 by 30 and sits at 25, 15 in its full picture, ending at 75, 45.
            j["sourceX"] = f.width / 4, j["sourceY"] = f.height / 4;
            j["sourceWidth"] = f.width, j["sourceHeight"] = f.height;
        }
        frames.push_back(j);
        y += h;
        width = std::max(width, w);
    }
    // With no frames y is still 0, so the height is raised to 1, matching the width's starting
    // value.
    return {{"width", width}, {"height", std::max(1, y)}, {"frames", frames}};
}

// The values need not make a playable state; they are there so that each member is written out.
// Both booleans and both an empty and a filled optional appear among them.
tamsel::PassedData everyField() {
    tamsel::PassedData d;
    d.currentScene = "MooreConversation", d.currentInvestigate = "mooreWarehouse";
    d.nextSceneType = "conversation", d.nextScene = "AtFBIDay", d.nextSceneId = 3;
    d.ConversationJSON = "AtFBIDay.json", d.ConversationData = "ConversationData", d.ConversationSceneId = 12;
    d.currentSceneId = 4, d.day = 3, d.time24Hour = 14, d.minutes = 30;
    d.mustSleep = false, d.canInterview = true, d.canQuitWork = false, d.mapId = 2, d.travelMinutes = 25;
    d.travelTimeText = "25 min", d.caseExit = "map", d.searchTarget = "Kyler";
    d.searchData = std::vector<tamsel::SearchResultRecord>{{"Kylerq6"}, {"Kylerf6"}};
    d.evidenceData = std::vector<tamsel::EvidenceRecord>{{"EvidenceA", 3, 1, true, "A receipt", "HelpDeskNew"},
                                                         {"EvidenceB", 0, std::nullopt, false, "A key", ""}};
    d.evidenceId = 1, d.evidenceSpriteData = "Evidence.EvidenceSprites", d.WallyPassed = true;
    d.activeMapLocationsI = std::vector<std::string>{"FBI", "Home"};
    d.resumeGame = true, d.nextId = 7, d.activeMapLocations = std::vector<std::string>{"FBI"};
    d.scannedSheetData = "Evidence.Scanned";
    // A member under a name of its own, holding an integer, a fraction and a string, so the seed
    // also carries data outside the named fields.
    d.unknownMembers = {{"writtenByANewerVersion", {1, 2.5, "three"}}};
    return d;
}

} // namespace

// Anything but exactly one argument prints the usage and returns 2 before a file is touched.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    for (const auto& vocab : tamsel::toolkit::allSheets())
        write(root / "sheet" / (vocab.module + ".json"), sheetData(vocab).dump(1));
    // Written through toJson and passedDataText, the same pair the passed-data fuzz target uses
    // for its round trip, so the seed has the form that the reader meets.
    write(root / "passedData" / "everyField", tamsel::passedDataText(everyField().toJson()));
    write(root / "flags" / "flags", tamsel::flagListText({"gameStarted", "LOC:FBI", "MooreActive", "Select:Holly",
                                                          "HollyComplete", "EvidenceNew", "MWInvest1"}));
    return 0;
}
