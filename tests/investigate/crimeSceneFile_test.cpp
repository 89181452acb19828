// The crime-scene file loader: the strict-inside hit rule, list order, the shifts, and what it keeps of a
// broken file. The shipped files are checked against the views and sounds of their investigations.
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "game/case/iData.h"
#include "game/investigate/crimeSceneCheck.h"
#include "game/investigate/crimeSceneFile.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// Views run from 1 to views and sounds from 1 to sounds, so 0 is outside both sets. With the
// defaults a record may name views 1 to 4, sounds 1 to 5 and a magFind up to 3; the broken records
// below rely on these bounds.
CrimeSceneLimits limits(int views = 4, int sounds = 5, int slots = 3) {
    CrimeSceneLimits l;
    for (int v = 1; v <= views; ++v) l.views.insert(v);
    for (int s = 1; s <= sounds; ++s) l.sounds.insert(s);
    l.slots = slots;
    return l;
}

// Takes only the records, separated by commas, and wraps them as the items list of a whole file.
// Tests of faults in the file around the list must call parseCrimeScene themselves.
CrimeSceneFile parse(const std::string& items, int dx = 0, int dy = 0, CrimeSceneLimits l = limits()) {
    return parseCrimeScene("{\"items\": [" + items + "]}", dx, dy, l);
}

// The point is in shifted coordinates, the ones findHotSpot compares with, not those written in
// the file.
struct TouchCase {
    double x, y;
    bool found;
};

class HitEdges : public ::testing::TestWithParam<TouchCase> {};

// A hot spot from (100, 200) to (300, 400) after the shift.
TEST_P(HitEdges, OnlyPointsStrictlyInsideFind) {
    // The shift moves both corners: 90 + 10 = 100 and 290 + 10 = 300 across, 205 - 5 = 200 and 405
    // - 5 = 400 down.
    const auto file = parse(R"({"id": 1, "x": 90, "y": 205, "x1": 290, "y1": 405, "nextId": 2})", 10, -5);
    ASSERT_EQ(file.items.size(), 1u);
    const auto c = GetParam();
    EXPECT_EQ(findHotSpot(file.items, 1, c.x, c.y) != nullptr, c.found) << c.x << "," << c.y;
    EXPECT_EQ(findHotSpot(file.items, 2, c.x, c.y), nullptr) << "another view finds nothing";
}

// The first six points lie on the edges and corners, which do not count as inside. (299.5, 399.5)
// is found only if x is shifted, since the raw right edge is 290. (295, 402) would be found if x
// were shifted but y were not, since the raw bottom edge is 405.
INSTANTIATE_TEST_SUITE_P(Edges, HitEdges,
                         ::testing::ValuesIn(std::vector<TouchCase>{
                             {100, 300, false}, {300, 300, false}, {200, 200, false}, {200, 400, false},
                             {100, 200, false}, {300, 400, false}, {100.5, 300, true}, {299.5, 399.5, true},
                             {200, 300, true}, {90, 300, false}, {295, 402, false}}));

TEST(CrimeSceneFile, OverlappingHotSpotsFindTheFirstInTheList) {
    const auto file = parse(R"({"id": 1, "x": 0, "y": 0, "x1": 200, "y1": 200, "nextId": 2},
                               {"id": 1, "x": 100, "y": 100, "x1": 300, "y1": 300, "nextId": 3},
                               {"id": 2, "x": 0, "y": 0, "x1": 400, "y1": 400, "nextId": 4})");
    ASSERT_EQ(file.items.size(), 3u);
    // (150, 150) lies in both spots of view 1, so the earlier record wins. (250, 250) lies only in
    // the second. The third spot covers both points but answers for view 2 alone.
    EXPECT_EQ(findHotSpot(file.items, 1, 150, 150)->nextId, 2);
    EXPECT_EQ(findHotSpot(file.items, 1, 250, 250)->nextId, 3);
    EXPECT_EQ(findHotSpot(file.items, 2, 150, 150)->nextId, 4);
}

