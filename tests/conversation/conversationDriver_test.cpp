// The conversation in the whole game, through the headless driver: a new game plays its first chapter,
// answering what it asks, and reaches the router's next decision; the dump shows each scene's picture and
// lines once they have come up.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/conversation/chapterFile.h"
#include "game/conversation/chapterImageSets.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// Plays a new game through script commands and watches it from outside, by reading a state dump at
// every poll. The loop follows the current scene id, checks that picture and lines come up
// together, and holds an answer when a choice appears. It ends when the current chapter changes,
// after which the scene history shows how the game reached the next one. What should be on screen
// is worked out separately, from the chapter file and the image table.
constexpr int kPollMs = 67;

// Returns the first match in dump order, or null. The pointer leads into the dump passed in, so it
// must not be used after that dump is gone.
const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& key, const std::string& value) {
    for (const auto& o : dump["objects"])
        if (o.contains(key) && o[key] == value) return &o;
    return nullptr;
}

// An object missing from the dump counts as not shown. The limit sits just under 1 to allow for
// rounding in the alpha.
bool fullyShown(const nlohmann::json& dump, const std::string& key, const std::string& value) {
    const auto* o = findObject(dump, key, value);
    return o && (*o)["alpha"].get<double>() >= 0.999;
}

// Gives -1 when the dump has no id yet; the chapter lookup in the test then finds no scene and
// stops it.
int currentSceneId(const nlohmann::json& dump) {
    const auto& p = dump["passedData"];
    return p.contains("currentSceneId") ? p["currentSceneId"].get<int>() : -1;
}

std::string currentChapter(const nlohmann::json& dump) {
    const auto& p = dump["passedData"];
    return p.contains("currentScene") ? p["currentScene"].get<std::string>() : "";
}

TEST(ConversationDriver, NewGamePlaysTheFirstChapterToTheRoutersNextDecision) {
    TestGame game;
    std::string out;
    ASSERT_EQ(game.runScript("wait 3000\ntouch-named New\nuntil-scene conversationScene 5000\n", &out), 0) << out;
    ASSERT_EQ(currentChapter(game.dump()), "RameshMorningCall");

    auto text = game.engine().resources().readText("ConversationData/RameshMorningCall.json");
    const Chapter chapter = decodeChapter("RameshMorningCall", text, game.console());
    ASSERT_TRUE(chapter.valid);
    ChapterImageSets table(game.engine().resources(), game.console());
    std::map<int, std::string> pictureOf;
    const auto entries = table.entries("RameshMorningCall", game.save().getLocation());
    ASSERT_TRUE(entries);
    for (const auto& e : *entries) pictureOf[e.id] = e.file;

    std::set<int> shownScenes, answered;
    std::string previousPicture;
    int lastId = -1;
    int64_t sceneSince = 0;
    // The bound only keeps a stuck chapter from looping for ever; the normal way out is the break
    // on a new chapter name.
    for (int64_t t = 0; t < 300000; t += kPollMs) {
        auto dump = game.dump();
        if (currentChapter(dump) != "RameshMorningCall") break;
        const int id = currentSceneId(dump);
        const SceneRecord* scene = chapter.find(id);
        ASSERT_NE(scene, nullptr) << "scene " << id;
        const bool shown = scene->sceneType == "BasicContinue" || scene->sceneType == "BasicDialogue";
        const std::string picture = shown ? pictureOf.at(imageIdNumber(scene->imageId)) : "";
        // A scene that keeps the previous picture is left out, since that picture may rightly
        // still be fully visible.
        if (id != lastId) {
            // Just made current: the new picture has not come up yet; it lightens from black.
            if (shown && picture != previousPicture) {
                EXPECT_FALSE(fullyShown(dump, "name", picture)) << "scene " << id;
            }
            lastId = id;
            sceneSince = t;
        }
        if (shown && fullyShown(dump, "text", scene->lines[0]) && !shownScenes.count(id)) {
            EXPECT_TRUE(fullyShown(dump, "name", picture)) << "scene " << id << " shows its lines over " << picture;
            // With polls 67 ms apart, 1500 ms allows 22 of them (1474 ms); a 23rd would make 1541.
            EXPECT_LE(t - sceneSince, 1500) << "scene " << id << " takes too long to come up";
            shownScenes.insert(id);
            previousPicture = picture;
        }
        if (scene->sceneType == "BasicDialogue" && !answered.count(id)) {
            const auto* h = findObject(dump, "name", "UI/BDSelect.png");
            // Answers only once the highlight has faded in far enough. The id is then remembered,
            // so a choice is held just once.
            if (h && (*h)["alpha"].get<double>() >= 0.149) {
                std::ostringstream hold;
                hold << "hold " << (*h)["x"].get<double>() + 100 << " " << (*h)["y"].get<double>() + 20 << " 1000\n";
                ASSERT_EQ(game.runScript(hold.str(), &out), 0) << out;
                answered.insert(id);
                // The hold has already let game time pass, so the usual wait is skipped. The loop
                // still adds only kPollMs, so t counts polls and falls behind the game's clock
                // here.
                continue;
            }
        }
        ASSERT_EQ(game.runScript("wait " + std::to_string(kPollMs) + "\n", &out), 0) << out;
    }
    EXPECT_GE(shownScenes.size(), 8u) << "the chapter's scenes came up one after another";
    EXPECT_EQ(answered.size(), 1u);

    // The loop can end while gameLoop is still current, so the test waits for the next
    // conversation before reading the dump.
    ASSERT_EQ(game.runScript("until-scene conversationScene 2000\n", &out), 0) << out;
    const auto dump = game.dump();
    EXPECT_EQ(currentChapter(dump), "TrainingConversation");
    EXPECT_EQ(dump["scene"], "conversationScene");
    const auto& history = game.engine().scenes().history();
    // The last entry is the current scene and the one before it is where the game came from; the
    // size check keeps that index in range.
    ASSERT_GE(history.size(), 3u);
    EXPECT_EQ(history[history.size() - 2], "gameLoop") << "the router decided what follows";
    EXPECT_TRUE(game.save().checkVariable(std::string("gameStarted")));
}

} // namespace
} // namespace tamsel::testing
