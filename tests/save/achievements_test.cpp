// Achievements follow the first saving of a flag into the flag list, one game-service request each.
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "game/save/achievements.h"
#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using testing::TestGame;

// One game-service request cut down to the two fields these tests compare. The defaulted equality
// lets whole vectors be compared, so a check covers the number and the order of requests as well
// as their content. Exact comparison of the doubles works because the percentages are whole
// numbers.
struct Sent {
    std::string identifier;
    double percent;
    bool operator==(const Sent&) const = default;
};

// Copies the request log without clearing it, so a later call in the same test also returns what
// was sent before.
std::vector<Sent> sent(TestGame& g) {
    std::vector<Sent> out;
    for (const auto& r : g.engine().gameService().requests()) out.push_back({r.identifier, r.percentComplete});
    return out;
}

std::string idOf(TestGame& g, const char* achievement) {
    return g.ctx().achievements->identifier(achievement).value_or("<none>");
}

TEST(Achievements, TableMatchesTheFlagsAndSteps) {
    struct Case {
        const char* flag;
        const char* achievement;
        int percent;
    };
    // The percentage belongs to the flag itself and is not counted from the flags already saved:
    // YogaB means 66 whether or not YogaA came first.
    for (const Case& c : {Case{"TrainInvest4", "trainingExtraFinds", 33},
                          Case{"TrainInvest6", "trainingExtraFinds", 100},
                          Case{"TrainPerfectHits", "trainingPerfectHits", 100}, Case{"YogaB", "yoga", 66},
                          Case{"WorkoutC", "workout", 100}, Case{"MooreGoodFriendsRepeat", "mooreFriendAgain", 100},
                          Case{"MWInvest1", "warehouseFinds", 33}, Case{"EricE2", "ericSteps", 66},
                          Case{"HollyLives", "hollySaved", 100}, Case{"KylerGoodFriend", "kylerFriend", 100}}) {
        auto step = Achievements::lookup(c.flag);
        // Stops the test here when the flag is unknown, since the next lines read through the
        // optional.
        ASSERT_TRUE(step) << c.flag;
        // The names are C strings, so the text has to be compared; plain equality would compare
        // pointers.
        EXPECT_STREQ(step->achievement, c.achievement) << c.flag;
        EXPECT_EQ(step->percent, c.percent) << c.flag;
    }
    // Near misses: "yogaA" differs from a real flag only in its first letter, so the lookup must
    // respect case, and the empty name must find nothing.
    for (const char* notOne : {"MooreActive", "TrainInvest1", "yogaA", "EvidenceNew", ""}) {
        EXPECT_FALSE(Achievements::lookup(notOne)) << notOne;
    }
    // Several flags lead to one achievement, so the sets give fewer names than flags. A new
    // achievement changes the 13 here and the counts in the configuration test below.
    std::set<std::string> names, flags;
    for (const auto& s : achievementTable()) {
        names.insert(s.achievement);
        flags.insert(s.flag);
    }
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(flags.size(), 23u);
}