TEST(CrimeSceneFile, TheTrainingAndTheHotelShiftTheSameSpotFourAndFivePixelsApart) {
    const std::string spot = R"({"id": 1, "x": 400, "y": 300, "x1": 500, "y1": 380, "nextId": 1})";
    const auto* training = findInvestigation("shootingTraining");
    const auto* hotel = findInvestigation("hotelWally");
    ASSERT_TRUE(training && hotel);
    const auto a = parse(spot, training->dx, training->dy).items.at(0);
    const auto b = parse(spot, hotel->dx, hotel->dy).items.at(0);
    // Both corners differ by the same amount, so the shift moves a spot without resizing it.
    EXPECT_EQ(b.x - a.x, 4);
    EXPECT_EQ(b.x1 - a.x1, 4);
    EXPECT_EQ(b.y - a.y, 5);
    EXPECT_EQ(b.y1 - a.y1, 5);
    // The differences alone would still hold if both shifts were off by the same amount, so one is
    // pinned: 400 becomes 526, a dx of 126, and 300 becomes 275, a dy of -25. The hotel's shift is
    // then 130 and -20.
    EXPECT_EQ(a.x, 526);
    EXPECT_EQ(a.y, 275);
}

TEST(CrimeSceneFile, EveryKeyIsRead) {
    const auto file = parse(R"({"id": 2, "x": 1, "y": 2, "x1": 3, "y1": 4, "nextId": 3, "magFind": 2, "SFX": 5,
                               "SaveId": "MWInvest1", "checkTrap": true, "trapVariable": "Safe",
                               "trapVideo": "V/trap.mp4", "turnOnExit": "yes", "art": "ladder"},
                              {"id": 1, "x": 1, "y": 2, "x1": 3, "y1": 4, "isDirectExit": true},
                              {"id": 1, "x": 1, "y": 2, "x1": 3, "y1": 4, "nextId": 1, "turnOnExit": "no"})");
    ASSERT_EQ(file.items.size(), 3u);
    const auto& h = file.items[0];
    EXPECT_EQ(h.id, 2);
    EXPECT_EQ(h.nextId, 3);
    EXPECT_EQ(h.magFind, 2);
    EXPECT_EQ(h.SFX, 5);
    EXPECT_EQ(h.SaveId, "MWInvest1");
    EXPECT_TRUE(h.checkTrap);
    EXPECT_EQ(h.trapVariable, "Safe");
    EXPECT_EQ(h.trapVideo, "V/trap.mp4");
    // turnOnExit is written as the text "yes" or "no", unlike checkTrap and isDirectExit, which
    // are JSON booleans.
    EXPECT_TRUE(h.turnOnExit);
    // This record has no nextId and is still kept, because a direct exit needs no next view.
    // Without isDirectExit the same gap breaks a record, as NoNextView shows below.
    EXPECT_TRUE(file.items[1].isDirectExit);
    EXPECT_FALSE(file.items[2].turnOnExit);
    // An absent magFind stays empty instead of becoming a slot number.
    EXPECT_FALSE(file.items[2].magFind.has_value());
    // The first record also carries an "art" key, so this checks too that such an extra key is not
    // reported as a problem.
    EXPECT_TRUE(file.problems.empty());
}

// The label becomes the end of the test's name, so it must be unique in its list and hold only
// letters, digits and underscores.
struct BadRecord {
    const char* label;
    const char* record;
};

class BrokenRecords : public ::testing::TestWithParam<BadRecord> {};

// Each broken record sits between two good ones: it alone is skipped, with one line naming file and index.
TEST_P(BrokenRecords, AreSkippedWithOneLineNamingFileAndIndex) {
    const std::string good = R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2})";
    const auto file = parse(good + "," + GetParam().record + "," + good);
    EXPECT_EQ(file.items.size(), 2u);
    ASSERT_EQ(file.problems.size(), 1u);
    // rfind with start 0 matches only at the beginning, so this is a prefix test. Indexes count
    // from 0, which makes the middle record item 1.
    EXPECT_EQ(file.problems[0].line("test.json").rfind("test.json item 1: ", 0), 0u) << file.problems[0].line("test.json");
    // A kept record remembers its place in the file, not in the kept list: the second survivor is
    // still index 2.
    EXPECT_EQ(file.items[1].index, 2);
}

