// The ten sheets' frame vocabulary as compiled-in tables. Frame numbers follow list order, counting from 1.
#include "game/toolkit/sheetVocabulary.h"

#include <cstdio>

namespace tamsel::toolkit {
namespace {

// One row of a sheet table before it is numbered. It carries no frame number, because makeSheet()
// derives that from the row's position. The tables fill it by position, so the field order here
// has to match their name, width, height, trimmed order.
struct Entry {
    std::string name;
    int width, height;
    bool trimmed;
};

constexpr bool T = true;  // trimmed
constexpr bool U = false; // untrimmed

// Names like "A1ButtonOn_00000".."A1ButtonOn_00024": prefix + five-digit counter.
std::vector<Entry> run(const std::string& prefix, int first, int last, int w, int h, bool trimmed) {
    // Both bounds are included: 0 to 24 gives 25 rows, and a first greater than last gives none.
    std::vector<Entry> out;
    for (int i = first; i <= last; ++i) {
        // Room for seven characters and the terminator. The format pads to at least five digits,
        // so 7 becomes "00007"; a counter longer than seven characters would be cut short by
        // snprintf.
        char digits[8];
        std::snprintf(digits, sizeof digits, "%05d", i);
        out.push_back({prefix + digits, w, h, trimmed});
    }
    return out;
}

// Copies the rows onto the end. The order of the append calls in a builder is therefore the order
// of the frame numbers.
void append(std::vector<Entry>& to, const std::vector<Entry>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Turns rows into a finished sheet. The numbers come only from the order of the entries, so a row
// put in, removed or moved renumbers every row behind it, and the packed picture has to follow the
// same order.
SheetDef makeSheet(std::string module, std::string image, int pw, int ph, const std::vector<Entry>& entries) {
    SheetDef s{std::move(module), std::move(image), pw, ph, {}};
    int n = 1;
    for (const auto& e : entries) s.frames.push_back({n++, e.name, e.width, e.height, e.trimmed});
    return s;
}

// ClockIcon is the eighth row here, so it becomes frame 8. The clock overlay finds it by name and
// would follow a new number, but not a new name.
SheetDef uiSprites() {
    return makeSheet("UI.UISprites", "UI/UISprites.png", 512, 256,
                     {{"Bonus", 63, 46, T},         {"BonusFound", 63, 46, T},   {"BoxCheck", 45, 43, U},
                      {"BoxComplete", 45, 43, U},   {"BoxEmpty", 45, 43, U},     {"BoxRed", 45, 43, U},
                      {"CircleNoSelect", 32, 32, U}, {"ClockIcon", 27, 27, U},   {"ExitLocation", 227, 53, U},
                      {"MagGlassEmpty", 63, 46, T}, {"MagGlassFound", 63, 46, T}, {"TurnAround", 126, 141, T},
                      {"circleSpin", 48, 48, U},    {"pause", 43, 42, U},        {"play", 43, 42, U},
                      {"xPausedText", 294, 42, T}});
}

SheetDef startMenu() {
    return makeSheet("UI.startMenu", "UI/startMenu.png", 512, 1024,
                     {{"Cancel", 117, 41, U},
                      {"Credits", 338, 131, U},
                      {"New", 338, 131, U},
                      {"Okay", 260, 49, U},
                      {"Resume", 338, 131, U},
                      {"Support", 338, 131, U},
                      {"erase_", 498, 50, U}});
}

// The travel map asks for these symbols and label plates by name, so the spelling, capitals and
// hyphens are part of the contract.
SheetDef cityMap() {
    return makeSheet("Map.sfmapNew", "Map/sfmapNew.png", 512, 512,
                     {{"CoffeeShop", 202, 46, U},      {"FBIOffice", 162, 38, U},
                      {"Haight-Ashbury-Clinic", 349, 47, U}, {"HollysHouse", 220, 45, U},
                      {"TamselsHome", 252, 37, U},     {"Location", 30, 30, U},
                      {"LocationNonActive", 30, 30, U}, {"LocationRing", 34, 34, U},
                      {"MeetAgentKyler", 284, 46, U},  {"MooresApartment", 309, 46, U},
                      {"MooresWarehouse", 320, 38, U}, {"OffMap", 44, 39, U},
                      {"Player", 31, 33, U},           {"SelectLocation", 504, 71, U},
                      {"Williams(CityJail)", 308, 46, U}});
}

SheetDef pdaCase() {
    // The counter in the name starts at 0 but frames start at 1: A1ButtonOn_00000 is frame 1,
    // A1ButtonOn_00024 is frame 25, and BG follows as 26.
    std::vector<Entry> e = run("A1ButtonOn_", 0, 24, 1024, 768, T);
    // Some of these pictures are wider than the 1024 pixel sheet. That is possible because a
    // trimmed row states the size of the whole source picture, not of the part that is packed.
    append(e, {{"BG", 512, 384, U},          {"BGKyler", 512, 384, U},      {"Evidence", 338, 90, U},
               {"EvidenceNew", 338, 90, U},  {"GoHome", 286, 99, U},        {"Holly", 1387, 780, T},
               {"Kyler", 1280, 720, T},      {"MacKay", 1387, 780, T},      {"Moore", 1387, 780, T},
               {"NewEvidence", 72, 42, U},   {"StopWorking", 286, 99, U},   {"TabHolly", 1024, 768, T},
               {"TabInterview", 1024, 768, T}, {"TabKyler", 1024, 768, T},  {"TabMoore", 1024, 768, T},
               {"TabSearch", 1024, 768, T},  {"TabWilliams", 1024, 768, T}, {"Travel", 282, 101, U},
               {"William", 1387, 780, T}});
    return makeSheet("PDAMooreData.PDAMaKay", "PDAMooreData/PDAMaKay.png", 1024, 2048, e);
}

SheetDef searchScan() {
    // Runs and single rows alternate, so the numbers have to be added up: BaseCircle_ takes 1 to
    // 10, CancelSlice 11, CenterStartButton_ 12 to 21 and CircleRotateA 22.
    std::vector<Entry> e = run("BaseCircle_", 0, 9, 256, 256, T);
    e.push_back({"CancelSlice", 256, 256, T});
    append(e, run("CenterStartButton_", 0, 9, 133, 130, T));
    e.push_back({"CircleRotateA", 1024, 768, T});
    // This run counts from 1, not 0, so DifficultyRange_00001 is frame 23, DifficultyRange_00012
    // is frame 34 and Exit is 35.
    append(e, run("DifficultyRange_", 1, 12, 256, 256, T));
    append(e, {{"Exit", 1024, 768, T},         {"FullSlice", 256, 256, T},     {"LeftArrow", 1024, 768, T},
               {"Pause", 1024, 768, T},        {"QuickSlice", 256, 256, T},    {"RightArrow", 1024, 768, T},
               {"TabHolly", 1024, 768, T},     {"TabKyler", 1024, 768, T},     {"TabMoore", 1024, 768, T},
               {"TabWilliams", 1024, 768, T},  {"TagBackground", 256, 256, T}, {"TagBank", 256, 256, T},
               {"TagCriminalDB", 256, 256, T}, {"TagEmail", 256, 256, T},      {"TagPhone", 256, 256, T},
               {"TagSocial", 256, 256, T},     {"TimerLine", 335, 90, T},      {"TimerTextPlate", 335, 90, T},
               {"xBGImage", 1024, 768, U},     {"xBGScreenA", 1024, 768, U},   {"xFinishedSlice", 256, 256, T},
               {"xFullSlice", 256, 256, T},    {"xHelp", 1024, 768, T},        {"xQuickSlice", 256, 256, T}});
    return makeSheet("ScanSearch.WarehouseSearchScan", "ScanSearch/WarehouseSearchScan.png", 2048, 2048, e);
}

// The controls both evidence sheets share, in their common order.
std::vector<Entry> evidenceControlsHead() {
    // These rows open both evidence sheets and so have the same numbers, 1 to 4, in each.
    return {{"ArrowLeft", 123, 107, U}, {"ArrowRight", 123, 107, U}, {"EXIT", 142, 56, U},
            {"EvidenceScreen", 1024, 768, U}};
}

// The lock rows are shared by name and size, but not by number, since a different count of
// evidence pictures stands before them: Locked is frame 8 in caseBurning() and frame 7 in
// caseKyler().
std::vector<Entry> evidenceLocks() {
    return {{"Locked", 62, 63, U}, {"LockedBG", 44, 50, U}, {"LockedCleared", 62, 63, U},
            {"LockedClearedBG", 44, 50, U}};
}

SheetDef caseBurning() {
    std::vector<Entry> e = evidenceControlsHead();
    append(e, {{"FireStart", 1024, 768, T}, {"Insurance", 1024, 768, T}, {"LadderWindow", 1024, 768, T}});
    append(e, evidenceLocks());
    append(e, {{"MooreWarehouse", 1024, 768, T}, {"Unlock", 254, 64, U}, {"UnlockBG", 224, 45, U},
               {"Williams", 1024, 768, T}});
    return makeSheet("evidenceUI.CaseBurningMacK", "evidenceUI/CaseBurningMacK.png", 2048, 1024, e);
}

SheetDef caseKyler() {
    std::vector<Entry> e = evidenceControlsHead();
    append(e, {{"KylerFraud", 1024, 768, T}, {"KylerPhoto", 1024, 768, T}});
    append(e, evidenceLocks());
    append(e, {{"PlayboyKyler", 1024, 768, T}, {"Unlock", 254, 64, U}, {"UnlockBG", 224, 45, U}});
    return makeSheet("evidenceUI.CaseKyler", "evidenceUI/CaseKyler.png", 2048, 1024, e);
}

// Frames 1 to 11 shared by the hotel and training shooting sheets.
std::vector<Entry> shootingCommon() {
    // Three rows, the seven sparks 0 to 6, and Target make eleven. Anything added here shifts the
    // frames that both callers append behind it.
    std::vector<Entry> e = {{"BulletHole", 1280, 720, T}, {"TamselGun", 640, 360, T}, {"MuzzleFlare", 640, 360, T}};
    append(e, run("SparkGunShot_", 0, 6, 1280, 720, T));
    e.push_back({"Target", 1280, 720, T});
    return e;
}

SheetDef hotelShooting() {
    std::vector<Entry> e = shootingCommon();
    // These follow the eleven common rows, as frames 12 to 14.
    append(e, {{"WireShot1", 1280, 720, T}, {"WireShot2", 1280, 720, T}, {"WireShot3", 1280, 720, T}});
    return makeSheet("Hotel.HotelShooting", "Hotel/HotelShooting.png", 512, 1024, e);
}

SheetDef shootWally() {
    // This sheet does not start with the common shooting rows, so equal names have other numbers:
    // MuzzleFlare is 2 here and 3 there, Target is 3 here and 11 there.
    return makeSheet("Warehouse.shootWally", "Warehouse/shootWally.png", 512, 1024,
                     {{"TamselBack", 1024, 768, T}, {"MuzzleFlare", 640, 360, T}, {"Target", 1280, 720, T}});
}

SheetDef shootingTraining() {
    std::vector<Entry> e = shootingCommon();
    // The four pop-up pictures become frames 12 to 15, and TargetUp 16.
    append(e, run("TargetPopUp_", 1, 4, 640, 360, T));
    e.push_back({"TargetUp", 1280, 720, T});
    return makeSheet("shootingRange.shootingRangeTraining", "shootingRange/shootingRangeTraining.png", 512, 1024, e);
}

} // namespace

const std::vector<SheetDef>& allSheets() {
    // Built once, on the first call, and kept unchanged until the program ends, so references and
    // pointers into it may be held for that long.
    static const std::vector<SheetDef> sheets = {uiSprites(),   startMenu(),  cityMap(),       pdaCase(),
                                                  searchScan(),  caseBurning(), caseKyler(),    hotelShooting(),
                                                  shootWally(),  shootingTraining()};
    return sheets;
}

const SheetDef* findSheet(const std::string& module) {
    // Compares the whole module name, case included, in table order. The result points into the
    // static table and is not the caller's to delete; an unknown name gives null.
    for (const auto& s : allSheets())
        if (s.module == module) return &s;
    return nullptr;
}

} // namespace tamsel::toolkit
