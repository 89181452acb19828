// The story router, one routing per case: the record and flags before, then the rule it matched, the scene
// it went to and the fields, flags, clock and music it left.
#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "game/flow/storyRules.h"
#include "game/toolkit/SheetDescriptor.h"
#include "tests/flow/RouterFixture.h"

namespace tamsel::testing {
namespace {

using namespace tamsel::music;
// Marker put into musicFileName right before the routing. A row that names no music expects to
// find it again, which shows that the rule left the music alone. A row that names a piece fails if
// the rule sets nothing, even when that piece was already playing.
constexpr const char* kUnchanged = "(music before)";
// Stands for a currentScene without a value, so that an absent scene and an empty one can be told
// apart: d_NothingToGoOn expects this text, d_UnknownType expects "".
constexpr const char* kAbsent = "(absent)";

// One row of the table: the state put into a new game, then what a single routing must leave. The
// rows set members by name, and C++ wants those names in the order of declaration, so moving a
// member here can stop the rows from compiling. What a row leaves out takes the default given
// here.
struct RouteCase {
    const char* label;
    // before
    const char* scene; // currentScene; nullptr: absent
    // Null leaves currentInvestigate alone, while "" sets it to an empty text. The rows that
    // follow a shooting near the end of the story use "", because rules 24 and 25 leave the field
    // that way.
    const char* investigate = nullptr;
    // Put in with setFlags before the routing. A name that begins with "LOC:" holds the place: at
    // bed time "LOC:TamselHome" leads to SleepTamselHome and "LOC:FBIOffice" to SleepTamselOffice.
    std::vector<const char*> flags = {};
    // Day and time, with day 1 as Monday. The default is a Wednesday at 10:30, when no sleep is
    // due and interviews are open. A Wednesday night already misses Williams's deadline, so a row
    // that jumps a night from the default clock either has "WilliamsFreeAComplete" or must expect
    // "WilliamsFailed".
    const char* clock = "d3 10:30";
    // Type of scene that the finished one asked for. A story rule that fits currentScene goes
    // first: NewGame takes rule 1 although its type is "Conversation". Without a rule the type
    // decides, so "ResumeCase" leads to PDACaseView and an unknown "Elsewhere" to startMenu.
    const char* nextType = nullptr;
    const char* nextScene = nullptr;
    // Step asked for in the next chapter. Rule 11 hands it on, so 4 becomes the
    // ConversationSceneId of HelpDeskNew. Rule 38 starts no chapter and puts a 5 back to 1.
    int nextSceneId = 1;
    // Read by rule 4 to tell how the shooting at the hotel ended: true goes on to
    // TamselAfterHotel, false starts shootingHotel again.
    std::optional<bool> wallyPassed = {};
    std::optional<bool> mustSleep = {};
    // Runs after the members above have been applied, so it can undo them: d_ChapterWithoutStep
    // takes away the nextSceneId that the test has just set. It is also the place for state that
    // no member covers, such as permanent and search flags.
    std::function<void(RouterGame&)> prepare = {};
    // after
    const char* rule = "";
    // The scene the router really opens, which need not match currentScene: rule 41 opens
    // evidenceCaseReview with currentScene at PDACaseView, and rule 21 opens startMenu and leaves
    // WrapUp in the record.
    const char* goesTo = "";
    const char* current = "";  // currentScene after
    int step = 0;              // ConversationSceneId of a chapter start; 0: no chapter started
    const char* clockAfter = nullptr; // nullptr: as before
    const char* music = kUnchanged;
    // This list and the three after it ask for the named flags alone and look at the flags in
    // memory. A row that needs the exact list, or what is already on disk, compares that in its
    // check.
    std::vector<const char*> has = {};
    std::vector<const char*> lacks = {};
    std::vector<const char*> perm = {};
    std::vector<const char*> lacksPerm = {};
    const char* investigateAfter = nullptr; // nullptr: not checked
    // Runs after the comparisons of the members above, for fields, files and console lines that no
    // member covers.
    std::function<void(RouterGame&)> check = {};
    // The flags the router tested, in any order; absent: not checked.
    std::optional<std::set<std::string>> tested = {};
};

// Google Test prints the parameter of a failing test. With this operator it shows the label
// instead of the raw bytes of the row.
std::ostream& operator<<(std::ostream& os, const RouteCase& c) { return os << c.label; }

// Whole names are compared, so "HollyGoodFriend" is not found in "HollyGoodFriendRepeat". Row
// r40b_RepeatVisit depends on that: the first must stay and the second must go.
bool contains(const std::vector<std::string>& list, const char* flag) {
    return std::find(list.begin(), list.end(), flag) != list.end();
}

// The picture is named in the record and its descriptor is held in the globals, so a rule that
// changes the case has to set both or the picture is read with the wrong sheet. On a null pointer
// the assertion leaves this function alone, and the checks that follow the call still run.
void expectEvidenceSheet(RouterGame& r, const char* image, const char* module) {
    EXPECT_EQ(r.game.data().evidenceSpriteData, image);
    ASSERT_NE(r.game.globals().evidencesheetData, nullptr);
    EXPECT_EQ(r.game.globals().evidencesheetData->module(), module);
}

// The start of a label tells what the row is about: r and a number the rule, o a call pushed in
// front of the return to the case, n a night the router jumps, d the dispatch around the rules. A
// letter after a rule number is a branch chosen by flags. The flags of several branches can hold
// at once, so rows fix their order too: the three r37f_Before rows also carry the flags of 37a,
// 37b or 37c and still expect 37f.
const std::vector<RouteCase> kCases = {
    // --- the training ---
    {.label = "r01_NewGame", .scene = "NewGame", .nextType = "Conversation", .nextScene = "",
     .rule = "1", .goesTo = "conversationScene", .current = "RameshMorningCall", .step = 1, .music = P1,
     .has = {"gameStarted"}, .perm = {"GameStarted"}, .tested = std::set<std::string>{}},
    {.label = "r43_RameshMorningCall", .scene = "RameshMorningCall",
     .rule = "43", .goesTo = "conversationScene", .current = "TrainingConversation", .step = 1},
    {.label = "r44_TrainingConversation", .scene = "TrainingConversation", .clock = "d1 08:00",
     .rule = "44", .goesTo = "investigateScene", .current = "investigateScene", .clockAfter = "d1 20:14",
     .music = Action, .investigateAfter = "shootingTraining"},
    {.label = "r02_TrainingPassed", .scene = "investigateScene", .investigate = "shootingTraining",
     .flags = {"TrainPerfectHits", "TrainInvest1", "TrainInvest2", "TrainInvest3"},
     .rule = "2", .goesTo = "conversationScene", .current = "TrainingFinish", .step = 1, .music = Theme,
     .has = {"TrainPassed"}, .lacks = {"FindItemFail"}},
    {.label = "r02_TooManyHeadShots", .scene = "investigateScene", .investigate = "shootingTraining",
     .flags = {"TrainPerfectHits", "HeadShotFail", "TrainInvest1", "TrainInvest2", "TrainInvest3"},
     .rule = "2", .goesTo = "conversationScene", .current = "TrainingFinish", .step = 1, .music = Theme,
     .lacks = {"TrainPassed", "FindItemFail"}},
    {.label = "r02_SparseHits", .scene = "investigateScene", .investigate = "shootingTraining",
     .flags = {"TrainInvest1", "TrainInvest2", "TrainInvest3"},
     .rule = "2", .goesTo = "conversationScene", .current = "TrainingFinish", .step = 1, .music = Theme,
     .lacks = {"TrainPassed", "FindItemFail"},
     .tested = std::set<std::string>{"TrainPerfectHits", "TrainInvest1", "TrainInvest2", "TrainInvest3"}},
    {.label = "r02_ItemNotFound", .scene = "investigateScene", .investigate = "shootingTraining",
     .flags = {"TrainPerfectHits", "TrainInvest1", "TrainInvest3"},
     .rule = "2", .goesTo = "conversationScene", .current = "TrainingFinish", .step = 1, .music = Theme,
     .has = {"FindItemFail"}, .lacks = {"TrainPassed"}},
    {.label = "r09_Passed", .scene = "TrainingFinish", .flags = {"gameStarted", "TrainPassed"},
     .rule = "9", .goesTo = "DrivingDay", .current = "DriveMeetKylerA", .clockAfter = "d4 08:00",
     .has = {"gameStarted", "TrainPassed"},
     .check = [](RouterGame& r) {
         // The half hour of the trip is just noted for the drive. The clock goes from d3 10:30 to
         // d4 08:00, the next morning, with no 30 minutes added.
         EXPECT_EQ(r.game.data().travelMinutes, 30);
         EXPECT_EQ(r.game.data().travelTimeText, "Traveling to meeting with Agent Kyler...");
         EXPECT_EQ(r.game.data().nextSceneType, "DriveScreen");
     }},
    {.label = "r09_FailedButBookRead", .scene = "TrainingFinish", .flags = {"FindItemFail", "TrainFailBook"},
     .rule = "9", .goesTo = "DrivingDay", .current = "DriveMeetKylerA", .clockAfter = "d4 08:00",
     .has = {"FindItemFail"}},
    {.label = "r09_FailedRepeats", .scene = "TrainingFinish", .flags = {"gameStarted", "FindItemFail", "TrainInvest1"},
     .prepare = [](RouterGame& r) {
         // The reset gets one thing to keep and one to clear: the permanent "GameStarted" has to
         // survive, the search flag "Kylerq6" has to go.
         r.game.save().savePermData(std::string("GameStarted"));
         r.game.save().saveSearchData("Kylerq6");
     },
     .rule = "9", .goesTo = "conversationScene", .current = "TrainingConversation", .step = 10,
     .clockAfter = "d4 08:00", .has = {"gameStarted"}, .lacks = {"FindItemFail", "TrainInvest1"},
     .perm = {"GameStarted"},
     .check = [](RouterGame& r) {
         // A failed training without the book puts the story back to "gameStarted" alone. The
         // exact list matters, because rule 2 tests "TrainInvest1" to "TrainInvest3", and one left
         // over would count as found in the repeated training.
         EXPECT_EQ(r.game.save().flags(), std::vector<std::string>{"gameStarted"});
         EXPECT_TRUE(r.game.save().searchFlags().empty());
         // "gameStarted" is back in memory but not yet on disk. The record's file is empty as
         // well, although the router wrote a checkpoint there at the start of this same routing.
         // The permanent file keeps its line.
         EXPECT_EQ(r.game.readDocument("mySaveData.txt"), "");
         EXPECT_EQ(r.game.readDocument("passedDataSave"), "");
         EXPECT_EQ(r.game.readDocument("myPermData.txt"), "GameStarted\n");
     }},
    {.label = "r10_DriveMeetKylerA", .scene = "DriveMeetKylerA",
     .rule = "10", .goesTo = "conversationScene", .current = "KylerFieldMeetingA", .step = 1, .music = P2},
    {.label = "r13_KylerFieldMeetingA", .scene = "KylerFieldMeetingA",
     .rule = "13", .goesTo = "conversationScene", .current = "TamselHomeAssignmentA", .step = 1,
     .clockAfter = "d4 19:00"},

    // --- the first case ---
    {.label = "r15_TamselHomeAssignmentA", .scene = "TamselHomeAssignmentA", .clock = "d4 19:30",
     .rule = "15", .goesTo = "PDACaseView", .current = "PDACaseView", .investigateAfter = "KylerCase",
     .check = [](RouterGame& r) { expectEvidenceSheet(r, "evidenceUI/CaseKyler.png", "evidenceUI.CaseKyler"); }},
    {.label = "r16_TamselHomeAssignmentB", .scene = "TamselHomeAssignmentB", .investigate = "KylerCase",
     .clock = "d4 19:30", .rule = "16", .goesTo = "PDACaseView", .current = "PDACaseView",
     .has = {"KylerPhotoPublished"},
     .check = [](RouterGame& r) { expectEvidenceSheet(r, "evidenceUI/CaseKyler.png", "evidenceUI.CaseKyler"); }},
    {.label = "r11_CallHelpDeskKeepsStep", .scene = "CallHelpDesk", .nextSceneId = 4,
     .rule = "11", .goesTo = "conversationScene", .current = "HelpDeskNew", .step = 4, .music = P2},
    {.label = "r12_HelpDeskMorning", .scene = "HelpDeskNew", .clock = "d2 09:00",
     .rule = "12", .goesTo = "PDACaseView", .current = "PDACaseView", .clockAfter = "d2 13:00"},
    {.label = "r12_HelpDeskAt1930", .scene = "HelpDeskNew", .clock = "d2 19:30",
     .rule = "12", .goesTo = "conversationScene", .current = "SleepTamselOffice", .step = 1,
     .clockAfter = "d2 23:30"},
    {.label = "r12_HelpDeskAt2010", .scene = "HelpDeskNew", .clock = "d2 20:10",
     .rule = "12", .goesTo = "conversationScene", .current = "SleepTamselOffice", .step = 1,
     .clockAfter = "d2 23:10"},
    {.label = "r45_KylerFieldMeetingB", .scene = "KylerFieldMeetingB",
     .rule = "45", .goesTo = "investigateScene", .current = "investigateScene", .investigateAfter = "hotelWally"},
    {.label = "r07_HotelDone", .scene = "investigateScene", .investigate = "hotelWally",
     .rule = "7", .goesTo = "conversationScene", .current = "WallyConfrontA", .step = 1, .music = P1},
    {.label = "r03_HotelTrap", .scene = "failedInvestigate", .investigate = "hotelWally",
     .rule = "3", .goesTo = "investigateScene", .current = "investigateScene", .investigateAfter = "hotelWally"},
    {.label = "r08_WallyConfrontA", .scene = "WallyConfrontA",
     .rule = "8", .goesTo = "investigateScene", .current = "investigateScene", .investigateAfter = "shootingHotel"},
    {.label = "r04_HotelWon", .scene = "failedInvestigate", .investigate = "shootingHotel", .wallyPassed = true,
     .rule = "4", .goesTo = "conversationScene", .current = "TamselAfterHotel", .step = 1, .music = Tense},
    {.label = "r04_HotelLost", .scene = "failedInvestigate", .investigate = "shootingHotel", .wallyPassed = false,
     .rule = "4", .goesTo = "investigateScene", .current = "investigateScene", .investigateAfter = "shootingHotel"},
    {.label = "r05_TamselAfterHotel", .scene = "TamselAfterHotel",
     .rule = "5", .goesTo = "conversationScene", .current = "NewCaseCoffeeShop", .step = 1, .music = P2},

    // --- the second case ---
    {.label = "r20_NewCaseCoffeeShop", .scene = "NewCaseCoffeeShop", .clock = "d5 11:00",
     .rule = "20", .goesTo = "displayMap", .current = "showMap", .clockAfter = "d1 09:05",
     .check = [](RouterGame& r) {
         // Rule 20 starts a new week for the second case, d5 11:00 becoming d1 09:05. It also
         // changes picture and descriptor together, before "MooreActive" exists, since that flag
         // is saved by rule 22 after the first warehouse visit.
         EXPECT_EQ(r.game.data().mapId, 1);
         expectEvidenceSheet(r, "evidenceUI/CaseBurningMacK.png", "evidenceUI.CaseBurningMacK");
     }},
    {.label = "r22_FirstWarehouseVisit", .scene = "investigateScene", .investigate = "mooreWarehouse",
     .flags = {"MWInvest1"},
     .rule = "22", .goesTo = "conversationScene", .current = "PostWarehouseInvestigate", .step = 1,
     .has = {"MooreQuestionLadder", "MooreActive", "WilliamsActive"}, .investigateAfter = "mooreWarehouse",
     .check = [](RouterGame& r) { EXPECT_EQ(r.game.data().evidenceSpriteData, "evidenceUI/CaseBurningMacK.png"); }},
    {.label = "r22_LaterWarehouseVisit", .scene = "investigateScene", .investigate = "mooreWarehouse",
     .flags = {"MooreActive"},
     .rule = "22", .goesTo = "displayMap", .current = "showMap", .lacks = {"MooreQuestionLadder", "WilliamsActive"}},
    {.label = "r34_PostWarehouseInvestigate", .scene = "PostWarehouseInvestigate",
     .rule = "34", .goesTo = "displayMap", .current = "showMap",
     .check = [](RouterGame& r) { EXPECT_EQ(r.game.data().mapId, 2); }},
    {.label = "r06_InvestMooreWarehouse", .scene = "InvestMooreWarehouse", .investigate = "mooreWarehouse",
     .rule = "6", .goesTo = "displayMap", .current = "warehouseMap",
     .check = [](RouterGame& r) { EXPECT_EQ(r.game.data().mapId, 3); }},
    {.label = "r14_AtFBIDay", .scene = "AtFBIDay", .rule = "14", .goesTo = "PDACaseView", .current = "PDACaseView"},
    {.label = "r14_AtHomeDay", .scene = "AtHomeDay", .rule = "14", .goesTo = "PDACaseView", .current = "PDACaseView"},
    {.label = "r17_FirstWilliamsTalk", .scene = "WilliamsConversation",
     .rule = "17", .goesTo = "conversationScene", .current = "PostWilliamsKylerCall", .step = 1,
     .clockAfter = "d3 11:15", .has = {"HAClinicActive"}},
    {.label = "r17_LaterWilliamsTalk", .scene = "WilliamsConversation", .flags = {"HAClinicActive"},
     .rule = "17", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:15"},
    {.label = "r18_PostWilliamsKylerCall", .scene = "PostWilliamsKylerCall",
     .rule = "18", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 10:40"},
    {.label = "r19_HAClinicWilliams", .scene = "HAClinicWilliams",
     .rule = "19", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:30",
     .has = {"HAClinicComplete"}},
    {.label = "r35_MooreHollyConversation", .scene = "MooreHollyConversation",
     .rule = "35", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:10",
     .has = {"MooreQuestion1Complete", "MooreHollyVisitComplete"}},
    {.label = "r36_KylerCafeSexWithMoore", .scene = "KylerCafeSexWithMoore",
     .flags = {"Select:MooreRapportSex", "MooreRapportSexComplete", "MooreActive"},
     .rule = "36", .goesTo = "displayMap", .current = "warehouseMap",
     .lacks = {"Select:MooreRapportSex", "MooreRapportSexComplete"},
     .check = [](RouterGame& r) { EXPECT_EQ(r.game.readDocument("mySaveData.txt"), "MooreActive\n"); }},
    {.label = "r37f_Flirted", .scene = "MooreConversation",
     .flags = {"WilliamsFreeAComplete", "MooreRapportSexComplete", "MooreRapportBikeComplete", "LOC:MooresApartment"},
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerCafeSexWithMoore", .step = 1,
     .clockAfter = "d4 08:15", .has = {"MooresApartmentLocked", "MooreFriends", "MooreRapportSexComplete", "LOC:CoffeeShop"},
     .lacks = {"LOC:MooresApartment"},
     .check = [](RouterGame& r) {
         // Setting the place wrote the flag list at once, so a Resume replays the same branch.
         auto file = r.game.readDocument("mySaveData.txt").value_or("");
         // The line end in the pattern marks the end of the name, so a longer name that begins
         // alike does not pass.
         EXPECT_NE(file.find("MooreRapportSexComplete\n"), std::string::npos);
         // The rule itself sets this flag, so the checkpoint taken before the rule cannot have
         // held it. Finding it in the file shows that the list was written again later.
         EXPECT_NE(file.find("MooresApartmentLocked\n"), std::string::npos);
     }},
    {.label = "r37f_FlirtedOnSunday", .scene = "MooreConversation",
     .flags = {"WilliamsFreeAComplete", "MooreRapportSexComplete"}, .clock = "d7 23:30",
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d1 08:15", .has = {"WilliamsFailed", "LOC:CoffeeShop"}},
    // The flirt comes first; the friendships it passes over keep their flags for a later interview.
    {.label = "r37f_BeforeBothFriends", .scene = "MooreConversation",
     .flags = {"WilliamsFreeAComplete", "MooreRapportSexComplete", "HollyGoodFriend", "MooreGoodFriends"},
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerCafeSexWithMoore", .step = 1,
     .clockAfter = "d4 08:15", .has = {"HollyGoodFriend", "MooreGoodFriends"}, .lacksPerm = {"KylerGoodFriend"}},
    {.label = "r37f_BeforeMooreFriend", .scene = "MooreConversation",
     .flags = {"WilliamsFreeAComplete", "MooreRapportSexComplete", "MooreGoodFriends"},
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerCafeSexWithMoore", .step = 1,
     .clockAfter = "d4 08:15", .has = {"MooreGoodFriends"}, .lacks = {"KylerRompScold"}},
    {.label = "r37f_BeforeRepeatVisit", .scene = "MooreConversation",
     .flags = {"WilliamsFreeAComplete", "MooreRapportSexComplete", "MooreGoodFriends", "KylerRompScold",
               "MooreGoodFriendsRepeat"},
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerCafeSexWithMoore", .step = 1,
     .clockAfter = "d4 08:15", .has = {"MooreGoodFriendsRepeat", "LOC:CoffeeShop"}, .lacks = {"LOC:TamselHome"}},
    {.label = "r37a_BothFriends", .scene = "MooreConversation",
     .flags = {"WilliamsFreeAComplete", "HollyGoodFriend", "MooreGoodFriends", "MooreRapportBikeComplete",
               "MooreQuestionInsuranceComplete"},
     .rule = "37a", .goesTo = "conversationScene", .current = "KylerRomp", .step = 1, .clockAfter = "d4 08:15",
     .has = {"MooresApartmentLocked", "MooreFriends", "MooreInsuranceB"},
     .lacks = {"HollyGoodFriend", "MooreGoodFriends"}, .perm = {"KylerGoodFriend"},
     .check = [](RouterGame& r) {
         // Removing the friendship flags wrote the flag list at once, with what the rule saved before.
         auto file = r.game.readDocument("mySaveData.txt").value_or("");
         // This flag is new in the rule too, so it could not come from the checkpoint. Were it
         // missing, a replay would find the friendships spent and the apartment still open.
         EXPECT_NE(file.find("MooresApartmentLocked\n"), std::string::npos);
         // The pattern fits "MooreGoodFriends" but not "HollyGoodFriend", which has no s before
         // the line end. The removal of that one is checked in memory through lacks.
         EXPECT_EQ(file.find("GoodFriends\n"), std::string::npos);
     }},
    {.label = "r37b_MooreFriendOnly", .scene = "MooreConversation", .flags = {"WilliamsFreeAComplete", "MooreGoodFriends"},
     .rule = "37b", .goesTo = "conversationScene", .current = "KylerHollyWarning", .step = 1,
     .clockAfter = "d4 08:15", .has = {"MooreGoodFriends", "MooresApartmentLocked"},
     .lacks = {"MooreFriends", "MooreInsuranceB"}, .lacksPerm = {"KylerGoodFriend"}},
    {.label = "r37c_RepeatVisit", .scene = "MooreConversation",
     .flags = {"MooreGoodFriends", "KylerRompScold", "MooreGoodFriendsRepeat", "LOC:MooresApartment"},
     .rule = "37c", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:50",
     .has = {"LOC:TamselHome"}, .lacks = {"MooreGoodFriendsRepeat", "LOC:MooresApartment"}},
    {.label = "r37d_PlainVisit", .scene = "MooreConversation",
     .rule = "37d", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:10",
     .has = {"MooresApartmentLocked"}, .lacks = {"MooreFriends", "MooreInsuranceB"}},
    {.label = "r38_KylerRomp", .scene = "KylerRomp", .clock = "d4 08:15", .nextSceneId = 5,
     .rule = "38", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 08:15",
     .has = {"LOC:TamselHome"}, .check = [](RouterGame& r) { EXPECT_EQ(r.game.data().nextSceneId, 1); }},
    {.label = "r38_KylerRompOnMonday", .scene = "KylerRomp", .clock = "d1 09:00",
     .rule = "38", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d7 08:15"},
    {.label = "r39_KylerHollyWarning", .scene = "KylerHollyWarning",
     .rule = "39", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:10",
     .has = {"KylerRompScold", "LOC:CoffeeShop"}},
    {.label = "r40a_BothFriends", .scene = "HollyConversation",
     .flags = {"WilliamsFreeAComplete", "HollyGoodFriend", "MooreGoodFriends"},
     .rule = "40a", .goesTo = "conversationScene", .current = "KylerRomp", .step = 1, .clockAfter = "d4 08:15",
     .lacks = {"HollyGoodFriend", "MooreGoodFriends"}, .lacksPerm = {"KylerGoodFriend"}},
    {.label = "r40b_RepeatVisit", .scene = "HollyConversation", .flags = {"HollyGoodFriend", "HollyGoodFriendRepeat"},
     .rule = "40b", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:10",
     .has = {"HollyGoodFriend", "LOC:TamselHome"}, .lacks = {"HollyGoodFriendRepeat"}},
    {.label = "r40c_HollyFriendOnly", .scene = "HollyConversation", .flags = {"WilliamsFreeAComplete", "HollyGoodFriend"},
     .rule = "40c", .goesTo = "conversationScene", .current = "KylerHollyWarning", .step = 1,
     .clockAfter = "d4 08:15"},
    {.label = "r40d_PlainVisit", .scene = "HollyConversation", .flags = {"HollyGoodFriend", "KylerRompScold"},
     .rule = "40d", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:10",
     .has = {"HollyHouse", "MooreQuestionHollyIncome"}},
    {.label = "r41_CallJonathanScotch", .scene = "CallJonathanScotch",
     .flags = {"MooreQuestionInsurance", "MooreInsuranceB"},
     .rule = "41", .goesTo = "evidenceCaseReview", .current = "PDACaseView", .clockAfter = "d3 11:30",
     .has = {"MooreQuestionSupplier", "MooreInsuranceC"},
     .check = [](RouterGame& r) {
         // The call costs an hour, 10:30 to 11:30, and opens the evidence review on the page it
         // has just brought in.
         const auto& d = r.game.data();
         EXPECT_EQ(d.evidenceId, 1);
         // The list is optional and may be empty, and back() on an empty list is undefined, so
         // both are asserted first. The assertion returns from this lambda alone, and the rest of
         // the test goes on.
         ASSERT_TRUE(d.evidenceData && !d.evidenceData->empty());
         // The last page is the one looked at, so the rule has to append its page. One put in
         // front of older pages would fail here.
         const auto& page = d.evidenceData->back();
         EXPECT_EQ(page.spriteName, "Insurance");
         EXPECT_EQ(page.code, 2);
         EXPECT_TRUE(page.notConfirmed);
     }},
    {.label = "r42_KylerCallWilliamsFree", .scene = "KylerCallWilliamsFree", .flags = {"WilliamsFreeA", "WilliamsFreeAComplete"},
     .rule = "42", .goesTo = "PDACaseView", .current = "PDACaseView", .clockAfter = "d3 10:42"},
    {.label = "r46_NoDeadlineMissed", .scene = "KylerMorningHelp",
     .rule = "46", .goesTo = "PDACaseView", .current = "PDACaseView"},
    {.label = "r46_RestartSecondCase", .scene = "KylerMorningHelp", .flags = {"gameStarted", "WilliamsFailed", "MooreActive"},
     .prepare = [](RouterGame& r) { r.game.save().savePermData(std::string("GameStarted")); },
     .rule = "46", .goesTo = "conversationScene", .current = "NewCaseCoffeeShop", .step = 1, .music = P2,
     .lacks = {"WilliamsFailed", "MooreActive"}, .perm = {"GameStarted"},
     .check = [](RouterGame& r) {
         // Starting the second case over clears its flags and the failure flag with them. If
         // "WilliamsFailed" stayed, the next KylerMorningHelp would restart the case again. The
         // record's file is emptied, the checkpoint of this routing included.
         EXPECT_EQ(r.game.save().flags(), std::vector<std::string>{"gameStarted"});
         EXPECT_EQ(r.game.readDocument("passedDataSave"), "");
     }},
    {.label = "r48_KylerNoEricCM", .scene = "KylerNoEricCM", .flags = {"MooreQuestionSupplierComplete"},
     .rule = "48", .goesTo = "PDACaseView", .current = "PDACaseView", .clockAfter = "d3 10:42",
     .has = {"KylerCMError"}},

    // --- the end of the story ---
    {.label = "r47_KylerGotoHollyCall", .scene = "KylerGotoHollyCall", .clock = "d5 22:00",
     .rule = "47", .goesTo = "investigateScene", .current = "investigateScene", .clockAfter = "d6 01:15",
     .music = Action, .investigateAfter = "investigateHollyHouse"},
    {.label = "r23_HollyHouseSearched", .scene = "investigateScene", .investigate = "investigateHollyHouse",
     .rule = "23", .goesTo = "conversationScene", .current = "MooreDead", .step = 1, .music = P1},
    {.label = "r31_MooreDead", .scene = "MooreDead",
     .rule = "31", .goesTo = "conversationScene", .current = "WallyShower", .step = 1, .music = Tense},
    {.label = "r32_WallyShower", .scene = "WallyShower",
     .rule = "32", .goesTo = "conversationScene", .current = "WarehouseEricIntro", .step = 1},
    {.label = "r33_WarehouseEricIntro", .scene = "WarehouseEricIntro",
     .rule = "33", .goesTo = "investigateScene", .current = "investigateScene", .music = Theme,
     .investigateAfter = "shootingWally"},
    {.label = "r24_HeldFire", .scene = "investigateScene", .investigate = "shootingWally", .flags = {"HollyLives"},
     .rule = "24", .goesTo = "conversationScene", .current = "WarehouseHollyLives", .step = 1, .music = P2,
     .lacksPerm = {"HollyDead"}, .investigateAfter = ""},
    {.label = "r24_ShotFired", .scene = "failedInvestigate", .investigate = "shootingWally",
     .rule = "24", .goesTo = "conversationScene", .current = "WarehouseHollyKilled", .step = 1, .music = P2,
     .perm = {"HollyDead"}, .investigateAfter = ""},
    {.label = "r28_WarehouseHollyLives", .scene = "WarehouseHollyLives", .investigate = "",
     .rule = "28", .goesTo = "investigateScene", .current = "investigateScene", .music = Theme,
     .investigateAfter = "investigateWallyW"},
    {.label = "r28_WarehouseHollyKilled", .scene = "WarehouseHollyKilled", .investigate = "",
     .rule = "28", .goesTo = "investigateScene", .current = "investigateScene", .music = Theme,
     .investigateAfter = "investigateWallyW"},
    {.label = "r29_WallyWarehouseSearched", .scene = "investigateScene", .investigate = "investigateWallyW",
     .rule = "29", .goesTo = "conversationScene", .current = "ShootGoon", .step = 1, .music = P1},
    {.label = "r30_ShootGoon", .scene = "ShootGoon",
     .rule = "30", .goesTo = "investigateScene", .current = "investigateScene", .music = Theme,
     .investigateAfter = "shootingGoon"},
    {.label = "r25_GoonNotShot", .scene = "failedInvestigate", .investigate = "shootingGoon", .flags = {"NoGoonShot"},
     .rule = "25", .goesTo = "conversationScene", .current = "ForkLiftRunIn", .step = 1, .music = P1,
     .investigateAfter = ""},
    {.label = "r25_GoonShot", .scene = "investigateScene", .investigate = "shootingGoon",
     .rule = "25", .goesTo = "conversationScene", .current = "TamselShootsBarrel", .step = 1, .music = P1,
     .investigateAfter = ""},
    {.label = "r27_TamselShootsBarrel", .scene = "TamselShootsBarrel", .investigate = "",
     .rule = "27", .goesTo = "conversationScene", .current = "ShootGoon", .step = 1, .music = P1},
    {.label = "r26_HollySurvived", .scene = "ForkLiftRunIn", .investigate = "", .flags = {"HollyLives"},
     .rule = "26", .goesTo = "conversationScene", .current = "WrapUp", .step = 1, .music = P2},
    {.label = "r26_HollyLost", .scene = "ForkLiftRunIn", .investigate = "",
     .rule = "26", .goesTo = "conversationScene", .current = "WrapUp", .step = 46, .music = P2},
    {.label = "r21_WrapUp", .scene = "WrapUp", .investigate = "", .flags = {"gameStarted", "HollyGoodFriend"},
     .rule = "21", .goesTo = "startMenu", .current = "WrapUp", .has = {"gameStarted"},
     .perm = {"GameFinished", "HollyGoodFriend"}, .lacksPerm = {"MooreGoodFriends"},
     .check = [](RouterGame& r) { EXPECT_EQ(r.game.data().nextScene, ""); }},

    // --- the sleep rule ---
    {.label = "r49a_FirstCaseNight", .scene = "endOfDayA", .investigate = "KylerCase", .clock = "d4 22:00",
     .rule = "49a", .goesTo = "conversationScene", .current = "KylerFieldMeetingB", .step = 1,
     .clockAfter = "d5 08:15", .music = P1},
    {.label = "r49a_AfterMidnight", .scene = "SleepTamselHome", .investigate = "KylerCase", .clock = "d4 01:15",
     .rule = "49a", .goesTo = "conversationScene", .current = "KylerFieldMeetingB", .step = 1,
     .clockAfter = "d4 09:15", .music = P1},
    {.label = "r49b_WednesdayMissesDeadline", .scene = "SleepTamselHome", .investigate = "mooreWarehouse",
     .clock = "d3 23:00", .rule = "49b", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d4 08:15", .has = {"WilliamsFailed"}},
    {.label = "r49b_TuesdayInTime", .scene = "SleepTamselOffice", .investigate = "mooreWarehouse",
     .clock = "d2 22:00", .rule = "49b", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d3 08:15", .lacks = {"WilliamsFailed"}},
    {.label = "r49b_WilliamsFreedThursday", .scene = "endOfDayA", .investigate = "mooreWarehouse",
     .flags = {"WilliamsFreeAComplete"}, .clock = "d4 21:30",
     .rule = "49b", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d5 08:15", .lacks = {"WilliamsFailed"}},
    {.label = "r49b_SundayEndsTheCase", .scene = "SleepTamselHome", .investigate = "mooreWarehouse",
     .flags = {"WilliamsFreeAComplete"}, .clock = "d7 23:40",
     .rule = "49b", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d1 08:15", .has = {"WilliamsFailed"}},
    {.label = "r49c_CallToHollysHouse", .scene = "SleepTamselHome", .investigate = "mooreWarehouse",
     .flags = {"HollyEricEvansComplete"}, .clock = "d4 22:00",
     .rule = "49c", .goesTo = "conversationScene", .current = "KylerGotoHollyCall", .step = 1,
     .has = {"WilliamsFailed"}},
    {.label = "r49c_FirstCaseSupplierKnown", .scene = "endOfDayA", .investigate = "KylerCase",
     .flags = {"MooreQuestionSupplierComplete"}, .clock = "d4 22:00",
     .rule = "49c", .goesTo = "conversationScene", .current = "KylerGotoHollyCall", .step = 1, .music = P1},

    // --- the nights the router jumps: measured against Williams's deadline like a night in bed ---
    {.label = "n_FlirtOnWednesdayWilliamsHeld", .scene = "MooreConversation",
     .flags = {"MooreRapportSexComplete", "LOC:MooresApartment"},
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d4 08:15", .has = {"WilliamsFailed", "MooresApartmentLocked", "MooreRapportSexComplete", "LOC:CoffeeShop"}},
    {.label = "n_FlirtOnWednesdayWilliamsCleared", .scene = "MooreConversation",
     .flags = {"MooreRapportSexComplete", "WilliamsFreeAComplete"},
     .rule = "37f", .goesTo = "conversationScene", .current = "KylerCafeSexWithMoore", .step = 1,
     .clockAfter = "d4 08:15", .lacks = {"WilliamsFailed"}},
    // Tuesday night is still in time, in bed or not: the morning lands on Wednesday with the case alive.
    {.label = "n_FlirtOnTuesdayWilliamsHeld", .scene = "MooreConversation", .flags = {"MooreRapportSexComplete"},
     .clock = "d2 15:00", .rule = "37f", .goesTo = "conversationScene", .current = "KylerCafeSexWithMoore", .step = 1,
     .clockAfter = "d3 08:15", .lacks = {"WilliamsFailed"}},
    {.label = "n_BreakfastAfterMooreOnThursday", .scene = "MooreConversation", .flags = {"HollyGoodFriend", "MooreGoodFriends"},
     .clock = "d4 14:00", .rule = "37a", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d5 08:15", .has = {"WilliamsFailed"}, .lacks = {"HollyGoodFriend", "MooreGoodFriends"},
     .perm = {"KylerGoodFriend"}},
    {.label = "n_WarningAfterMooreOnFriday", .scene = "MooreConversation", .flags = {"MooreGoodFriends"},
     .clock = "d5 11:00", .rule = "37b", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d6 08:15", .has = {"WilliamsFailed", "MooreGoodFriends"}},
    {.label = "n_BreakfastAfterHollyOnWednesday", .scene = "HollyConversation", .flags = {"HollyGoodFriend", "MooreGoodFriends"},
     .rule = "40a", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d4 08:15", .has = {"WilliamsFailed"}, .lacks = {"HollyGoodFriend", "MooreGoodFriends"}},
    {.label = "n_BreakfastAfterHollyOnTuesday", .scene = "HollyConversation", .flags = {"HollyGoodFriend", "MooreGoodFriends"},
     .clock = "d2 16:00", .rule = "40a", .goesTo = "conversationScene", .current = "KylerRomp", .step = 1,
     .clockAfter = "d3 08:15", .lacks = {"WilliamsFailed"}},
    {.label = "n_WarningAfterHollyOnSunday", .scene = "HollyConversation", .flags = {"HollyGoodFriend", "WilliamsFreeAComplete"},
     .clock = "d7 12:00", .rule = "40c", .goesTo = "conversationScene", .current = "KylerMorningHelp", .step = 1,
     .clockAfter = "d1 08:15", .has = {"WilliamsFailed"}},
    // The night call after Stop Working notes a missed deadline too, and still leads to Holly's house.
    {.label = "n_HollyCallOnWednesdayNight", .scene = "KylerGotoHollyCall", .flags = {"HollyEricEvansComplete"},
     .clock = "d3 21:00", .rule = "47", .goesTo = "investigateScene", .current = "investigateScene",
     .clockAfter = "d4 01:15", .music = Action, .has = {"WilliamsFailed"}, .investigateAfter = "investigateHollyHouse"},
    {.label = "n_HollyCallWilliamsCleared", .scene = "KylerGotoHollyCall",
     .flags = {"HollyEricEvansComplete", "WilliamsFreeAComplete"}, .clock = "d3 21:00",
     .rule = "47", .goesTo = "investigateScene", .current = "investigateScene", .clockAfter = "d4 01:15",
     .music = Action, .lacks = {"WilliamsFailed"}},

    // --- the overrides ---
    {.label = "o1_WilliamsCallFirst", .scene = "AtFBIDay", .flags = {"WilliamsFreeA", "MooreQuestionSupplierComplete"},
     .rule = "14", .goesTo = "conversationScene", .current = "KylerCallWilliamsFree", .step = 1},
    {.label = "o1_NotOnceCalled", .scene = "AtFBIDay", .flags = {"WilliamsFreeA", "WilliamsFreeAComplete"},
     .rule = "14", .goesTo = "PDACaseView", .current = "PDACaseView",
     .tested = std::set<std::string>{"WilliamsFreeA", "WilliamsFreeAComplete", "MooreQuestionSupplierComplete",
                                     "MooreHollyVisitComplete"}},
    {.label = "o2_NoEricCall", .scene = "AtHomeDay", .flags = {"MooreQuestionSupplierComplete"},
     .rule = "14", .goesTo = "conversationScene", .current = "KylerNoEricCM", .step = 1},
    {.label = "o2_NotOnceCalled", .scene = "AtHomeDay", .flags = {"MooreQuestionSupplierComplete", "KylerCMError"},
     .rule = "14", .goesTo = "PDACaseView", .current = "PDACaseView"},
    {.label = "o_OnlyOnReturnToCase", .scene = "MooreConversation", .flags = {"WilliamsFreeA"},
     .rule = "37d", .goesTo = "displayMap", .current = "warehouseMap", .clockAfter = "d3 11:10"},

    // --- the dispatch ---
    {.label = "d_BedTimeAtHome", .scene = "AtHomeDay", .flags = {"LOC:TamselHome"}, .clock = "d3 22:00",
     .rule = "14", .goesTo = "conversationScene", .current = "SleepTamselHome", .step = 1,
     .tested = std::set<std::string>{"WilliamsFreeA", "MooreQuestionSupplierComplete", "MooreHollyVisitComplete",
                                     "LOC:TamselHome"}},
    {.label = "d_BedTimeBeforeDawn", .scene = "AtFBIDay", .flags = {"LOC:FBIOffice"}, .clock = "d3 07:00",
     .rule = "14", .goesTo = "conversationScene", .current = "SleepTamselOffice", .step = 1},
    {.label = "d_DailyHousekeeping", .scene = "AtFBIDay",
     .flags = {"MooresApartmentLocked", "HollyHouseLocked", "Williams(CityJail)Locked", "Select:MooreQuestion1",
               "MooreQuestion1Complete", "Select:MooreQuestionLadder", "MooreHollyVisitComplete"},
     .rule = "14", .goesTo = "PDACaseView", .current = "PDACaseView",
     .has = {"Select:MooreQuestionLadder", "HollyActive"},
     .lacks = {"MooresApartmentLocked", "HollyHouseLocked", "Williams(CityJail)Locked", "Select:MooreQuestion1"},
     .check = [](RouterGame& r) {
         // mustSleep had no value before the routing, so this false was worked out on the way from
         // the hour: 10 lies in the span where no sleep is due and interviews are open. The same
         // row shows how choices are tidied: "Select:MooreQuestion1" goes because
         // "MooreQuestion1Complete" is there, while "Select:MooreQuestionLadder" has no such
         // partner and stays.
         EXPECT_EQ(r.game.data().mustSleep, false);
         EXPECT_EQ(r.game.data().canInterview, true);
     }},
    {.label = "d_StopWorkingEarly", .scene = "", .nextType = "stopWorking", .mustSleep = false,
     .rule = "", .goesTo = "conversationScene", .current = "endOfDayA", .step = 1},
    {.label = "d_StopWorkingAtBedTime", .scene = "", .nextType = "stopWorking", .mustSleep = true,
     .rule = "", .goesTo = "conversationScene", .current = "endOfDayA", .step = 10},
    {.label = "d_StopWorkingSupplierKnown", .scene = "", .flags = {"HollyEricEvansComplete"},
     .nextType = "stopWorking", .mustSleep = true,
     .rule = "", .goesTo = "conversationScene", .current = "KylerGotoHollyCall", .step = 1},
    {.label = "d_TripOver", .scene = "warehouseMap", .nextType = "Conversation", .nextScene = "MooreConversation",
     .rule = "", .goesTo = "conversationScene", .current = "MooreConversation", .step = 1},
    {.label = "d_ChapterWithoutStep", .scene = "warehouseMap", .nextType = "Conversation", .nextScene = "AtFBIDay",
     .prepare = [](RouterGame& r) { r.game.data().nextSceneId.reset(); },
     .rule = "", .goesTo = "conversationScene", .current = "AtFBIDay", .step = 1,
     .check = [](RouterGame& r) { EXPECT_TRUE(r.game.console().contains("without a step")); }},
    {.label = "d_SearchResultsDone", .scene = "", .nextType = "ResumeCase",
     .rule = "", .goesTo = "PDACaseView", .current = "PDACaseView"},
    {.label = "d_OtherTrapStartsAgain", .scene = "failedInvestigate", .investigate = "mooreWarehouse",
     .nextType = "Investigate", .nextScene = "investigateScene",
     .rule = "", .goesTo = "investigateScene", .current = "investigateScene", .investigateAfter = "mooreWarehouse"},
    {.label = "d_EvidenceIdKept", .scene = "", .nextType = "evidenceCaseReview",
     .prepare = [](RouterGame& r) { r.game.data().evidenceId = 3; },
     .rule = "", .goesTo = "evidenceCaseReview", .current = "PDACaseView",
     .check = [](RouterGame& r) { EXPECT_EQ(r.game.data().evidenceId, 3); }},
    {.label = "d_NothingToGoOn", .scene = nullptr, .rule = "", .goesTo = "startMenu", .current = kAbsent},
    {.label = "d_UnknownType", .scene = "", .nextType = "Elsewhere", .rule = "", .goesTo = "startMenu", .current = ""},
    {.label = "d_ChapterWithoutRuleOrExit", .scene = "SomeSideChapter", .nextType = "Conversation",
     .rule = "", .goesTo = "PDACaseView", .current = "PDACaseView",
     .check = [](RouterGame& r) { EXPECT_TRUE(r.game.console().contains("without a chapter")); }},
    {.label = "d_ChapterWithoutRuleOrExitStillCallsFirst", .scene = "SomeSideChapter", .flags = {"WilliamsFreeA"},
     .nextType = "Conversation",
     .rule = "", .goesTo = "conversationScene", .current = "KylerCallWilliamsFree", .step = 1},
};

// The class just carries the row. Each test builds its own game, so no row sees the flags or the
// clock of another.
class StoryRoute : public ::testing::TestWithParam<RouteCase> {};

// Builds the state of the row, routes once and compares what is left. The comparisons are
// expectations and not assertions, so a wrong route reports the rule, the fields, the flags and
// the clock it got wrong in one run.
TEST_P(StoryRoute, LeavesTheRecordFlagsClockAndMusicItShould) {
    const RouteCase& c = GetParam();
    RouterGame r;
    // The reference stays on the live record, so the same name serves to set the fields before the
    // routing and to read them after it.
    PassedData& d = r.game.data();
    // A null pointer skips the assignment and leaves the field as the new game has it. An empty
    // text is assigned like any other value, and the router treats the two differently.
    if (c.scene) d.currentScene = c.scene;
    if (c.investigate) d.currentInvestigate = c.investigate;
    if (c.nextType) d.nextSceneType = c.nextType;
    if (c.nextScene) d.nextScene = c.nextScene;
    // This field and the two after it are assigned in every row, with an empty optional too, so
    // nothing the launch put there can reach the rule.
    d.nextSceneId = c.nextSceneId;
    d.WallyPassed = c.wallyPassed;
    d.mustSleep = c.mustSleep;
    r.setFlags(c.flags);
    r.setClock(c.clock);
    // Comes after the fields, flags and clock, so that a row can change what the lines above have
    // set.
    if (c.prepare) c.prepare(r);
    // Must stand after the launch, which puts the theme's file name here, and directly before the
    // routing. Set earlier, the marker could be overwritten before the rule runs, and rows without
    // music would fail for no reason.
    r.game.globals().musicFileName = kUnchanged;

    EXPECT_EQ(r.enterRouter(), c.goesTo);

    // The empty text is compared as well, so a row of the dispatch fails if a story rule took the
    // scene after all.
    EXPECT_EQ(r.game.ctx().lastStoryRule, c.rule);
    EXPECT_EQ(d.currentScene.value_or(kAbsent), c.current);
    // A chapter start sets a group of fields from the chapter's name: "WrapUp" gives
    // "ConversationData/WrapUp.json" and "ConversationData.WrapUp". The request that led there has
    // to be used up, so nextScene is absent and nextSceneId is back at 1 even where the chapter
    // begins elsewhere, as HelpDeskNew does at step 4 and WrapUp at step 46.
    if (c.step) {
        EXPECT_EQ(d.ConversationSceneId, c.step);
        EXPECT_EQ(d.ConversationJSON, std::string("ConversationData/") + c.current + ".json");
        EXPECT_EQ(d.ConversationData, std::string("ConversationData.") + c.current);
        EXPECT_EQ(d.nextSceneType, "Conversation");
        EXPECT_FALSE(d.nextScene.has_value());
        EXPECT_EQ(d.nextSceneId, 1);
    }
    // A row without clockAfter demands an unmoved clock. Time that a rule adds by mistake is
    // therefore caught in rows that say nothing about time.
    EXPECT_EQ(r.clock(), c.clockAfter ? c.clockAfter : c.clock);
    EXPECT_EQ(r.game.globals().musicFileName, c.music);
    for (const char* f : c.has) EXPECT_TRUE(contains(r.game.save().flags(), f)) << "flag " << f;
    for (const char* f : c.lacks) EXPECT_FALSE(contains(r.game.save().flags(), f)) << "flag " << f;
    for (const char* f : c.perm) EXPECT_TRUE(contains(r.game.save().permFlags(), f)) << "permanent " << f;
    for (const char* f : c.lacksPerm) EXPECT_FALSE(contains(r.game.save().permFlags(), f)) << "permanent " << f;
    // The pointer is tested, not the text, so "" is compared too: rule 24 has to leave the field
    // present and empty.
    if (c.investigateAfter) {
        EXPECT_EQ(d.currentInvestigate, c.investigateAfter);
    }
    if (c.check) c.check(r);
    // The whole set is compared, so a flag asked for needlessly fails as much as one forgotten. In
    // r02_SparseHits "TrainPerfectHits" is absent, which settles the result, so rule 2 does not go
    // on to ask for "HeadShotFail" and that name may not appear.
    if (c.tested) {
        EXPECT_EQ(r.game.ctx().routerFlagsTested, *c.tested);
    }
}

// The label becomes part of the test's name. Google Test accepts letters, digits and underscores
// there and wants each name once, so a new row needs a label of that kind that is not yet taken.
INSTANTIATE_TEST_SUITE_P(EveryRule, StoryRoute, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The checkpoint is the moment the scene finished: written before the rule changes anything.
TEST(StoryRouter, CheckpointIsTakenBeforeTheRule) {
    RouterGame r;
    r.game.data().currentScene = "NewGame";
    r.game.data().nextSceneType = "Conversation";
    r.game.data().nextScene = "";
    // Marks the state before the routing. The file must hold this flag and lack "gameStarted",
    // which rule 1 adds afterwards.
    r.setFlags({"earlier"});
    r.enterRouter();
    // A file that is not there is read as "{}" and a missing scene as "", so a failure shows as
    // two unequal texts and not as an exception from the parser.
    auto saved = nlohmann::json::parse(r.game.readDocument("passedDataSave").value_or("{}"));
    EXPECT_EQ(saved.value("currentScene", ""), "NewGame");
    EXPECT_EQ(r.game.readDocument("mySaveData.txt"), "earlier\n"); // "gameStarted" only in memory
    EXPECT_TRUE(contains(r.game.save().flags(), "gameStarted"));
}

// Enters the router by hand, without enterRouter, so that time can be stopped inside the wait. At
// 90 ms neither the route nor the checkpoint may have happened, and at 110 ms the router has
// already moved on.
TEST(StoryRouter, RoutesOnlyAfterATenthOfASecond) {
    RouterGame r;
    r.game.data().currentScene = "AtFBIDay";
    r.game.gotoScene("gameLoop");
    r.game.advance(90);
    EXPECT_EQ(r.game.sceneName(), "gameLoop");
    EXPECT_FALSE(r.game.readDocument("passedDataSave").has_value());
    r.game.advance(20);
    EXPECT_EQ(r.game.sceneName(), "PDACaseView");
}

// Quitting and coming back: Resume replays the rule of the last checkpoint from the saved files.
TEST(StoryRouter, ResumeReplaysTheLastCheckpoint) {
    std::map<std::string, std::string> files;
    {
        // The first game lives in a block of its own and is gone before the second starts. Just
        // the copied files pass between them, as when the program is closed and opened again.
        RouterGame first;
        first.game.data().currentScene = "TrainingConversation";
        first.setClock("d1 08:00");
        first.setFlags({"gameStarted"});
        ASSERT_EQ(first.enterRouter(), "investigateScene");
        files = first.savedFiles();
    } // the game is left during the training shoot
    RouterGame second(files);
    // The checkpoint was written before rule 44 ran, so the clock is back at 08:00 and the scene
    // is TrainingConversation. Had the file held the state after the rule, investigateScene with
    // "shootingTraining" would fit rule 2, and Resume would skip the shoot.
    EXPECT_EQ(second.clock(), "d1 08:00");
    // Does by hand what the Resume button of the start menu does to the record, since this test
    // goes straight to the router.
    second.game.data().resumeGame = true;
    EXPECT_EQ(second.enterRouter(), "investigateScene");
    EXPECT_EQ(second.game.ctx().lastStoryRule, "44");
    EXPECT_EQ(second.clock(), "d1 20:14");
    EXPECT_EQ(second.game.data().currentInvestigate, "shootingTraining");
}

// A rule that removed flags wrote them away at once, so its replay takes another branch.
TEST(StoryRouter, ResumeAfterKylerRompFindsTheFriendshipSpent) {
    std::map<std::string, std::string> files;
    {
        RouterGame first;
        first.game.data().currentScene = "MooreConversation";
        first.setClock("d3 10:30");
        // With both friendships and Williams cleared the interview takes branch 37a, which removes
        // the two friendship flags and saves "KylerGoodFriend" for good.
        first.setFlags({"gameStarted", "WilliamsFreeAComplete", "HollyGoodFriend", "MooreGoodFriends"});
        ASSERT_EQ(first.enterRouter(), "conversationScene");
        ASSERT_EQ(first.game.ctx().lastStoryRule, "37a");
        files = first.savedFiles();
    }
    RouterGame second(files);
    // The record on disk is still the one from before the rule, MooreConversation at d3 10:30, but
    // the friendship flags are already gone from the flag file. With no flirt either, rule 37
    // comes down to its plain branch, which adds 40 minutes: 11:10 on the same day instead of the
    // next morning.
    EXPECT_EQ(second.enterRouter(), "displayMap");
    EXPECT_EQ(second.game.ctx().lastStoryRule, "37d");
    EXPECT_EQ(second.clock(), "d3 11:10");
    // The permanent flag has a file of its own and was saved by the first run. The branch taken
    // now does not set it, so the replay neither loses it nor earns it twice.
    EXPECT_TRUE(contains(second.game.save().permFlags(), "KylerGoodFriend"));
}

// Kyler's talk about the flirt clears it, so the next interview takes the friendship branch the flirt
// passed over, and a second flirt brings a second talk.
TEST(StoryRouter, FlirtTalkClearsTheFlirtAndKeepsTheFriendship) {
    RouterGame r;
    r.setClock("d3 10:30");
    r.setFlags({"gameStarted", "WilliamsFreeAComplete", "MooreGoodFriends", "MooreRapportSexComplete"});
    // Ends one scene and routes on in the same game, so flags and clock build up from call to
    // call. The type is set again in each call because the routing before may have left another
    // one, such as that of the map.
    const auto finish = [&](const char* scene) {
        r.game.data().currentScene = scene;
        r.game.data().nextSceneType = "Conversation";
        return r.enterRouter();
    };
    // Both the flirt and the friendship are there, and the flirt wins. The night jumped is a
    // Wednesday, and "WilliamsFreeAComplete" keeps it from ending in KylerMorningHelp.
    ASSERT_EQ(finish("MooreConversation"), "conversationScene");
    EXPECT_EQ(r.game.ctx().lastStoryRule, "37f");
    // Rule 36 takes away the flirt flag and moves no time, so the clock still shows the d4 08:15
    // that the interview left. The place also stays where rule 37 put it.
    ASSERT_EQ(finish("KylerCafeSexWithMoore"), "displayMap");
    EXPECT_EQ(r.game.ctx().lastStoryRule, "36");
    EXPECT_EQ(r.clock(), "d4 08:15");
    EXPECT_EQ(r.game.save().getLocation(), "CoffeeShop");
    EXPECT_FALSE(r.game.save().checkVariable(std::string("MooreRapportSexComplete")));
    // The same scene as before, but with the flirt gone the kept "MooreGoodFriends" now decides,
    // and branch 37b brings the warning.
    ASSERT_EQ(finish("MooreConversation"), "conversationScene");
    EXPECT_EQ(r.game.ctx().lastStoryRule, "37b");
    EXPECT_EQ(r.game.data().currentScene, "KylerHollyWarning");
    // setFlags adds to what is there. Branch 37b has kept "MooreGoodFriends", so this interview
    // again has both flags and shows that the flirt goes first the second time too.
    r.setFlags({"MooreRapportSexComplete"});
    ASSERT_EQ(finish("MooreConversation"), "conversationScene");
    EXPECT_EQ(r.game.ctx().lastStoryRule, "37f");
}

// Left during Kyler's talk: the checkpoint holds the finished interview and its flirt, so Resume brings the
// same talk again.
TEST(StoryRouter, ResumeDuringTheFlirtTalkBringsItAgain) {
    std::map<std::string, std::string> files;
    {
        RouterGame first;
        first.game.data().currentScene = "MooreConversation";
        first.setClock("d3 10:30");
        first.setFlags({"gameStarted", "WilliamsFreeAComplete", "MooreRapportSexComplete"});
        // The routing has already jumped to the next morning in memory. The files copied below
        // hold the interview of d3 10:30 with its flirt, because the checkpoint came first.
        ASSERT_EQ(first.enterRouter(), "conversationScene");
        files = first.savedFiles();
    }
    RouterGame second(files);
    second.game.data().resumeGame = true;
    EXPECT_EQ(second.enterRouter(), "conversationScene");
    EXPECT_EQ(second.game.ctx().lastStoryRule, "37f");
    EXPECT_EQ(second.game.data().currentScene, "KylerCafeSexWithMoore");
    // One night has passed, not two: the replay counts from d3 10:30 again and arrives at the same
    // morning as the first run.
    EXPECT_EQ(second.clock(), "d4 08:15");
}

// Finishing scene after scene through the router, as the chapters would hand over to it.
struct Sequence {
    // One game serves the whole sequence. Record, flags, clock and place carry over from one
    // finished scene to the next, which is what the tests of several nights need.
    RouterGame r;
    // Makes the given scene the one just ended and lets the router choose. The result names the
    // kind of scene reached, and "conversationScene" covers many chapters, so callers look at
    // currentScene as well to learn which one began.
    std::string finish(const char* scene) {
        r.game.data().currentScene = scene;
        r.game.data().nextSceneType = "Conversation";
        return r.enterRouter();
    }
    // Asks the flags in memory, which can be ahead of the file until the next checkpoint.
    bool has(const char* flag) { return r.game.save().checkVariable(std::string(flag)); }
};

// Each way a Wednesday night can pass with Williams still held: in bed, or jumped over by the flirt's
// coffee, Kyler's breakfast or his warning. Every one ends in Kyler's call that the case has failed and
// the case starting over; with Williams cleared the same night leaves the case as it was.
struct NightCase {
    const char* label;
    const char* scene;
    // Picks the branch of the interview's rule and is added to the flags each night starts with.
    // It is empty for the night in bed, where the sleep scene alone leads to the right rule.
    std::vector<const char*> flags;
    const char* clock;
    // Chapter that opens the next morning if Williams is cleared. While he is held this value is
    // not used, because each of the nights must then open KylerMorningHelp.
    const char* morningWhenCleared;
    const char* thenGoesTo; // the scene after that morning's chapter
};

// The night in bed opens KylerMorningHelp either way. There the flag "WilliamsFailed" and the
// scene after the chapter tell the two outcomes apart: PDACaseView if the case lives, a new
// NewCaseCoffeeShop if not. The order of the rows matters, since a test below takes the row at
// index 3.
const NightCase kWednesdayNights[] = {
    {"InBed", "SleepTamselHome", {}, "d3 22:00", "KylerMorningHelp", "PDACaseView"},
    {"FlirtCoffee", "MooreConversation", {"MooreRapportSexComplete"}, "d3 15:00", "KylerCafeSexWithMoore", "displayMap"},
    {"BreakfastAfterMoore", "MooreConversation", {"HollyGoodFriend", "MooreGoodFriends"}, "d3 15:00", "KylerRomp",
     "displayMap"},
    {"BreakfastAfterHolly", "HollyConversation", {"HollyGoodFriend", "MooreGoodFriends"}, "d3 15:00", "KylerRomp",
     "displayMap"},
    {"WarningAfterMoore", "MooreConversation", {"MooreGoodFriends"}, "d3 15:00", "KylerHollyWarning", "displayMap"},
    {"WarningAfterHolly", "HollyConversation", {"HollyGoodFriend"}, "d3 15:00", "KylerHollyWarning", "displayMap"},
};

// Puts the game into the second case on the evening or afternoon of the row. currentInvestigate
// has to be "mooreWarehouse", because with "KylerCase" the sleep rule takes the first case's
// branch and opens KylerFieldMeetingB.
void startSecondCaseNight(Sequence& s, const NightCase& c, bool williamsCleared) {
    s.r.setClock(c.clock);
    s.r.game.data().currentInvestigate = "mooreWarehouse";
    s.r.setFlags({"gameStarted", "MooreActive", "WilliamsActive"});
    // Adds to the flags of the line before. If it replaced them, "MooreActive" would be lost, and
    // the test with Williams cleared looks for it at the end.
    s.r.setFlags(c.flags);
    // This one flag is the whole difference between the two tests that use the table, so whatever
    // differs in their outcome comes from the deadline.
    if (williamsCleared) s.r.setFlags({"WilliamsFreeAComplete"});
}

// Two routings for each night: the first passes the night and must note the missed deadline, the
// second ends the morning's chapter and must act on it.
TEST(StoryNights, AWednesdayNightWithWilliamsHeldRestartsTheCaseHoweverItPasses) {
    for (const NightCase& c : kWednesdayNights) {
        SCOPED_TRACE(c.label);
        // A new game for each night, since the restart at the end of one wipes the flags and moves
        // the story on.
        Sequence s;
        startSecondCaseNight(s, c, false);
        // A failed assertion ends the loop and with it the nights that follow. The trace above
        // names the night that failed.
        ASSERT_EQ(s.finish(c.scene), "conversationScene");
        EXPECT_EQ(s.r.game.data().currentScene, "KylerMorningHelp");
        // Bed at 22:00 and an interview at 15:00 arrive at the same time, so the way the night
        // passes gives no extra hours.
        EXPECT_EQ(s.r.clock(), "d4 08:15");
        EXPECT_TRUE(s.has("WilliamsFailed"));
        // Rule 46 finds "WilliamsFailed" and goes back to the first chapter of the second case.
        // Without the flag the same chapter would lead to PDACaseView.
        ASSERT_EQ(s.finish("KylerMorningHelp"), "conversationScene");
        EXPECT_EQ(s.r.game.ctx().lastStoryRule, "46");
        EXPECT_EQ(s.r.game.data().currentScene, "NewCaseCoffeeShop");
        // The exact list shows that the friendship and flirt flags of the night are gone too. One
        // that stayed would steer the first interview of the new attempt into a later branch.
        EXPECT_EQ(s.r.game.save().flags(), std::vector<std::string>{"gameStarted"});
    }
}

// Runs the same six nights with Williams cleared. Each must open its own chapter in the morning,
// and the clock must read the same as in the failed case.
TEST(StoryNights, AWednesdayNightWithWilliamsClearedKeepsTheCase) {
    for (const NightCase& c : kWednesdayNights) {
        SCOPED_TRACE(c.label);
        Sequence s;
        startSecondCaseNight(s, c, true);
        ASSERT_EQ(s.finish(c.scene), "conversationScene");
        EXPECT_EQ(s.r.game.data().currentScene, c.morningWhenCleared);
        EXPECT_EQ(s.r.clock(), "d4 08:15");
        EXPECT_FALSE(s.has("WilliamsFailed"));
        // From here the ways part: KylerMorningHelp goes to PDACaseView by rule 46, while the
        // coffee, the breakfast and the warning go to the map by rules 36, 38 and 39.
        EXPECT_EQ(s.finish(c.morningWhenCleared), c.thenGoesTo);
        // A restart would have wiped this flag, so its presence shows that the case went on.
        EXPECT_TRUE(s.has("MooreActive"));
    }
}

// Kyler's breakfast is taken back to the morning of the interview's day, so it passes no night of its own:
// Tuesday's breakfast leaves Tuesday to work, and the deadline falls on the Wednesday night in bed.
TEST(StoryNights, TheBreakfastRewindPassesNoNight) {
    Sequence s;
    // Index 3 is the breakfast after Holly's interview, with Williams held. Its Wednesday clock is
    // replaced in the next line, so the row gives just the flags and the case. A row put in before
    // it would change what this test plays.
    startSecondCaseNight(s, kWednesdayNights[3], false);
    s.r.setClock("d2 15:00");
    ASSERT_EQ(s.finish("HollyConversation"), "conversationScene");
    EXPECT_EQ(s.r.game.data().currentScene, "KylerRomp");
    // Rule 38 takes the day back by one: Tuesday 15:00 became Wednesday 08:15 for the breakfast
    // and is now Tuesday 08:15. If the rewind counted as a night, or the day stayed on Wednesday,
    // the player would lose a working day before the deadline.
    EXPECT_EQ(s.finish("KylerRomp"), "displayMap");
    EXPECT_EQ(s.r.clock(), "d2 08:15");
    s.r.setClock("d2 22:00");
    // The first night really slept is Tuesday's. It ends on d3, still in time, so the morning's
    // chapter leads back to work.
    ASSERT_EQ(s.finish("SleepTamselHome"), "conversationScene");
    EXPECT_EQ(s.r.clock(), "d3 08:15");
    EXPECT_FALSE(s.has("WilliamsFailed"));
    EXPECT_EQ(s.finish("KylerMorningHelp"), "PDACaseView");
    // The same game goes on to Wednesday evening with Williams still held. Sleeping now misses the
    // deadline, although the jump to the breakfast and back had already touched Wednesday once.
    s.r.setClock("d3 22:00");
    ASSERT_EQ(s.finish("SleepTamselHome"), "conversationScene");
    EXPECT_TRUE(s.has("WilliamsFailed"));
    // The chapter that led to PDACaseView a day earlier now restarts the case. The result here is
    // just the kind of scene, so the next line checks which chapter it is.
    EXPECT_EQ(s.finish("KylerMorningHelp"), "conversationScene");
    EXPECT_EQ(s.r.game.data().currentScene, "NewCaseCoffeeShop");
}

// Rule 21 leaves currentScene at WrapUp, so the files of a finished game lead into the same rule
// again. Coming back must end in the menu and not in a scene of the story.
TEST(StoryRouter, ResumeAfterTheEndReturnsToTheMenu) {
    std::map<std::string, std::string> files;
    {
        RouterGame first;
        first.game.data().currentScene = "WrapUp";
        first.game.data().currentInvestigate = "";
        first.setFlags({"gameStarted"});
        ASSERT_EQ(first.enterRouter(), "startMenu");
        files = first.savedFiles();
    }
    RouterGame second(files);
    EXPECT_TRUE(second.game.save().checkVariable(std::string("gameStarted")));
    EXPECT_EQ(second.enterRouter(), "startMenu");
    EXPECT_EQ(second.game.ctx().lastStoryRule, "21");
    // The first run has already saved "GameFinished" and the replay saves it once more. The exact
    // list shows that a repeated permanent flag is kept once.
    EXPECT_EQ(second.game.save().permFlags(), std::vector<std::string>{"GameFinished"});
}

// Calls dayPlus directly, without a routing. Whatever number the record holds, the result has to
// be a day from 1 to 7, since rules move the day both over Sunday and back over Monday.
TEST(StoryRules, TheDayStaysInTheWeek) {
    struct Case { int day, by, expect; };
    // The ends of the int range stand for a damaged record. Adding to them as plain int would
    // overflow, which is undefined in C++.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // Past 7 comes 1, and before 1 comes 7. The extremes follow the same count: the smallest int
    // leaves 5 when reduced to the week, and one day less is 4. The largest leaves 1, and one day
    // more is 2.
    for (Case c : {Case{7, 1, 1}, Case{1, -1, 7}, Case{4, 1, 5}, Case{4, -1, 3}, Case{kMin, -1, 4}, Case{kMax, 1, 2}}) {
        RouterGame r;
        r.game.data().day = c.day;
        // The steps work on the record of the game whose context they are given, so the result is
        // read from the same data that was set above.
        RuleSteps steps(r.game.ctx());
        steps.dayPlus(c.by);
        EXPECT_EQ(r.game.data().day, c.expect) << c.day << " by " << c.by;
    }
}

} // namespace
} // namespace tamsel::testing