// Slot 4 is one past the three slots, and EmptyArea has x equal to x1, so no point could be
// strictly inside. 4294967297 is 2^32 + 1 and 4294967298 is 2^32 + 2: cut to 32 bits they would
// pass as a valid view or slot. The last number is 2^64 + 2, too large even for 64 unsigned bits.
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecords,
    ::testing::ValuesIn(std::vector<BadRecord>{
        {"NotAnObject", "[1, 2]"},
        {"NoId", R"({"x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2})"},
        {"IdAText", R"({"id": "1", "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2})"},
        {"ViewTheInvestigationLacks", R"({"id": 9, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2})"},
        {"MissingEdge", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "nextId": 2})"},
        {"EdgeAText", R"({"id": 1, "x": "0", "y": 0, "x1": 10, "y1": 10, "nextId": 2})"},
        {"EmptyArea", R"({"id": 1, "x": 10, "y": 0, "x1": 10, "y1": 10, "nextId": 2})"},
        {"NoNextView", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10})"},
        {"NextViewOutside", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 0})"},
        {"SlotAboveTheCount", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "magFind": 4, "SFX": 5})"},
        {"SlotBelowZero", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "magFind": -1, "SFX": 5})"},
        {"SaveIdNotAFlag", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "SaveId": 7})"},
        {"TrapWithoutVideo", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "checkTrap": true, "trapVariable": "F"})"},
        {"TrapWithoutFlag", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "checkTrap": true, "trapVideo": "v.mp4"})"},
        // numbers past an int, which would wrap to 1 and 2
        {"IdPastAnInt", R"({"id": 4294967297, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2})"},
        {"NextViewPastAnInt", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 4294967298})"},
        {"SlotPastAnInt", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "magFind": 4294967297, "SFX": 5})"},
        {"NextViewPastUnsigned", R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 18446744073709551618})"},
    }),
    [](const auto& info) { return std::string(info.param.label); });

// A bad sound is milder than a bad slot, which drops the record: skipping this one would also lose
// the flag in SaveId, and the find could never be recorded.
TEST(CrimeSceneFile, ASoundOutsideTheListLeavesTheFindSilentButKeepsIt) {
    const auto file = parse(R"({"id": 1, "x": 0, "y": 0, "x1": 10, "y1": 10, "nextId": 2, "magFind": 1, "SFX": 9,
                               "SaveId": "MWInvest1"})");
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_FALSE(file.items[0].SFX.has_value());
    EXPECT_EQ(file.items[0].SaveId, "MWInvest1");
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].index, 0);
}

struct BadFile {
    const char* label;
    std::string text;
};

class BrokenFiles : public ::testing::TestWithParam<BadFile> {};

// A fault in the file as a whole gives one line without an item number, "broken.json: " where a
// record's fault reads "test.json item 1: ".
TEST_P(BrokenFiles, GiveNoHotSpotsAndOneLine) {
    const auto file = parseCrimeScene(GetParam().text, 0, 0, limits());
    EXPECT_TRUE(file.items.empty());
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].line("broken.json").rfind("broken.json: ", 0), 0u) << file.problems[0].line("broken.json");
}

