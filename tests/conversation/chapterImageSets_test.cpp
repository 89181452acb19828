// The image-set table: the fixed chapter lists, the location rule for ids 57 and 77, and loading a set.
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/conversation/chapterImageSets.h"
#include "tests/conversation/conversationFixture.h"

namespace tamsel::testing {
namespace {

// Checks the picture table of the conversation chapters against a reference list written out in
// fixedSets(), then checks the pictures loadData() makes from it. The AuthoredTable tests query
// the shipped resource folder directly through chapterNames(), idsOf() and entries(). The
// ImageSetLoading tests run loadData() in a TestGame, where the saved location comes into play,
// and compare the returned map and the filled group with entries(). Order matters: a chapter's
// ids, its entries and the group's children follow one sequence.
std::vector<int> range(int from, int to) {
    // Both ends count, so range(90, 97) holds 97 - 90 + 1 = 8 ids. `to` may not lie below from -
    // 1, as a negative count would turn into a huge size.
    std::vector<int> ids(to - from + 1);
    std::iota(ids.begin(), ids.end(), from);
    return ids;
}
// Joins the parts in the order given, without sorting or dropping duplicates, because idsOf() is
// compared element by element. cat({range(196, 204), {206}}) gives nine ids and then 206, leaving
// out 205.
std::vector<int> cat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every chapter's picture ids, in order, as the game's design fixes them.
const std::map<std::string, std::vector<int>>& fixedSets() {
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // map sorts its keys by byte value, capitals first, so endOfDayA is iterated last whatever its
    // place in this list.
    static const std::map<std::string, std::vector<int>> sets = {
        {"AtFBIDay", {54, 55, 56}},
        {"AtHomeDay", {16, 59}},
        {"CallJonathanScotch", {45, 57, 75, 76, 77, 79}},
        {"endOfDayA", {14, 15, 45, 65}},
        {"ForkLiftRunIn", cat({range(196, 204), {206}})},
        {"HAClinicWilliams", {53}},
        {"HelpDeskNew", {45}},
        {"HollyConversation", cat({range(28, 39), {41, 42, 43, 45, 84, 158}})},
        {"KylerCafeSexWithMoore", {4, 5, 45, 89}},
        {"KylerCallWilliamsFree", {45, 57, 61, 62, 63}},
        {"KylerFieldMeetingA", range(90, 97)},
        {"KylerFieldMeetingB", cat({range(90, 97), {133, 134, 135}})},
        {"KylerGotoHollyCall", {15, 151, 168, 169}},
        {"KylerHollyWarning", {5, 6, 8, 159, 160}},
        {"KylerMorningHelp", {45, 61, 62, 63}},
        {"KylerNoEricCM", {60, 61, 62, 63}},
        {"KylerRomp", {45, 59, 219, 220}},
        {"MooreConversation", {45, 68, 71, 72, 73, 74, 81, 173}},
        {"MooreDead", {162, 163, 166, 167}},
        {"MooreHollyConversation", cat({range(48, 52), {68, 69, 71}})},
        {"NewCaseCoffeeShop", {1, 3, 4, 5, 6, 8, 9, 10, 11, 89}},
        {"PostWarehouseInvestigate", {60, 61, 63}},
        {"PostWilliamsKylerCall", {46, 47}},
        {"RameshMorningCall", {114, 115, 117, 118, 119, 140, 141}},
        {"ShootGoon", {194, 195, 215}},
        {"SleepTamselHome", {65}},
        {"SleepTamselOffice", {64}},
        {"TamselAfterHotel", cat({{26, 27, 63}, range(144, 152)})},
        {"TamselHomeAssignmentA", {14, 116}},
        {"TamselHomeAssignmentB", {63, 116}},
        {"TamselShootsBarrel", {218}},
        {"TrainingConversation", cat({{120, 121, 122, 124, 125}, range(127, 130)})},
        {"TrainingFinish", {121, 122, 126, 128, 129, 138}},
        {"WallyConfrontA", range(107, 113)},
        {"WallyShower", {161, 164, 165, 170}},
        {"WarehouseEricIntro", cat({range(181, 185), {187, 188, 190, 191}})},
        {"WarehouseHollyKilled", {45, 189}},
        {"WarehouseHollyLives", {186, 191}},
        {"WilliamsConversation", cat({range(17, 23), {44}})},
        {"WrapUp", cat({range(207, 212), {221}})},
    };
    return sets;
}

class AuthoredTable : public ::testing::Test {
protected:
    AuthoredTable() : resources(std::string(TAMSEL_SOURCE_DIR) + "/resources"), table(resources, console) {
        console.setEcho(false);
    }
    // Members are built in the order declared here, not in the order of the initialiser list. The
    // console and the resource folder have to come before the table, whose constructor is handed
    // both.
    engine::Console console;
    engine::ResourceFolder resources;
    ChapterImageSets table;
};

TEST_F(AuthoredTable, ChaptersAndIdsAreExactlyTheFixedSets) {
    ASSERT_TRUE(table.isLoaded());
    std::vector<std::string> expectedNames;
    // The names come out in the map's sorted order and the vectors are compared position by
    // position, so chapterNames() has to return that order and not just the same names.
    for (const auto& [name, ids] : fixedSets()) expectedNames.push_back(name);
    EXPECT_EQ(table.chapterNames(), expectedNames);
    std::set<int> used;
    for (const auto& [name, ids] : fixedSets()) {
        EXPECT_EQ(table.idsOf(name), ids) << name;
        // Ids shared by several chapters, such as 45 and 63, fall together here, so the count
        // below is of distinct ids. The set is sorted, which puts the lowest and highest id at its
        // ends.
        used.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(used.size(), 164u);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 221);
}

TEST_F(AuthoredTable, EveryIdHasAPictureInTheNamedFolders) {
    const std::set<std::string> folders = {"TamselHouse",      "HelpDesk",   "Field",  "Ending",
                                           "WilliamsCell",     "CoffeeShopInside", "CoffeeEnd", "Holly",
                                           "MooreHolly",       "TrainingConversation", "Warehouse", "Hotel"};
    // Ids 57 and 77 have other pictures at home than at the office, so the chapters are resolved
    // once for each side of that rule.
    for (const char* location : {"TamselHome", "FBIOffice"}) {
        for (const auto& [name, ids] : fixedSets()) {
            auto entries = table.entries("ConversationData." + name, location);
            ASSERT_TRUE(entries) << name;
            ASSERT_EQ(entries->size(), ids.size()) << name << ": an id without a picture";
            for (const auto& e : *entries) {
                auto slash = e.file.find('/');
                ASSERT_NE(slash, std::string::npos) << e.file;
                EXPECT_TRUE(folders.count(e.file.substr(0, slash))) << e.file;
                EXPECT_EQ(e.file.substr(e.file.size() - 4), ".jpg") << e.file;
            }
        }
    }
    // Single ids are pinned through their place in the list: 45 is HelpDeskNew's only id, and 63
    // ends KylerMorningHelp's {45, 61, 62, 63}. The names go in without the prefix used above, as
    // entries() takes either form.
    auto black = table.entries("HelpDeskNew", "TamselHome");
    ASSERT_TRUE(black);
    EXPECT_EQ(black->front().file, "WilliamsCell/Black.jpg");
    auto smile = table.entries("KylerMorningHelp", "TamselHome");
    ASSERT_TRUE(smile);
    EXPECT_EQ(smile->back().file, "TamselHouse/KylerOfficeSmile.jpg");
}

TEST_F(AuthoredTable, LocationDecidesIds57And77) {
    struct Case {
        const char* location;
        const char* file57;
        const char* file77;
    };
    // Only the exact spelling TamselHome selects the house pictures; the other strings here, even
    // the one that differs just in case, get the office pair.
    const Case cases[] = {
        {"TamselHome", "TamselHouse/OnPhoneHouseNightA.jpg", "TamselHouse/TamselLookingDocs.jpg"},
        {"FBIOffice", "HelpDesk/TamselOfficePDACloser.jpg", "HelpDesk/TamselOfficeReadingDocs.jpg"},
        {"NotFOund", "HelpDesk/TamselOfficePDACloser.jpg", "HelpDesk/TamselOfficeReadingDocs.jpg"},
        {"tamselhome", "HelpDesk/TamselOfficePDACloser.jpg", "HelpDesk/TamselOfficeReadingDocs.jpg"},
    };
    for (const auto& c : cases) {
        auto entries = table.entries("ConversationData.CallJonathanScotch", c.location);
        ASSERT_TRUE(entries);
        std::map<int, std::string> byId;
        // Keyed by id, since 57 and 77 sit second and fifth in this chapter's list. An absent id
        // would make byId[57] an empty string, which fails the comparison instead of crashing.
        for (const auto& e : *entries) byId[e.id] = e.file;
        EXPECT_EQ(byId[57], c.file57) << c.location;
        EXPECT_EQ(byId[77], c.file77) << c.location;
    }
    auto williams = table.entries("ConversationData.KylerCallWilliamsFree", "TamselHome");
    ASSERT_TRUE(williams);
    EXPECT_EQ((*williams)[1].file, "TamselHouse/OnPhoneHouseNightA.jpg");
}

TEST(ImageSetLoading, PicturesAreHiddenTransparentInListOrderAndKeepTheirPlace) {
    TestGameOptions options; // the authored table, so that ids 57 and 77 are in the set
    options.resourceDir = std::string(TAMSEL_SOURCE_DIR) + "/resources";
    options.startUp = false; // and no location is saved
    TestGame game(options);
    ChapterImageSets table(game.engine().resources(), game.console());
    auto expected = table.entries("CallJonathanScotch", "NotFOund");
    ASSERT_TRUE(expected);

    auto group = std::make_shared<engine::Group>();
    auto pictures = loadData(game.ctx(), "ConversationData.CallJonathanScotch", 40, *group);
    ASSERT_EQ(pictures.size(), expected->size());
    // Both sizes are asserted before the loop because it indexes the group's children by the
    // position of the expected entry.
    ASSERT_EQ(group->numChildren(), expected->size());
    for (size_t i = 0; i < expected->size(); ++i) {
        const auto& e = (*expected)[i];
        const auto& p = pictures.at(e.id);
        // Comparing pointers shows that the map and the group share one object per picture, and
        // using the same index on both sides shows the order.
        EXPECT_EQ(p.get(), group->children()[i].get()) << "id " << e.id << " out of list order";
        EXPECT_EQ(p->name, e.file);
        EXPECT_FALSE(p->isVisible);
        EXPECT_EQ(p->alpha, 0);
        EXPECT_EQ(p->x, 0);
        EXPECT_EQ(p->y, 40);
    }
    EXPECT_EQ(pictures.at(57)->name, "HelpDesk/TamselOfficePDACloser.jpg");

    // The place is read when the set is loaded: moving home later changes nothing already loaded.
    game.save().saveLocation("TamselHome");
    EXPECT_EQ(pictures.at(57)->name, "HelpDesk/TamselOfficePDACloser.jpg");
    // The second load gets its own group and comes after the location is saved, so the same
    // chapter now resolves 57 and 77 to the house pictures.
    auto home = std::make_shared<engine::Group>();
    auto homePictures = loadData(game.ctx(), "ConversationData.CallJonathanScotch", 0, *home);
    EXPECT_EQ(homePictures.at(57)->name, "TamselHouse/OnPhoneHouseNightA.jpg");
    EXPECT_EQ(homePictures.at(77)->name, "TamselHouse/TamselLookingDocs.jpg");
}

TEST(ImageSetLoading, UnknownSetOrTableGivesNoPicturesAndOneLine) {
    TestGame game(fixtureOptions(false));
    auto group = std::make_shared<engine::Group>();
    // Start-up may have logged something already; clearing first makes the line count below belong
    // to loadData() alone.
    game.console().clear();
    auto pictures = loadData(game.ctx(), "ConversationData.NoSuchChapter", 0, *group);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_EQ(game.console().lines().size(), 1u);
    EXPECT_TRUE(game.console().contains("NoSuchChapter"));

    engine::Console console;
    console.setEcho(false);
    // This folder yields no table. The failure is reported once, and the entries() call that
    // follows returns nothing without adding a second line.
    engine::ResourceFolder empty(std::string(TAMSEL_FIXTURE_DIR) + "/conversation/scripts", &console);
    ChapterImageSets missing(empty, console);
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_FALSE(missing.entries("AtFBIDay", "TamselHome"));
    EXPECT_EQ(console.lines().size(), 1u);
}

} // namespace
} // namespace tamsel::testing
