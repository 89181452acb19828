// A fresh game standing on the scan screen for one person, with taps on a node's circle and slices by the
// node's geometry (the slices of one node overlap in their boxes, so these land on their drawn bands).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/search/scanScreen.h"
#include "game/search/searchScanResults.h"
#include "tests/support/TestGame.h"

namespace tamsel::searchtest {

inline testing::TestGameOptions quietOptions(std::vector<std::string> searchList = {}) {
    testing::TestGameOptions o;
    std::string list;
    for (const auto& id : searchList) list += id + "\n";
    if (!list.empty()) o.documents["mySearchSaveData.txt"] = list;
    return o;
}

class ScanFixture {
public:
    explicit ScanFixture(testing::TestGameOptions options = {}) : game(std::move(options)) {}

    // Opens the scan screen for the target and waits out the arrival cover.
    void open(const std::string& target, std::vector<std::string> flags = {}, bool kylerCase = false) {
        for (const auto& f : flags) game.save().saveData(f);
        game.data().searchTarget = target;
        if (kylerCase) game.data().currentInvestigate = "KylerCase";
        game.data().day = 1, game.data().time24Hour = 10, game.data().minutes = 0;
        game.gotoScene("B3scanATest");
        game.advance(600);
    }
    // Opens the results screen on the given search results of the target.
    void openResults(const std::string& target, const std::vector<std::string>& ids, std::vector<std::string> flags = {}) {
        for (const auto& f : flags) game.save().saveData(f);
        game.data().searchTarget = target;
        std::vector<SearchResultRecord> data;
        for (const auto& id : ids) data.push_back({id});
        game.data().searchData = data;
        game.gotoScene("searchScanResults");
        game.advance(100);
    }
    B3scanATest* scan() { return dynamic_cast<B3scanATest*>(game.engine().scenes().currentScene()); }
    searchScanResults* results() {
        return dynamic_cast<searchScanResults*>(game.engine().scenes().currentScene());
    }

    static engine::Point centre(int node) { return B3scanATest::kNodeCentres[static_cast<size_t>(node - 1)]; }
    void openNode(int node) {
        auto c = centre(node);
        game.tap(c.x, c.y);
        game.advance(1400); // the slices' turn and the gauges
    }
    void tapQuick(int node) { auto c = centre(node); game.tap(c.x, c.y - 80); }
    void tapFull(int node) { auto c = centre(node); game.tap(c.x + 80, c.y); }
    void tapCancel(int node) { auto c = centre(node); game.tap(c.x - 56, c.y + 57); }
    // Opens the node, chooses the depth and lets the meter settle.
    void choose(int node, char depth) {
        openNode(node);
        depth == 'q' ? tapQuick(node) : tapFull(node);
        game.advance(3000);
    }
    void pressStart() { game.tap(B3scanATest::kStart.x, B3scanATest::kStart.y); }
    // Presses start and waits until the run has begun (tick count 1).
    void startRun() {
        pressStart();
        game.advance(2000);
        ASSERT_EQ(scan()->tickCount(), 1);
    }
    // Advances until the run's tick count reaches n (a little after that tick).
    void untilTick(int n) {
        for (int guard = 0; scan() && scan()->tickCount() < n && guard < 4000; ++guard) game.advance(10);
    }
    // Pairs of the meter fully shown.
    int pairsShown() {
        int n = 0;
        for (int k = 1; k <= 6; ++k) {
            const std::string name = "ring" + std::to_string(k);
            auto* ring = testing::TestGame::findIn(game.engine().stage().root(), [&](const engine::DisplayObject& o) {
                return o.name == name && o.alpha >= 1;
            });
            n += ring ? 1 : 0;
        }
        return n;
    }
    bool playing(const std::string& path) {
        for (const auto& p : game.engine().audio().playing())
            if (p.path == path) return true;
        return false;
    }
    // An object of this name that is drawn (visible and not transparent).
    bool shows(const std::string& name) { return game.find(name) != nullptr; }
    int clockMinutes() {
        const auto& d = game.data();
        return d.day.value_or(0) * 24 * 60 + d.time24Hour.value_or(0) * 60 + d.minutes.value_or(0);
    }

    testing::TestGame game;
};

} // namespace tamsel::searchtest