// NestedTooDeep has balanced brackets, so it is not merely cut short. DeepInsideARecord nests six
// levels where a plain file needs three, and the whole file is refused, not just that record.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFiles,
                         ::testing::ValuesIn(std::vector<BadFile>{
                             {"Empty", ""},
                             {"HalfWritten", R"({"items": [{"id": 1, "x": 0, "y")"},
                             {"NotAnObject", "[]"},
                             {"NoItems", R"({"views": []})"},
                             {"ItemsNotAList", R"({"items": {"id": 1}})"},
                             {"NestedTooDeep", std::string(5000, '[') + std::string(5000, ']')},
                             {"DeepInsideARecord", R"({"items": [{"id": {"a": {"b": {"c": 1}}}}]})"},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

// The eight shipped files read cleanly against their investigations' views, sounds and slots, keep to the
// screen, and between them set every flag the rest of the game reads from them.
TEST(CrimeSceneFile, TheShippedFilesAreWhole) {
    TestGameOptions o;
    o.startUp = false;
    TestGame game(o);
    const auto findings = checkCrimeSceneFiles([&](const std::string& f) { return game.engine().resources().readText(f); });
    for (const auto& f : findings) ADD_FAILURE() << f.file << " " << f.where << ": " << f.what;
}

// The same check over files with one fault each: every fault is named with its file and record.
TEST(CrimeSceneFile, TheWholeStoryCheckNamesEachFault) {
    std::map<std::string, std::string> files;
    TestGameOptions o;
    o.startUp = false;
    TestGame game(o);
    // Starting from the shipped texts keeps the other investigations free of findings, so what is
    // reported comes from the two files changed below.
    for (const auto& inv : investigations()) files[std::string(inv.file)] = *game.engine().resources().readText(std::string(inv.file));
    const std::string off = R"({"id": 1, "x": -200, "y": 100, "x1": 10, "y1": 200, "nextId": 2})";
    // Item 2 is dropped for its slot 4, so nothing sets MWInvest1 any more and a sixth finding
    // follows from it. Item 3 loses only its sound and still sets MWInvest2. Item 4 is whole and
    // sets MWInvest3.
    files["InvestMooreWarehouse.json"] = R"({"items": [)" + off + R"(,
        {"id": 1, "x": 300, "y": 300, "x1": 400, "y1": 400, "nextId": 14},
        {"id": 3, "x": 300, "y": 300, "x1": 400, "y1": 400, "nextId": 4, "magFind": 4, "SFX": 5, "SaveId": "MWInvest1"},
        {"id": 5, "x": 300, "y": 300, "x1": 400, "y1": 400, "nextId": 6, "magFind": 2, "SFX": 6, "SaveId": "MWInvest2"},
        {"id": 11, "x": 300, "y": 300, "x1": 400, "y1": 400, "nextId": 11, "magFind": 3, "SFX": 5, "SaveId": "MWInvest3"}]})";
    files.erase("shootingGoon.json");
    const auto findings = checkCrimeSceneFiles([&](const std::string& f) -> std::optional<std::string> {
        auto it = files.find(f);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    // file and where must match exactly; what need only occur somewhere in the finding's text.
    struct Want {
        const char *file, *where, *what;
    };
    // An unreadable file has no record to name, so its where is empty. A flag that no file sets
    // belongs to no file either, so both fields are empty.
    const Want wants[] = {
        {"InvestMooreWarehouse.json", "item 0", "reaches off the 1280 by 720 screen"},
        {"InvestMooreWarehouse.json", "item 1", "leads to no view"},
        {"InvestMooreWarehouse.json", "item 2", "magFind outside 0..3"},
        {"InvestMooreWarehouse.json", "item 3", "no sound of the investigation's list"},
        {"shootingGoon.json", "", "cannot be read"},
        {"", "", "no crime-scene file sets MWInvest1"},
    };
    for (const auto& w : wants) {
        bool found = false;
        for (const auto& f : findings) found = found || (f.file == w.file && f.where == w.where && f.what.find(w.what) != std::string::npos);
        EXPECT_TRUE(found) << w.file << " " << w.where << ": " << w.what;
    }
    // Each wanted finding was matched above in any order; the equal count then rules out extra
    // ones.
    EXPECT_EQ(findings.size(), std::size(wants));
}

} // namespace
} // namespace tamsel::testing
