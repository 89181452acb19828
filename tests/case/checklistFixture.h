// A headless game with one screen holding the checklist's two groups, and helpers that read the checklist
// back from the display list the way a player sees it: by stage position.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/case/textBoxCheckList.h"
#include "game/case/textPopupGoto.h"
#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/travel/displayClock.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

// The screen the checklist lies on: the list group, then the popup group, as the conversation builds them.
class HostScene : public engine::Scene {
public:
    engine::GroupPtr listGroup = std::make_shared<engine::Group>();
    engine::GroupPtr popupGroup = std::make_shared<engine::Group>();
    void create() override {
        view().insert(listGroup);
        view().insert(popupGroup);
    }
};

// Without a text the question gets one made from its id, so question("Ladder") reads "Ask about
// Ladder".
inline InterviewQuestion question(const std::string& id, const std::string& text = "") {
    InterviewQuestion q;
    q.location = "Moore";
    q.id = id;
    q.myText = text.empty() ? "Ask about " + id : text;
    return q;
}

// The cost is set even when the question is not locked, so isLocked alone tells the two kinds
// apart.
inline InterviewQuestion rapport(const std::string& id, bool locked) {
    InterviewQuestion q = question(id, "Talk about " + id + " (Rapport)");
    q.isRapport = true;
    q.isLocked = locked;
    q.unlockCost = 1;
    return q;
}

class ChecklistTest : public ::testing::Test {
protected:
    // The order matters: the scene is registered before the game goes to it, and going there runs
    // the factory that fills host_, whose groups open() needs.
    void SetUp() override {
        game_ = std::make_unique<TestGame>();
        engine_ = &game_->engine();
        ctx_ = &game_->ctx();
        engine_->scenes().registerScene("checklistHost", [this] {
            auto scene = std::make_unique<HostScene>();
            // The scene manager owns the scene; host_ only borrows it and is good while that scene
            // lives.
            host_ = scene.get();
            return scene;
        });
        game_->gotoScene("checklistHost");
        engine_->events().addEventListener("updateClockPDA", [this](const nlohmann::json&) { ++pdaClockEvents_; });
        checklist_ = std::make_unique<TextBoxCheckList>(*ctx_);
    }

    void TearDown() override {
        // The checklist was built on the context that belongs to the game, so it has to go first.
        checklist_.reset();
        game_.reset();
    }

    void setClock(int day, int hour, int minutes) {
        ctx_->passedData.day = day;
        ctx_->passedData.time24Hour = hour;
        ctx_->passedData.minutes = minutes;
    }
    // A field that was never set reads as -1, which keeps it apart from midnight or day zero.
    std::tuple<int, int, int> clock() const {
        const auto& p = ctx_->passedData;
        return {p.day.value_or(-1), p.time24Hour.value_or(-1), p.minutes.value_or(-1)};
    }

    // Opens the checklist and lets every fade finish.
    void open(std::vector<InterviewQuestion> questions, const std::string& heading = "Moore owns the warehouse.") {
        // The count is taken before the questions are moved away, because all the position helpers
        // below depend on it.
        count_ = questions.size();
        checklist_->initialize([this] { ++closeCalls_; }, host_->listGroup, host_->popupGroup, heading,
                               std::move(questions));
        engine_->advanceBy(1000 + 500 * 10);
    }

    void tap(double x, double y) {
        engine_->touchBegan(x, y);
        engine_->touchEnded(x, y);
        engine_->advanceBy(1);
    }

    // The list starts lower when it is short: one question at 160, two to four at 100, five or
    // more at 50.
    double top() const { return count_ == 1 ? 160 : (count_ >= 5 ? 50 : 100); }
    // Rows count from 1. With three questions the second row lies at 100 + 80 + 65 = 245.
    double rowY(int row) const { return top() + 80 + 65 * (row - 1); }
    // At most eight rows are drawn, however many questions were passed in.
    int rowsShown() const { return static_cast<int>(std::min<size_t>(count_, 8)); }
    // Back follows the last drawn row: three questions put it at 100 + 80 + 195 + 20 = 395, and
    // ten questions, cut to eight rows, at 50 + 80 + 520 + 20 = 670.
    double backY() const { return top() + 80 + 65 * rowsShown() + 20; }
    void tapRow(int row) { tap(640, rowY(row) + 30); }
    void tapBack() { tap(300, backY() + 30); }
    // The popup's buttons on the stage: its group sits 128 to the right once it has slid in.
    void tapCancel() { tap(128 + 300, 450); }
    void tapConfirm() { tap(128 + 725, 450); }

    template <class T>
    std::vector<T*> itemsOf(engine::DisplayObject::Kind kind, const engine::Group& group) const {
        // Looks at direct children only and skips removed ones. The cast is unchecked, so the
        // caller must pass the kind that matches T; the pointers stay owned by the group.
        std::vector<T*> out;
        for (const auto& child : group.children())
            if (child->kind() == kind && !child->isRemoved()) out.push_back(static_cast<T*>(child.get()));
        return out;
    }
    engine::Sprite* tickAt(int row) const {
        // A tick is known by its place alone, at x 230 and thirty below the top of its row; null
        // means that the row has none.
        for (auto* s : itemsOf<engine::Sprite>(engine::DisplayObject::Kind::Sprite, *host_->listGroup))
            if (s->x == 230 && s->y == rowY(row) + 30) return s;
        return nullptr;
    }
    engine::RoundedRect* boxAt(double y) const {
        for (auto* r : itemsOf<engine::RoundedRect>(engine::DisplayObject::Kind::RoundedRect, *host_->listGroup))
            if (r->x == 200 && r->y == y) return r;
        return nullptr;
    }
    engine::Text* textAt(double x, double y) const {
        for (auto* t : itemsOf<engine::Text>(engine::DisplayObject::Kind::Text, *host_->listGroup))
            if (t->x == x && t->y == y) return t;
        return nullptr;
    }
    // Ask only for a row that is on the screen, as the lookup's null is not handled here or in
    // tick().
    engine::Color rowFill(int row) const { return boxAt(rowY(row))->fill; }
    std::string tick(int row) const { return tickAt(row)->sequence(); }

    bool hasFlag(const std::string& flag) const {
        const auto& f = ctx_->fileSave->flags();
        return std::find(f.begin(), f.end(), flag) != f.end();
    }
    std::vector<std::string> selectFlags() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        for (const auto& f : ctx_->fileSave->flags())
            if (f.rfind("Select:", 0) == 0) out.push_back(f);
        return out;
    }

    std::unique_ptr<TestGame> game_;
    engine::Engine* engine_ = nullptr;
    GameContext* ctx_ = nullptr;
    HostScene* host_ = nullptr;
    std::unique_ptr<TextBoxCheckList> checklist_;
    size_t count_ = 0;
    int closeCalls_ = 0;
    int pdaClockEvents_ = 0;
};

} // namespace tamsel::testing
