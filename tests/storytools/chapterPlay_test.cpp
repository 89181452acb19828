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
        EXPECT_TRUE(game.save().checkVariable(id + "Complete")) << "the chapter never marked the question as asked";
    }
}

} // namespace
} // namespace storytools::testing