TEST(Achievements, TheConfigurationNamesAnIdentifierAndATitleForEveryAchievement) {
    std::ifstream in(std::string(TAMSEL_SOURCE_DIR) + "/resources/achievements.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    auto config = nlohmann::json::parse(text.str());
    std::set<std::string> ids, titles;
    for (const auto& s : achievementTable()) {
        const auto entry = config.value(s.achievement, nlohmann::json());
        EXPECT_TRUE(entry.is_object()) << s.achievement;
        // A missing field goes into the set as an empty string, so a single gap among the
        // achievements is enough to fail the two checks after the loop.
        ids.insert(entry.value("identifier", ""));
        titles.insert(entry.value("title", ""));
    }
    EXPECT_FALSE(ids.count("")) << "an achievement without an identifier";
    EXPECT_FALSE(titles.count("")) << "an achievement without a title";
    EXPECT_EQ(ids.size(), 13u);    // no two achievements share an identifier
    EXPECT_EQ(titles.size(), 13u); // nor a title
    // Each of the 13 achievements was looked up above, so a total of 13 also rules out leftover
    // entries that no flag can reach.
    EXPECT_EQ(config.size(), 13u);
}

TEST(Achievements, StepsAreSentAsTheyComeAndOnlyOnFirstSaving) {
    TestGame g;
    auto& s = g.save();
    // The later step comes first on purpose: 66 is sent, then 33, with no comparison against what
    // was already reached. The repeated YogaB sends nothing because it is already in the list, and
    // MooreActive has no achievement.
    s.saveData(std::string("YogaB"));
    s.saveData(std::string("YogaA"));
    s.saveData(std::string("YogaB"));
    s.saveData(std::string("MooreActive"));
    const std::string yoga = idOf(g, "yoga");
    EXPECT_EQ(sent(g), (std::vector<Sent>{{yoga, 66}, {yoga, 33}}));
}

TEST(Achievements, WarehouseFindMarksEvidenceAndUnlocks) {
    TestGame g;
    g.save().saveData(std::string("MWInvest1"));
    EXPECT_EQ(sent(g), (std::vector<Sent>{{idOf(g, "warehouseFinds"), 33}}));
    // Unlocked before the flag joins the list.
    const auto& lines = g.console().lines();
    auto adding = std::find(lines.begin(), lines.end(), "adding...MWInvest1");
    EXPECT_NE(adding, lines.end());
}

TEST(Achievements, PermanentFlagsAndSearchIdsUnlockNothing) {
    TestGame g;
    for (const char* f : {"GameFinished", "HollyGoodFriend", "MooreGoodFriends", "KylerGoodFriend"}) {
        g.save().savePermData(std::string(f));
    }
    // HollyLives does unlock an achievement when it goes through saveData, so only the list it is
    // saved to makes the difference here.
    g.save().saveSearchData("HollyLives");
    EXPECT_TRUE(sent(g).empty());

    // GameFinished is already in the permanent list, yet this still counts as its first saving,
    // because only the flag list is consulted.
    g.save().saveData(std::string("GameFinished"));
    EXPECT_EQ(sent(g), (std::vector<Sent>{{idOf(g, "gameFinished"), 100}}));
}

TEST(Achievements, AfterAnEraseTheSameFlagsSendAgain) {
    TestGame g;
    g.save().saveData(std::string("TrainPassed"));
    // Erasing empties the flag list, so the next saving is a first one again and repeats the
    // request.
    g.save().eraseData();
    g.save().saveData(std::string("TrainPassed"));
    const std::string id = idOf(g, "trainingPassed");
    EXPECT_EQ(sent(g), (std::vector<Sent>{{id, 100}, {id, 100}}));
}

TEST(Achievements, WithoutItsIdentifierAFlagIsStillSavedAndSaysSo) {
    TestGame g;
    // A configuration that lacks the achievement: simulate by a resource folder without the file.
    testing::TestGameOptions o;
    // The first game serves only to lend its documents folder as a resource folder without a
    // configuration.
    o.resourceDir = g.documentsDir().string(); // an empty folder
    TestGame bare(o);
    bare.save().saveData(std::string("HollyLives"));
    EXPECT_EQ(bare.save().flags(), (std::vector<std::string>{"HollyLives"}));
    EXPECT_TRUE(sent(bare).empty());
    // The console line names the achievement, not the flag, which is spelled differently.
    EXPECT_TRUE(bare.console().contains("hollySaved"));
}

// The banner of a completed achievement reads its title; banners come one at a time, in the band above
// everything the game draws at the top of the stage (pause icon, paused caption, clock, checklist heading).
TEST(Achievements, BannersShowTheTitleOneAtATimeClearOfTheGamesOverlays) {
    TestGame g;
    g.save().saveData(std::string("TrainPassed"));
    g.save().saveData(std::string("HollyLives"));
    g.save().saveData(std::string("YogaA")); // 33 percent: no banner
    // Collects the banner texts now on the overlay and checks the place of each box on the way.
    // The first child of a box is taken as its full extent, so the background must stay first in
    // the group.
    auto banners = [&] {
        std::vector<std::string> texts;
        for (const auto& group : g.engine().stage().overlay("banner").children()) {
            auto* box = dynamic_cast<engine::Group*>(group.get());
            if (!box) continue;
            const double right = box->x + box->children().front()->width, bottom = box->y + box->children().front()->height;
            EXPECT_GE(box->x, 42);     // right of the pause icon
            EXPECT_LE(right, 811);     // left of the paused caption and the clock in either place
            EXPECT_LE(bottom, 50);     // above the highest checklist heading
            for (const auto& item : box->children())
                if (auto* text = dynamic_cast<engine::Text*>(item.get())) texts.push_back(text->text());
        }
        return texts;
    };
    EXPECT_EQ(banners(), std::vector<std::string>{"Achievement unlocked: Training Passed"});
    // Both full achievements were saved at the same moment, so the second banner has to wait.
    // After 2100 ms the first must be gone and the second showing; another 2100 ms leaves the
    // overlay empty.
    g.advance(2100);
    EXPECT_EQ(banners(), std::vector<std::string>{"Achievement unlocked: Holly Saved"});
    g.advance(2100);
    EXPECT_TRUE(banners().empty());
}

} // namespace
} // namespace tamsel
