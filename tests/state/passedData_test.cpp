// The passed-data record as it is persisted: exactly the present fields, read back field by field.
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "game/state/passedData.h"

namespace tamsel {
namespace {

using nlohmann::json;

// Sets all 30 fields, several to values that are easily taken for absent: 0, false, an empty text
// and an empty list. A field added to PassedData belongs here too, and the count in the round-trip
// test goes up with it.
PassedData everyFieldSet() {
    PassedData d;
    d.currentScene = "MooreConversation";
    d.currentInvestigate = "mooreWarehouse";
    d.nextSceneType = "Conversation";
    d.nextScene = "";
    d.nextSceneId = 46;
    d.ConversationJSON = "ConversationData/WrapUp.json";
    d.ConversationData = "ConversationData.WrapUp";
    d.ConversationSceneId = 3;
    d.currentSceneId = 0;
    d.day = 7;
    d.time24Hour = 24;
    d.minutes = 59;
    d.mustSleep = true;
    d.canInterview = false;
    d.canQuitWork = true;
    d.mapId = 3;
    d.travelMinutes = 30;
    d.travelTimeText = "Traveling to Moore's apartment in Daly City...";
    d.caseExit = "ShowMap";
    d.searchTarget = "TabKyler";
    d.searchData = std::vector<SearchResultRecord>{{"Kylerq6"}, {"Hollyf2"}};
    // Three records for the two optional members, code and conversationName: both set, both
    // absent, and both present with the empty values 0 and "". The first text also has quotes and
    // a line break, which must be escaped in JSON.
    d.evidenceData = std::vector<EvidenceRecord>{
        {"Ladder", 3, 1, true, "A ladder \"borrowed\"\nfrom the roof.", "CallJonathanScotch"},
        {"Receipt", 0, std::nullopt, false, "", std::nullopt},
        {"Insurance", 1, 0, false, "Policy", ""},
    };
    d.evidenceId = 2;
    d.evidenceSpriteData = "evidenceUI/CaseKyler.png";
    d.WallyPassed = false;
    d.activeMapLocationsI = std::vector<std::string>{"HollyHouse", "Williams(CityJail)"};
    d.resumeGame = true;
    d.nextId = 1;
    d.activeMapLocations = std::vector<std::string>{};
    d.scannedSheetData = "ScanSearch/x.png";
    return d;
}

void expectSameFields(const PassedData& a, const PassedData& b) {
    // Comparing the encodings covers every field, the lists of records included.
    EXPECT_EQ(a.toJson(), b.toJson());
    // Compared directly as well, because an encoder that lost a member would lose it from both
    // sides and the encodings would still agree.
    EXPECT_EQ(a.evidenceData, b.evidenceData);
    EXPECT_EQ(a.searchData, b.searchData);
    EXPECT_EQ(a.nextScene, b.nextScene);
}

// The result has to be {} and not null, which is what a default json value would be.
TEST(PassedData, AnEmptyRecordWritesAnEmptyObject) { EXPECT_EQ(PassedData{}.toJson(), json::object()); }

TEST(PassedData, WritesExactlyThePresentFields) {
    PassedData d;
    d.day = 4;
    d.nextScene = ""; // present though empty: not the same as absent
    d.evidenceData = std::vector<EvidenceRecord>{{"Ladder", 0, std::nullopt, false, "t", std::nullopt}};
    // In the record, unlock 0 and notConfirmed false are written, while the absent code and
    // conversationName leave no member at all. The order of members doesn't matter to the
    // comparison.
    EXPECT_EQ(d.toJson(), json::parse(R"({"day":4,"nextScene":"",
        "evidenceData":[{"spriteName":"Ladder","unlock":0,"notConfirmed":false,"text":"t"}]})"));
}

TEST(PassedData, EveryFieldSurvivesARoundTripAlsoThroughText) {
    const PassedData original = everyFieldSet();
    // Guards the helper: a field left unset there would be missing from the encoding and go
    // untested.
    EXPECT_EQ(original.toJson().size(), 30u);

    PassedData direct;
    // The console may be null when no complaints are expected. This first trip passes the JSON
    // value straight over; the second goes through text and so also tests escaping and the reading
    // of numbers.
    direct.assignFrom(original.toJson(), nullptr);
    expectSameFields(direct, original);

    PassedData viaText;
    viaText.assignFrom(json::parse(original.toJson().dump()), nullptr);
    expectSameFields(viaText, original);
    ASSERT_TRUE(viaText.evidenceData);
    EXPECT_EQ((*viaText.evidenceData)[0].text, "A ladder \"borrowed\"\nfrom the roof.");
    // An absent code must come back absent and not as 0, just as the empty conversationName below
    // must come back present.
    EXPECT_FALSE((*viaText.evidenceData)[1].code);
    EXPECT_EQ((*viaText.evidenceData)[2].conversationName, std::optional<std::string>(""));
}

TEST(PassedData, ReadingCopiesOverWhatTheRecordHoldsAndKeepsTheRest) {
    PassedData d;
    d.day = 5;
    d.time24Hour = 20;
    d.minutes = 14;
    d.currentScene = "TrainingConversation";
    // The object names only two of the four fields held. Day goes from 5 to 1, while 20 and 14
    // stay because a missing member clears nothing.
    d.assignFrom(json{{"day", 1}, {"currentScene", "NewGame"}}, nullptr);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.currentScene, "NewGame");
    EXPECT_EQ(d.time24Hour, 20);
    EXPECT_EQ(d.minutes, 14);
}

// One input with a single faulty member, and the two pieces of text that its console line must
// contain.
struct BadMember {
    const char* object;
    const char* member;  // named in the console line
    const char* message; // the rest of that line
};

class PassedDataBadMember : public ::testing::TestWithParam<BadMember> {};

// Starts from a full record so that any change shows. A list with one bad entry is refused whole:
// in the case of "searchData"[1] the good first entry must not replace the two held records.
TEST_P(PassedDataBadMember, IsSkippedWithOneLineAndTheHeldValueStays) {
    PassedData d = everyFieldSet();
    const json before = d.toJson();
    engine::Console console;
    console.setEcho(false);
    d.assignFrom(json::parse(GetParam().object), &console);
    EXPECT_EQ(d.toJson(), before);
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_NE(console.lines()[0].find(GetParam().member), std::string::npos) << console.lines()[0];
    EXPECT_NE(console.lines()[0].find(GetParam().message), std::string::npos) << console.lines()[0];
}

// A number beyond the range of a 32-bit int, such as 99999999999, is refused with the same words
// as 2.5. A null is a wrong type and doesn't clear the field. Faults inside a list are named by
// index from 0, and by member where the entry is an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassedDataBadMember,
    ::testing::Values(BadMember{R"({"day":"3"})", "\"day\"", "not a whole number"},
                      BadMember{R"({"minutes":2.5})", "\"minutes\"", "not a whole number"},
                      BadMember{R"({"time24Hour":99999999999})", "\"time24Hour\"", "not a whole number"},
                      BadMember{R"({"currentScene":7})", "\"currentScene\"", "not a text"},
                      BadMember{R"({"mustSleep":"yes"})", "\"mustSleep\"", "not true or false"},
                      BadMember{R"({"nextScene":null})", "\"nextScene\"", "not a text"},
                      BadMember{R"({"searchData":{"id":"Kylerq6"}})", "\"searchData\"", "not a list"},
                      BadMember{R"({"searchData":[{"id":"Kylerq6"},"Hollyf2"]})", "\"searchData\"[1]",
                                "not an object"},
                      BadMember{R"({"evidenceData":[{"spriteName":"A","unlock":"3"}]})", "\"evidenceData\"[0].unlock",
                                "not a whole number"},
                      BadMember{R"({"activeMapLocationsI":["HollyHouse",3]})", "\"activeMapLocationsI\"[1]",
                                "not a text"}));

