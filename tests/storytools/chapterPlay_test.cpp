// Every chapter played alone through the driver, as a writer plays it: from each step the game starts it
// at, once per answer (every choice takes that answer, or the last one it offers), to its end, with no
// console line but the flags it adds. The interview chapters are also played for each of their questions,
// chosen on the case screen beforehand ("flag +Select:<id>"), and must mark the question as asked.
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/display/Text.h"

#include "game/case/iDataTables.h"
#include "game/case/textBoxCheckList.h"
#include "game/conversation/conversationScene.h"
#include "game/conversation/storyControl.h"
#include "tests/storytools/storyToolsFixture.h"
#include "tests/support/TestGame.h"
#include "tools/storylint/StoryContract.h"
#include "tools/storylint/StoryData.h"

namespace storytools::testing {
namespace {

using tamsel::testing::TestGame;

constexpr int kFrameMs = 67;
constexpr int64_t kChapterMs = 15 * 60 * 1000; // far beyond the longest chapter

// Lines a chapter says while it plays as it should.
bool quietLine(const std::string& line) { return line.rfind("adding...", 0) == 0 || line.rfind("systemEvent ", 0) == 0; }

struct Play {
    bool ended = false;
    std::set<int> scenes;          // scene ids that became current
    std::vector<std::string> said; // console lines that are not quiet
    std::string error;
    std::string last; // where the chapter stood when the play stopped
};

class ChapterPlayer {
public:
    explicit ChapterPlayer(TestGame& game) : game_(game) {}

    Play play(const std::string& chapter, int step, int answer, const std::vector<std::string>& flags = {}) {
        Play p;
        std::string script, out;
        for (const auto& f : flags) script += "flag +" + f + "\n";
        script += "chapter " + chapter + " " + std::to_string(step) + "\n";
        game_.console().clear();
        if (game_.runScript(script, &out) != 0) {
            p.error = out;
            return p;
        }
        return playOn(answer, std::move(p));
    }

    // Plays the chapter the game is in now (one the router started) to its end.
    Play playOn(int answer, Play p = {}) {
        for (int64_t t = 0; t < kChapterMs && p.error.empty(); t += kFrameMs) {
            if (game_.sceneName() != "conversationScene") {
                p.ended = game_.sceneName() == "gameLoop";
                break;
            }
            auto* scene = dynamic_cast<tamsel::ConversationScene*>(game_.engine().scenes().currentScene());
            if (auto id = game_.data().currentSceneId; id && *id > 0) p.scenes.insert(*id);
            if (scene->checklistOpen()) closeChecklist(p);
            else if (scene->dialogueMode() && scene->textFinished()) choose(*scene, answer, p);
            else game_.advance(kFrameMs);
        }
        if (auto* scene = dynamic_cast<tamsel::ConversationScene*>(game_.engine().scenes().currentScene()))
            p.last = "scene " + std::to_string(game_.data().currentSceneId.value_or(-1)) + (scene->dialogueMode() ? ", a choice" : "") +
                     (scene->checklistOpen() ? ", checklist open" + checklistState(*scene) : "") + (scene->textFinished() ? "" : ", text not finished");
        for (const auto& line : game_.console().lines())
            if (!quietLine(line)) p.said.push_back(line);
        return p;
    }

private:
    const engine::DisplayObject* findBack() const {
        return TestGame::findIn(game_.engine().stage().root(), [](const engine::DisplayObject& o) {
            return o.kind() == engine::DisplayObject::Kind::Text && static_cast<const engine::Text&>(o).text() == "Back";
        });
    }

    std::string checklistState(tamsel::ConversationScene& scene) {
        const auto* back = findBack();
        return std::string(" (") + (scene.checklist() ? "state " + std::to_string(scene.checklist()->inputState()) + ", open " + std::to_string(scene.checklist()->isOpen()) : "none") +
               (back ? ", Back alpha " + std::to_string(back->alpha) : ", no Back") + ")";
    }

    // Back, as soon as the checklist takes touches: its box, left of the word (the word itself takes none).
    void closeChecklist(Play& p) {
        auto* checklist = dynamic_cast<tamsel::ConversationScene*>(game_.engine().scenes().currentScene())->checklist();
        const auto* back = findBack();
        if (checklist && checklist->inputState() == 0 && back && back->alpha >= 1) {
            const auto b = back->stageBounds();
            std::string out;
            const std::string at = std::to_string(static_cast<int>(b.x - 30)) + " " + std::to_string(static_cast<int>(b.y + b.height / 2));
            if (game_.runScript("touch " + at + "\n", &out) != 0) p.error = out;
        }
        game_.advance(kFrameMs);
    }

