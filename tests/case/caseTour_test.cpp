// A tour of the case screens through the driver from a first launch: a new game is routed to the real
// case screen, Moore is chosen and his checklist opened, the evidence review is paged and left, and the
// map sends the agent home on a drive that costs four times the trip.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

using nlohmann::json;

// The driver prints plain lines between its dumps, so a line counts only if it starts with a
// brace, parses to an object and holds a "scene" key. Parsing runs with exceptions off: broken
// JSON gives a discarded value, which is_object rejects.
std::vector<json> dumps(const std::string& output) {
    std::vector<json> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto j = json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("scene")) found.push_back(j);
    }
    return found;
}

// Puts the clock on one scale so two dumps can be subtracted across an hour or midnight: day 2 at
// 10:05 is (2 * 24 + 10) * 60 + 5 = 3485. There is no wrap from the last day back to the first.
int minutesOfWeek(const json& d) {
    return (d["day"].get<int>() * 24 + d["time24Hour"].get<int>()) * 60 + d["minutes"].get<int>();
}

bool shows(const json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o.value("name", "") == name || o.value("text", "") == name) return true;
    return false;
}

// The five dump commands fix the order of the results below; adding or moving one shifts each
// index after it.
constexpr const char* kTour = R"(wait 2600
touch-named New
until-scene conversationScene 5000
flag +MooreActive
flag +LOC:FBIOffice
set currentInvestigate "mooreWarehouse"
set currentScene "AtFBIDay"
set nextSceneType "ResumeCase"
scene gameLoop
until-scene PDACaseView 2000
wait 700
dump
touch-named Moore
wait 1500
touch-named TabInterview
wait 3000
dump
touch-named Back
wait 3000
touch-named Evidence
until-scene evidenceCaseReview 1000
wait 1500
touch 1058 400
wait 1500
dump
touch-named EXIT
until-scene PDACaseView 1000
wait 700
touch-named Travel
until-scene displayMap 1000
wait 1700
touch-named TamselsHome
until-scene DrivingDay 1500
dump
set nextSceneType "ResumeCase"
until-scene PDACaseView 7000
dump
)";

TEST(CaseTour, FromANewGameThroughTheCaseScreensAndADrive) {
    TestGame g;
    std::string out;
    ASSERT_EQ(g.runScript(kTour, &out), 0) << out;
    const auto d = dumps(out);
    // This must stop the test on a mismatch, since d[0] to d[4] are read without further checks.
    ASSERT_EQ(d.size(), 5u) << out;

    const json& atCase = d[0];
    EXPECT_TRUE(shows(atCase, "Moore"));
    EXPECT_TRUE(shows(atCase, "Travel"));

    const json& checklist = d[1];
    EXPECT_TRUE(shows(checklist, "Back")) << "Moore's checklist is open";
    // Opening the checklist costs five minutes of game time.
    EXPECT_EQ(minutesOfWeek(checklist["passedData"]), minutesOfWeek(atCase["passedData"]) + 5);

    const json& review = d[2];
    EXPECT_EQ(review["scene"], "evidenceCaseReview");
    EXPECT_TRUE(shows(review, "Williams")) << "the second warehouse page";
    EXPECT_EQ(review["flags"].dump().find("EvidenceNew"), std::string::npos);

    const json& leaving = d[3];
    EXPECT_EQ(leaving["passedData"]["nextScene"], "AtHomeDay");
    EXPECT_EQ(leaving["passedData"]["nextSceneType"], "Conversation");
    const int trip = leaving["passedData"]["travelMinutes"].get<int>();
    EXPECT_GE(trip, 10);
    EXPECT_LE(trip, 20);

    const json& back = d[4];
    EXPECT_EQ(back["scene"], "PDACaseView");
    // The drive is charged between the last two dumps: a trip of 15 minutes moves the clock by 60.
    EXPECT_EQ(minutesOfWeek(back["passedData"]), minutesOfWeek(leaving["passedData"]) + 4 * trip);
    EXPECT_EQ(g.save().getLocation(), "TamselHome");
}

} // namespace
} // namespace tamsel::testing
