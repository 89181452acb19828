// A game over a small resource folder of its own: the UI and shooting sheets, the particles, the sounds and
// the crime-scene file a test writes, so each test shapes the hot spots it needs. Pictures and voice clips
// that are not copied are missing (a console line each), which the investigation takes in its stride.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/investigate/investigateManager.h"
#include "game/investigate/investigateScene.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

class InvestigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ = folder_.path();
        for (const char* f : {"UI/UISprites.png", "UI/UISprites.json", "shootingRange/shootingRangeTraining.png",
                              "shootingRange/shootingRangeTraining.json", "Hotel/HotelShooting.png",
                              "Hotel/HotelShooting.json", "Warehouse/shootWally.png", "Warehouse/shootWally.json",
                              "FXImages/Particles.png", "ConversationAudio/PT2.ogg", "ConversationAudio/PT3.ogg"})
            copy(f);
        std::filesystem::copy(std::filesystem::path(TAMSEL_RESOURCE_DIR) / "SFX", resources_ / "SFX",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { game_.reset(); }

    void copy(const std::string& file) {
        std::filesystem::create_directories((resources_ / file).parent_path());
        std::filesystem::copy_file(std::filesystem::path(TAMSEL_RESOURCE_DIR) / file, resources_ / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((resources_ / file).parent_path());
        std::ofstream(resources_ / file) << text;
    }
    // The items list as the file holds it.
    void writeItems(const std::string& file, const std::string& items) { write(file, "{\"items\": [" + items + "]}"); }

    // A game at the start menu with `flags` saved, then the investigation, its curtain gone.
    void start(const std::string& key, std::vector<std::string> flags = {}, int64_t settleMs = 600) {
        TestGameOptions o;
        o.resourceDir = resources_.string();
        game_ = std::make_unique<TestGame>(o);
        for (const auto& f : flags) game_->save().saveData(f);
        enter(key, settleMs);
    }
    // Into the investigation again in the same program run.
    void enter(const std::string& key, int64_t settleMs = 600) {
        game_->data().currentInvestigate = key;
        game_->data().currentScene = "investigateScene";
        game_->engine().scenes().registerScene("gameLoop", [] { return std::make_unique<engine::Scene>(); });
        game_->gotoScene("investigateScene");
        // The first range lane and the hotel begin with a "Ready" beat; times count from the sequence's start.
        if (skipReadyBeat_)
            for (int t = 0; t < 10000 && manager().sequenceWaiting(); t += 10) game_->advance(10);
        enteredAt_ = game_->engine().nowMs();
        game_->advance(settleMs);
    }

    TestGame& game() { return *game_; }
    InvestigateManager& manager() { return *game_->ctx().investigateManager; }
    InvestigateScene* scene() { return dynamic_cast<InvestigateScene*>(game_->engine().scenes().currentScene()); }
    bool has(const std::string& flag) { return game_->save().checkVariable(flag); }
    // Paths of the sounds playing now.
    std::vector<std::string> playing() {
        std::vector<std::string> out;
        for (const auto& p : game_->engine().audio().playing()) out.push_back(p.path);
        return out;
    }
    bool playingNow(const std::string& path) {
        for (const auto& p : playing())
            if (p == path) return true;
        return false;
    }
    // A tap on the scene; game minutes it took.
    int tapMinutes(double x, double y) {
        const int before = scene() ? scene()->minutesCharged() : 0;
        game_->tap(x, y);
        return (scene() ? scene()->minutesCharged() : 0) - before;
    }

    bool skipReadyBeat_ = true; // a test of the beat itself turns this off
    int64_t enteredAt_ = 0;     // when the investigation (after any beat) began
    TempFolder folder_{"invest"};
    std::filesystem::path resources_;
    std::unique_ptr<TestGame> game_;
};

} // namespace tamsel::testing