    // Holds an answer's highlight for longer than the second it takes, at its place on the stage. A choice
    // met again takes the next answer it offers, so a question that leads back to it cannot loop for ever.
    void choose(tamsel::ConversationScene& scene, int answer, Play& p) {
        std::vector<int> offered;
        for (int n = 1; n <= 4; ++n)
            if (scene.highlight(n)->isVisible) offered.push_back(n);
        if (offered.empty()) return game_.advance(kFrameMs);
        const int visit = visits_[game_.data().currentSceneId.value_or(-1)]++;
        const int n = offered[(answer - 1 + visit) % offered.size()];
        const auto b = scene.highlight(n)->stageBounds();
        const int x = static_cast<int>(b.x + b.width / 2), y = static_cast<int>(b.y + b.height / 2);
        std::string out;
        if (game_.runScript("hold " + std::to_string(x) + " " + std::to_string(y) + " 1100\n", &out) != 0) p.error = out;
    }

    TestGame& game_;
    std::map<int, int> visits_; // scene id -> choices made there
};

// The steps the game starts each chapter at: the router's and the screens' (step 1 for the rest).
std::map<std::string, std::set<int>> startSteps(const Story& story) {
    std::map<std::string, std::set<int>> steps;
    for (const auto& o : routerOutcomes())
        if (!o.chapter.empty()) steps[o.chapter].insert(o.step);
    for (const auto& s : screenStarts()) steps[s.chapter].insert(s.step);
    for (const auto& c : story.chapters)
        if (steps[c.name].empty()) steps[c.name].insert(1);
    return steps;
}

int mostAnswers(const tamsel::Chapter& c) {
    int most = 1;
    for (const auto& s : c.scenes)
        if (s.sceneType == "BasicDialogue")
            for (int n = 1; n <= 4; ++n)
                if (!s.lines[n].empty()) most = std::max(most, n);
    return most;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "  " + l + "\n";
    return s;
}

TEST(ChapterPlay, EveryChapterFromEachStartToItsEnd) {
    Findings f;
    const Story story = loadStory(TAMSEL_RESOURCE_DIR, f);
    ASSERT_FALSE(story.chapters.empty());
    const auto steps = startSteps(story);
    for (const auto& c : story.chapters) {
        if (!c.chapter.valid) continue; // storylint's to report
        for (int step : steps.at(c.name)) {
            for (int answer = 1; answer <= mostAnswers(c.chapter); ++answer) {
                TestGame game;
                const Play p = ChapterPlayer(game).play(c.name, step, answer);
                SCOPED_TRACE(c.name + " from step " + std::to_string(step) + ", answer " + std::to_string(answer));
                EXPECT_TRUE(p.error.empty()) << p.error;
                EXPECT_TRUE(p.ended) << "still in the chapter after " << kChapterMs << " ms, at " << p.last;
                EXPECT_TRUE(p.said.empty()) << joined(p.said);
                EXPECT_FALSE(game.ctx().storyControl->chapter().file.empty());
            }
        }
    }
}

TEST(ChapterPlay, EachInterviewQuestionIsAskedWhenChosenBeforehand) {
    for (const auto& q : tamsel::caseTables::questionRows()) {
        const std::string id(q.id), chapter = std::string(q.location) + "Conversation";
        TestGame game;
        const Play p = ChapterPlayer(game).play(chapter, 1, 1, {id, "Select:" + id});
        SCOPED_TRACE(chapter + " asked " + id);
        EXPECT_TRUE(p.error.empty()) << p.error;
        EXPECT_TRUE(p.ended) << "stopped at " << p.last;
        EXPECT_TRUE(p.said.empty()) << joined(p.said);
        // Moore's first question is asked at the first meeting, which the router marks as asked.
        if (id != "MooreQuestion1")
            EXPECT_TRUE(game.save().checkVariable(id + "Complete")) << "the chapter never marked the question as asked";
    }
}

// Answers the story remembers: the same chapter, played after two different earlier answers, shows a
// different line. Each row names the scene only the first memory shows and the one only the second shows.
struct Remembered {
    const char* chapter;
    int step;
    std::vector<std::string> first, second; // flags the earlier answers left (plus any the visit needs)
    int onlyFirst, onlySecond; // 0: the second memory adds no line of its own
};

TEST(ChapterPlay, EarlierAnswersChangeLaterLines) {
    const std::vector<Remembered> moments = {
        {"KylerFieldMeetingB", 1, {"KylerCoverPraised"}, {"KylerAskedWhy"}, 21, 22},
        {"KylerRomp", 1, {"KylerTrustUseful"}, {"KylerLineKept"}, 12, 13},
        {"WrapUp", 1, {"KylerWorriedForHim"}, {"KylerGoodFriend"}, 13, 7},
        {"WrapUp", 1, {"HollyPressedHard"}, {"HollyPromisedDiscretion"}, 11, 6},
        // Williams thanks the agent only once the clinic record has freed him.
        {"WrapUp", 1, {"WilliamsGotRespect", "WilliamsFreeAComplete"}, {"WilliamsThreatened", "WilliamsFreeAComplete"}, 16, 0},
        {"WrapUp", 1, {"WilliamsFreeAComplete"}, {}, 4, 54},
        {"WrapUp", 1, {"TamselAskedMacKay"}, {}, 58, 0},
        {"WrapUp", 1, {"TamselAskedInsurer"}, {}, 64, 0},
        {"WrapUp", 1, {"TrainFailBook"}, {"TamselApologised"}, 65, 20},
        {"KylerFieldMeetingA", 1, {"TrainFailBook"}, {}, 13, 0},
        {"KylerHollyWarning", 1, {"HollyGoodFriend"}, {"HollyGoodFriend", "WilliamsFreeAComplete"}, 12, 0},
        {"TrainingFinish", 1, {"FindItemFail", "TamselAskedWhatToFind"}, {"FindItemFail"}, 22, 0},
        {"TrainingFinish", 1, {"HeadShotFail", "TamselAskedNoHeads"}, {"HeadShotFail"}, 24, 0},
        // Every fault of the run is named, not only the first.
        {"TrainingFinish", 1, {"FindItemFail", "HeadShotFail"}, {"FindItemFail", "TrainSparse"}, 27, 28},
        {"TamselAfterHotel", 1, {"KylerAskedForOrders"}, {}, 18, 0},
        {"WarehouseEricIntro", 1, {"TamselToldWallyDown"}, {"TamselCalmedWally"}, 18, 19},
        {"WarehouseEricIntro", 1, {"HollyEricEvansComplete"}, {}, 14, 5},
        {"KylerGotoHollyCall", 1, {"HollyCarPromised"}, {}, 11, 0},
        {"MooreDead", 1, {"MooreSworeRevenge"}, {"MooreBelieved"}, 10, 8},
        {"KylerNoEricCM", 1, {"TamselAskedWhoForges"}, {}, 7, 0},
        {"KylerMorningHelp", 1, {"MooreInsuranceD"}, {"WilliamsFreeAComplete"}, 31, 32},
        {"AtFBIDay", 1, {"MooreInsuranceD"}, {"WilliamsFreeAComplete"}, 12, 13},
        // Holly's night of the fire is asked from what the agent already knows, and never retold once confessed.
        {"HollyConversation", 1, {"HollyNightOfFire", "Select:HollyNightOfFire", "MooreQuestionHollyAlibiComplete"},
         {"HollyNightOfFire", "Select:HollyNightOfFire", "HollyEricEvansComplete"}, 109, 111},
        {"HollyConversation", 1, {"HollyNightOfFire", "Select:HollyNightOfFire", "HollyPhoneRecords"},
         {"HollyNightOfFire", "Select:HollyNightOfFire", "HollyCaughtTooFast"}, 116, 115},
        {"HollyConversation", 1, {"HollyHouse", "Select:HollyHouse", "HollyRapportTeacher"},
         {"HollyHouse", "Select:HollyHouse", "HollyEscortComplete"}, 32, 121},
        {"MooreConversation", 1, {"MooreQuestionHollyAlibi", "Select:MooreQuestionHollyAlibi", "MooreQuestion1Complete",
                                  "HollyNightOfFireComplete"},
         {"MooreQuestionHollyAlibi", "Select:MooreQuestionHollyAlibi", "MooreQuestion1Complete", "MooreSearchHollyAlibi"},
         108, 52},
        {"HollyConversation", 1, {"HollyActive", "Select:HollyActive"},
         {"HollyActive", "Select:HollyActive", "HollyNightOfFireComplete"}, 13, 0},
        {"HollyConversation", 1, {"HollyLaughedFirstMeeting"}, {"HollyChilledFirstMeeting"}, 9, 81},
        {"HollyConversation", 1, {"HollyRapportTeacher", "Select:HollyRapportTeacher", "HollyChilledFirstMeeting"},
         {"HollyRapportTeacher", "Select:HollyRapportTeacher", "HollyPressedHard"}, 28, 27},
        {"WarehouseHollyLives", 1, {"HollyPromisedDiscretion"}, {"HollyPressedHard"}, 7, 8},
        {"MooreConversation", 1, {"MooreFeltAccused"}, {"MooreHeardOut"}, 7, 8},
        {"MooreConversation", 1, {"MooreRapportBike", "Select:MooreRapportBike", "MooreFeltAccused"},
         {"MooreRapportBike", "Select:MooreRapportBike", "MooreDoubted"}, 28, 27},
        {"MooreDead", 1, {"MooreBelieved"}, {"MooreDoubted"}, 8, 9},
        {"KylerCallWilliamsFree", 1, {"WilliamsGotRespect"}, {"WilliamsThreatened"}, 8, 9},
        {"TrainingConversation", 1, {"TamselAskedToWait"}, {}, 19, 0},
        {"WrapUp", 1, {"TamselCalledItRapport"}, {"TamselDeniedFlirting"}, 67, 66},
        {"WrapUp", 1, {"TamselApologised"}, {}, 20, 0},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(std::string(m.chapter) + " " + std::to_string(m.onlyFirst) + "/" + std::to_string(m.onlySecond));
        TestGame a, b;
        const Play first = ChapterPlayer(a).play(m.chapter, m.step, 1, m.first);
        const Play second = ChapterPlayer(b).play(m.chapter, m.step, 1, m.second);
        ASSERT_TRUE(first.ended && second.ended) << first.last << " / " << second.last;
        EXPECT_TRUE(first.scenes.count(m.onlyFirst) && !first.scenes.count(m.onlySecond));
        EXPECT_TRUE((m.onlySecond == 0 || second.scenes.count(m.onlySecond)) && !second.scenes.count(m.onlyFirst));
    }
}

// A friendship is earned: the warm answer to the rapport question makes a friend, unless an earlier answer
// of the agent's has already cost the person's trust.
TEST(ChapterPlay, FriendshipsAreEarnedByEarlierAnswersToo) {
    struct Row {
        const char* chapter;
        const char* question;
        const char* friendFlag;
        std::vector<std::string> earlier;
        bool friends;
    };
    const std::vector<Row> rows = {
        {"HollyConversation", "HollyRapportTeacher", "HollyGoodFriend", {}, true},
        {"HollyConversation", "HollyRapportTeacher", "HollyGoodFriend", {"HollyChilledFirstMeeting"}, true},
        {"HollyConversation", "HollyRapportTeacher", "HollyGoodFriend", {"HollyPressedHard"}, false},
        {"MooreConversation", "MooreRapportBike", "MooreGoodFriends", {}, true},
        {"MooreConversation", "MooreRapportBike", "MooreGoodFriends", {"MooreFeltAccused"}, true},
        {"MooreConversation", "MooreRapportBike", "MooreGoodFriends", {"MooreDoubted"}, false},
    };
    for (const auto& r : rows) {
        std::vector<std::string> flags = r.earlier;
        flags.push_back(r.question);
        flags.push_back(std::string("Select:") + r.question);
        TestGame game;
        const Play p = ChapterPlayer(game).play(r.chapter, 1, 1, flags);
        SCOPED_TRACE(std::string(r.chapter) + " after " + (r.earlier.empty() ? "nothing" : r.earlier.front()));
        ASSERT_TRUE(p.ended) << p.last;
        EXPECT_EQ(game.save().checkVariable(r.friendFlag), r.friends);
    }
}

// The flirt in Moore's bike talk reaches Kyler overnight: the router starts his talk at the coffee shop at
// 08:15 the next day, whose answer the story keeps, and then the general map. The flirt makes no friend.
TEST(ChapterPlay, FlirtWithMooreBringsKylerNextMorning) {
    for (const auto& [answer, kept] : {std::pair{1, "TamselDeniedFlirting"}, std::pair{2, "TamselCalledItRapport"}}) {
        SCOPED_TRACE(kept);
        TestGame game;
        game.data().day = 2; // Tuesday: the night before Kyler's talk keeps Williams's deadline
        game.data().time24Hour = 10;
        game.data().minutes = 30;
        ChapterPlayer player(game);
        const Play interview = player.play("MooreConversation", 1, 3, {"MooreRapportBike", "Select:MooreRapportBike"});
        ASSERT_TRUE(interview.ended) << interview.last;
        EXPECT_TRUE(interview.scenes.count(102) && interview.scenes.count(103));
        EXPECT_FALSE(game.save().checkVariable("MooreGoodFriends"));
        ASSERT_TRUE(game.runUntilScene("conversationScene", 2000));
        EXPECT_EQ(game.data().currentScene, "KylerCafeSexWithMoore");
        EXPECT_EQ(game.data().day, 3);
        EXPECT_EQ(game.data().time24Hour, 8);
        EXPECT_EQ(game.data().minutes, 15);
        game.console().clear();
        const Play talk = player.playOn(answer);
        ASSERT_TRUE(talk.ended) << talk.last;
        EXPECT_TRUE(talk.said.empty()) << joined(talk.said);
        ASSERT_TRUE(game.runUntilScene("displayMap", 2000));
        EXPECT_EQ(game.data().currentScene, "warehouseMap");
        EXPECT_EQ(game.save().getLocation(), "CoffeeShop");
        EXPECT_TRUE(game.save().checkVariable(kept));
        EXPECT_FALSE(game.save().checkVariable("MooreRapportSexComplete"));
    }
}

} // namespace
} // namespace storytools::testing
