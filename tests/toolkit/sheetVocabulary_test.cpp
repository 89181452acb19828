// The compiled-in frame vocabulary against a second, separate transcription of the ten sheets: every
// number, name (exact case and punctuation), picture size and trimmed mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/toolkit/sheetVocabulary.h"

namespace {

using tamsel::toolkit::allSheets;
using tamsel::toolkit::FrameDef;
using tamsel::toolkit::findSheet;
using tamsel::toolkit::SheetDef;

// Single letters keep the trimmed column of the tables below narrow: T marks a trimmed picture, U
// an untrimmed one.
constexpr bool T = true, U = false;

// One line of a sheet's list: `count` frames from `first`; a name with "%05d" is a numbered run starting
// at `counter` ("SparkGunShot_%05d" from 0 gives SparkGunShot_00000, ...).
struct Group {
    // Only a cross-check. expand() numbers frames by position and reports a mismatch if this value
    // is not the next free number.
    int first;
    // expand() passes every name to snprintf as the format, even a plain one, so a percent sign
    // may appear only as a single int conversion.
    const char* name;
    int width, height;
    bool trimmed;
    // Single frames leave out both count and counter. A numbered run needs a count of at least 2,
    // because with 1 the name is taken as written and "%05d" would stay in it.
    int count = 1;
    int counter = 0;
};

// One sheet as transcribed here. `module` is the key for findSheet() and must match exactly, and
// `groups` must be in frame order because expand() numbers frames by position.
struct Sheet {
    const char* module;
    const char* image;
    int packedWidth, packedHeight;
    std::vector<Group> groups;
};

// Shared start of the Hotel and shootingRange sheets. The run of seven covers frames 4 to 10 and
// Target is 11, so whatever is joined on must begin at 12. It has to stay above kSheets, whose
// initialiser reads it.
const std::vector<Group> kShootingCommon = {
    {1, "BulletHole", 1280, 720, T},  {2, "TamselGun", 640, 360, T}, {3, "MuzzleFlare", 640, 360, T},
    {4, "SparkGunShot_%05d", 1280, 720, T, 7, 0}, {11, "Target", 1280, 720, T},
};

// Takes `a` by value, so the shared list is copied and stays unchanged for the next sheet. Nothing
// is renumbered: the groups in `b` must already carry on from the last frame of `a`.
std::vector<Group> join(std::vector<Group> a, const std::vector<Group>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A trimmed picture's listed size can exceed the packed sheet: Holly is 1387 x 780 on a sheet 1024
// wide. Width and height here therefore say nothing about the space used in the image. Sheet order
// does not matter, as the tests look sheets up by module.
const std::vector<Sheet> kSheets = {
    {"UI.UISprites", "UI/UISprites.png", 512, 256,
     {{1, "Bonus", 63, 46, T}, {2, "BonusFound", 63, 46, T}, {3, "BoxCheck", 45, 43, U},
      {4, "BoxComplete", 45, 43, U}, {5, "BoxEmpty", 45, 43, U}, {6, "BoxRed", 45, 43, U},
      {7, "CircleNoSelect", 32, 32, U}, {8, "ClockIcon", 27, 27, U}, {9, "ExitLocation", 227, 53, U},
      {10, "MagGlassEmpty", 63, 46, T}, {11, "MagGlassFound", 63, 46, T}, {12, "TurnAround", 126, 141, T},
      {13, "circleSpin", 48, 48, U}, {14, "pause", 43, 42, U}, {15, "play", 43, 42, U},
      {16, "xPausedText", 294, 42, T}}},
    {"UI.startMenu", "UI/startMenu.png", 512, 1024,
     {{1, "Cancel", 117, 41, U}, {2, "Credits", 338, 131, U}, {3, "New", 338, 131, U}, {4, "Okay", 260, 49, U},
      {5, "Resume", 338, 131, U}, {6, "Support", 338, 131, U}, {7, "erase_", 498, 50, U}}},
    {"Map.sfmapNew", "Map/sfmapNew.png", 512, 512,
     {{1, "CoffeeShop", 202, 46, U}, {2, "FBIOffice", 162, 38, U}, {3, "Haight-Ashbury-Clinic", 349, 47, U},
      {4, "HollysHouse", 220, 45, U}, {5, "TamselsHome", 252, 37, U}, {6, "Location", 30, 30, U},
      {7, "LocationNonActive", 30, 30, U}, {8, "LocationRing", 34, 34, U}, {9, "MeetAgentKyler", 284, 46, U},
      {10, "MooresApartment", 309, 46, U}, {11, "MooresWarehouse", 320, 38, U}, {12, "OffMap", 44, 39, U},
      {13, "Player", 31, 33, U}, {14, "SelectLocation", 504, 71, U}, {15, "Williams(CityJail)", 308, 46, U}}},
    {"PDAMooreData.PDAMaKay", "PDAMooreData/PDAMaKay.png", 1024, 2048,
     {{1, "A1ButtonOn_%05d", 1024, 768, T, 25, 0}, {26, "BG", 512, 384, U}, {27, "BGKyler", 512, 384, U},
      {28, "Evidence", 338, 90, U}, {29, "EvidenceNew", 338, 90, U}, {30, "GoHome", 286, 99, U},
      {31, "Holly", 1387, 780, T}, {32, "Kyler", 1280, 720, T}, {33, "MacKay", 1387, 780, T},
      {34, "Moore", 1387, 780, T}, {35, "NewEvidence", 72, 42, U}, {36, "StopWorking", 286, 99, U},
      {37, "TabHolly", 1024, 768, T}, {38, "TabInterview", 1024, 768, T}, {39, "TabKyler", 1024, 768, T},
      {40, "TabMoore", 1024, 768, T}, {41, "TabSearch", 1024, 768, T}, {42, "TabWilliams", 1024, 768, T},
      {43, "Travel", 282, 101, U}, {44, "William", 1387, 780, T}}},
    {"ScanSearch.WarehouseSearchScan", "ScanSearch/WarehouseSearchScan.png", 2048, 2048,
     {{1, "BaseCircle_%05d", 256, 256, T, 10, 0}, {11, "CancelSlice", 256, 256, T},
      {12, "CenterStartButton_%05d", 133, 130, T, 10, 0}, {22, "CircleRotateA", 1024, 768, T},
      {23, "DifficultyRange_%05d", 256, 256, T, 12, 1}, {35, "Exit", 1024, 768, T},
      {36, "FullSlice", 256, 256, T}, {37, "LeftArrow", 1024, 768, T}, {38, "Pause", 1024, 768, T},
      {39, "QuickSlice", 256, 256, T}, {40, "RightArrow", 1024, 768, T}, {41, "TabHolly", 1024, 768, T},
      {42, "TabKyler", 1024, 768, T}, {43, "TabMoore", 1024, 768, T}, {44, "TabWilliams", 1024, 768, T},
      {45, "TagBackground", 256, 256, T}, {46, "TagBank", 256, 256, T}, {47, "TagCriminalDB", 256, 256, T},
      {48, "TagEmail", 256, 256, T}, {49, "TagPhone", 256, 256, T}, {50, "TagSocial", 256, 256, T},
      {51, "TimerLine", 335, 90, T}, {52, "TimerTextPlate", 335, 90, T}, {53, "xBGImage", 1024, 768, U},
      {54, "xBGScreenA", 1024, 768, U}, {55, "xFinishedSlice", 256, 256, T}, {56, "xFullSlice", 256, 256, T},
      {57, "xHelp", 1024, 768, T}, {58, "xQuickSlice", 256, 256, T}}},
    {"evidenceUI.CaseBurningMacK", "evidenceUI/CaseBurningMacK.png", 2048, 1024,
     {{1, "ArrowLeft", 123, 107, U}, {2, "ArrowRight", 123, 107, U}, {3, "EXIT", 142, 56, U},
      {4, "EvidenceScreen", 1024, 768, U}, {5, "FireStart", 1024, 768, T}, {6, "Insurance", 1024, 768, T},
      {7, "LadderWindow", 1024, 768, T}, {8, "Locked", 62, 63, U}, {9, "LockedBG", 44, 50, U},
      {10, "LockedCleared", 62, 63, U}, {11, "LockedClearedBG", 44, 50, U}, {12, "MooreWarehouse", 1024, 768, T},
      {13, "Unlock", 254, 64, U}, {14, "UnlockBG", 224, 45, U}, {15, "Williams", 1024, 768, T}}},
    {"evidenceUI.CaseKyler", "evidenceUI/CaseKyler.png", 2048, 1024,
     {{1, "ArrowLeft", 123, 107, U}, {2, "ArrowRight", 123, 107, U}, {3, "EXIT", 142, 56, U},
      {4, "EvidenceScreen", 1024, 768, U}, {5, "KylerFraud", 1024, 768, T}, {6, "KylerPhoto", 1024, 768, T},
      {7, "Locked", 62, 63, U}, {8, "LockedBG", 44, 50, U}, {9, "LockedCleared", 62, 63, U},
      {10, "LockedClearedBG", 44, 50, U}, {11, "PlayboyKyler", 1024, 768, T}, {12, "Unlock", 254, 64, U},
      {13, "UnlockBG", 224, 45, U}}},
    {"Hotel.HotelShooting", "Hotel/HotelShooting.png", 512, 1024,
     join(kShootingCommon,
          {{12, "WireShot1", 1280, 720, T}, {13, "WireShot2", 1280, 720, T}, {14, "WireShot3", 1280, 720, T}})},
    {"Warehouse.shootWally", "Warehouse/shootWally.png", 512, 1024,
     {{1, "TamselBack", 1024, 768, T}, {2, "MuzzleFlare", 640, 360, T}, {3, "Target", 1280, 720, T}}},
    {"shootingRange.shootingRangeTraining", "shootingRange/shootingRangeTraining.png", 512, 1024,
     join(kShootingCommon, {{12, "TargetPopUp_%05d", 640, 360, T, 4, 1}, {16, "TargetUp", 1280, 720, T}})},
};

// Totals kept apart from the groups, so a line dropped from the end of a sheet is noticed even
// though its numbering still runs on correctly. For PDAMaKay, a run of 25 plus 19 single frames
// gives 44. This list also drives EverySheet: a sheet added to kSheets but not here gets no
// frame-by-frame comparison.
const std::vector<std::pair<const char*, int>> kFrameCounts = {
    {"UI.UISprites", 16}, {"UI.startMenu", 7}, {"Map.sfmapNew", 15}, {"PDAMooreData.PDAMaKay", 44},
    {"ScanSearch.WarehouseSearchScan", 58}, {"evidenceUI.CaseBurningMacK", 15}, {"evidenceUI.CaseKyler", 13},
    {"Hotel.HotelShooting", 14}, {"Warehouse.shootWally", 3}, {"shootingRange.shootingRangeTraining", 16},
};

// Turns the groups into one entry per frame, in the form the vocabulary uses. The group {4,
// "SparkGunShot_%05d", ..., 7, 0} becomes frames 4 to 10, named SparkGunShot_00000 to
// SparkGunShot_00006. The numbering check is an EXPECT because gtest's ASSERT macros cannot be
// used in a function that returns a value.
std::vector<FrameDef> expand(const Sheet& sheet) {
    std::vector<FrameDef> frames;
    for (const Group& g : sheet.groups) {
        // Guards this file's own transcription: each line starts where the previous one ended.
        EXPECT_EQ(g.first, static_cast<int>(frames.size()) + 1) << sheet.module << " " << g.name;
        for (int i = 0; i < g.count; ++i) {
            char name[64];
            // The suffix follows `counter`, not the frame number: TargetPopUp starts at frame 12
            // with counter 1, giving TargetPopUp_00001 to TargetPopUp_00004. A name longer than 63
            // characters would be cut short here.
            std::snprintf(name, sizeof name, g.name, g.counter + i);
            frames.push_back({static_cast<int>(frames.size()) + 1, g.count > 1 ? name : g.name, g.width, g.height,
                              g.trimmed});
        }
    }
    return frames;
}

TEST(SheetVocabulary, TheTenSheetsWithTheirImagesAndPackedSizes) {
    // Sets make the comparison independent of sheet order, but they also swallow duplicates. The
    // size comparison further down catches a module listed twice.
    std::set<std::string> modules;
    for (const SheetDef& s : allSheets()) modules.insert(s.module);
    std::set<std::string> expected;
    for (const Sheet& s : kSheets) expected.insert(s.module);
    EXPECT_EQ(modules, expected);
    EXPECT_EQ(allSheets().size(), kSheets.size());
    for (const Sheet& s : kSheets) {
        const SheetDef* vocab = findSheet(s.module);
        // Must be an ASSERT, since the lines below dereference the pointer. A missing sheet ends
        // the test, leaving later sheets unchecked.
        ASSERT_NE(vocab, nullptr) << s.module;
        EXPECT_EQ(vocab->imageFile, s.image);
        EXPECT_EQ(vocab->packedWidth, s.packedWidth) << s.module;
        EXPECT_EQ(vocab->packedHeight, s.packedHeight) << s.module;
    }
}

// The parameter is a module name with its expected frame count, so each sheet passes or fails as a
// test of its own.
class EverySheet : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(EverySheet, FrameNumbersNamesSizesAndTrims) {
    const auto& [module, count] = GetParam();
    const Sheet* sheet = nullptr;
    // The parameter is a C string, so one side is made a std::string to compare characters; two
    // plain pointers would compare addresses.
    for (const Sheet& s : kSheets)
        if (std::string(s.module) == module) sheet = &s;
    ASSERT_NE(sheet, nullptr);
    const std::vector<FrameDef> expected = expand(*sheet);
    // Checked before the vocabulary is looked up, so a slip in the tables above is reported as
    // such and not as a vocabulary error.
    ASSERT_EQ(static_cast<int>(expected.size()), count) << "this file's transcription";
    const SheetDef* vocab = findSheet(module);
    ASSERT_NE(vocab, nullptr);
    // The loop indexes the vocabulary's frames by the expected size, so a difference in length has
    // to stop the test here.
    ASSERT_EQ(vocab->frames.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const FrameDef& want = expected[i];
        const FrameDef& got = vocab->frames[i];
        // Adds the frame's number and name to any failure of the five checks below, and lapses at
        // the end of each pass.
        SCOPED_TRACE("frame " + std::to_string(want.number) + " " + want.name);
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.trimmed, want.trimmed);
    }
}

// gtest accepts only letters, digits and underscores in these names, so "UI.UISprites" becomes
// UI_UISprites. The results must also differ from each other, so two modules may not differ only
// by a dot against an underscore.
INSTANTIATE_TEST_SUITE_P(SheetVocabulary, EverySheet, ::testing::ValuesIn(kFrameCounts), [](const auto& info) {
    std::string name = info.param.first;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
});

// Reads the vocabulary alone, without the transcription. The set is new for each sheet because
// names do recur between sheets: "Locked" is in both evidenceUI sheets. insert() returns false in
// `second` for a name already seen.
TEST(SheetVocabulary, NamesAreUniqueWithinEachSheet) {
    for (const SheetDef& s : allSheets()) {
        std::set<std::string> names;
        for (const FrameDef& f : s.frames) EXPECT_TRUE(names.insert(f.name).second) << s.module << " " << f.name;
    }
}

// Lookup takes the whole module name with exact case: neither "UI.uisprites" nor "UISprites"
// without its "UI." prefix may find UI.UISprites.
TEST(SheetVocabulary, UnknownModuleIsNotFound) {
    EXPECT_EQ(findSheet("UI.uisprites"), nullptr);
    EXPECT_EQ(findSheet("UISprites"), nullptr);
    EXPECT_EQ(findSheet(""), nullptr);
}

} // namespace
