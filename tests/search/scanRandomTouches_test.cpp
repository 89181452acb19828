// Seeded random touches on the search screen and its results, with the screen's rules checked after every
// step: one entry a node in the selection, each with its node's load times the bonus factor; Exit and help
// gone once the run has started; every run ending in the results (with exactly its searches stored) or the
// help desk (with nothing stored); the results' page always within range.
#include <iostream>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/search/ScanFixture.h"

namespace tamsel::searchtest {
namespace {

class ScanRandomTouches : public ::testing::TestWithParam<uint64_t> {};

// Points worth touching: each node's circle and its three slices, the start button, help, Exit and the
// results' arrows, labels and Exit; now and then anywhere.
engine::Point pick(std::mt19937_64& rng) {
    const int which = std::uniform_int_distribution<int>(0, 9)(rng);
    if (which < 6) {
        const auto c = ScanFixture::centre(std::uniform_int_distribution<int>(1, 6)(rng));
        const engine::Point offsets[] = {{0, 0}, {0, -80}, {80, 0}, {-56, 57}};
        const auto o = offsets[std::uniform_int_distribution<int>(0, 3)(rng)];
        return {c.x + o.x, c.y + o.y};
    }
    const engine::Point fixed[] = {B3scanATest::kStart, {158, 670}, {1018, 670}, {960, 479}, {343, 479}, {978, 600}};
    if (which < 9) return fixed[std::uniform_int_distribution<int>(0, 5)(rng)];
    return {std::uniform_real_distribution<double>(0, 1280)(rng), std::uniform_real_distribution<double>(0, 720)(rng)};
}

void checkScan(B3scanATest& s, const std::vector<ScanTypeRecord>& rows, ScanFixture& f) {
    std::set<int> nodes;
    for (const auto& e : s.selection().entries()) {
        ASSERT_TRUE(nodes.insert(e.node()).second) << e.id << " twice";
        ASSERT_GE(e.node(), 1);
        ASSERT_LE(e.node(), 6);
        const auto& row = rows[static_cast<size_t>(e.node() - 1)];
        ASSERT_DOUBLE_EQ(e.value, (e.depth() == 'q' ? row.quick : row.full) * s.bonus()) << e.id;
        ASSERT_DOUBLE_EQ(e.actual, (e.depth() == 'q' ? row.quickAct : row.fullAct) * s.bonus()) << e.id;
    }
    if (s.running()) {
        ASSERT_FALSE(f.shows("Exit")) << "Exit is gone once the run has started";
        ASSERT_FALSE(s.selection().empty()) << "a run keeps at least one search";
        ASSERT_LE(s.speedLevelNow(), 6);
    }
}

TEST_P(ScanRandomTouches, KeepTheScreensRules) {
    const char* targets[] = {"TabMoore", "TabHolly", "TabWilliams", "TabKyler"};
    std::mt19937_64 rng(GetParam());
    ScanFixture f;
    const std::string target = targets[GetParam() % 4];
    f.open(target, {}, GetParam() % 8 == 7);
    const auto rows = f.game.ctx().iData->getScanData(target);
    std::vector<std::string> listBefore = f.game.save().searchFlags();
    bool ran = false;
    int runs = 0, results = 0, visits = 1;
    auto report = [&](const char* end) {
        std::cout << "seed " << GetParam() << " on " << target << ": " << visits << " visits, " << runs << " runs, "
                  << results << " result pages seen, ended " << end << "\n";
    };
    for (int step = 0; step < 300; ++step) {
        const std::string scene = f.game.engine().scenes().currentSceneName();
        if (auto* s = f.scan()) {
            if (s->running() && !ran) ++runs;
            ran = ran || s->running();
            checkScan(*s, rows, f);
            if (HasFatalFailure()) return;
        } else if (auto* r = f.results()) {
            ASSERT_GE(r->page(), 1);
            ASSERT_LE(r->page(), r->pageCount());
            ASSERT_TRUE(ran);
            ++results;
            // Exactly the run's searches were added to the list, in the order of the results.
            std::vector<std::string> added = f.game.save().searchFlags();
            std::vector<std::string> stored;
            for (const auto& rec : f.game.data().searchData.value()) stored.push_back(rec.id);
            for (const auto& id : listBefore) std::erase(added, id);
            std::vector<std::string> fresh = stored;
            for (const auto& id : listBefore) std::erase(fresh, id);
            ASSERT_EQ(added, fresh);
        } else if (scene == "gameLoop" || scene == "conversationScene") {
            if (f.game.data().currentScene == std::optional<std::string>("HelpDeskNew") ||
                f.game.data().currentScene == std::optional<std::string>("CallHelpDesk")) {
                ASSERT_TRUE(ran);
                ASSERT_EQ(f.game.save().searchFlags(), listBefore) << "an overheat stores nothing";
            }
            report("in the story"); // the story goes on elsewhere
            return;
        } else {
            // Back on the case screen (Exit, or the results left): another visit starts anew.
            listBefore = f.game.save().searchFlags();
            ran = false;
            ++visits;
            f.open(target);
            continue;
        }
        const auto p = pick(rng);
        f.game.tap(p.x, p.y);
        f.game.advance(std::uniform_int_distribution<int>(20, 1500)(rng));
    }
    report("on the search screens");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScanRandomTouches, ::testing::Range<uint64_t>(1, 13));

} // namespace
} // namespace tamsel::searchtest