// 3.0 has no fraction and reads as 3, in a record's members as well as at the top level; 2.5 is
// among the refused cases above.
TEST(PassedData, AWholeNumberWrittenAsAFloatIsStillAWholeNumber) {
    PassedData d;
    d.assignFrom(json::parse(R"({"day":3.0,"evidenceData":[{"spriteName":"A","unlock":1.0,"code":0}]})"), nullptr);
    EXPECT_EQ(d.day, 3);
    ASSERT_TRUE(d.evidenceData);
    EXPECT_EQ((*d.evidenceData)[0].unlock, 1);
    EXPECT_EQ((*d.evidenceData)[0].code, 0);
}

// Members with names the record doesn't know pass through unchanged, nested values included, so
// loading and saving a file doesn't drop them.
TEST(PassedData, UnknownMembersAreKeptAndWrittenBack) {
    PassedData d;
    d.assignFrom(json::parse(R"({"day":2,"futureField":{"a":[1,2]},"bonus":"x"})"), nullptr);
    const json out = d.toJson();
    EXPECT_EQ(out["futureField"], json::parse(R"({"a":[1,2]})"));
    EXPECT_EQ(out["bonus"], "x");
    EXPECT_EQ(out["day"], 2);

    // A known field that is later cleared does not come back through the unknown members.
    d.day.reset();
    EXPECT_FALSE(d.toJson().contains("day"));
}

} // namespace
} // namespace tamsel
