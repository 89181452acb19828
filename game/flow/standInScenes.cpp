// STAND-INS, clearly minimal: see standInScenes.h.
#include "game/flow/standInScenes.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

// What a finished investigation leaves for the router when the player does well.
struct Outcome {
    // Compared with currentInvestigate in the record.
    std::string_view key;
    std::vector<const char*> flags;
    // When true, leaveInvestigation sets currentScene to failedInvestigate, which is what the
    // router then finds.
    bool endsByVideo;
    // Empty means WallyPassed in the record is left untouched, which differs from setting it to
    // false.
    std::optional<bool> wallyPassed;
};
const std::array<Outcome, 8> kOutcomes = {{
    {"shootingTraining", {"TrainInvest1", "TrainInvest2", "TrainInvest3", "TrainPerfectHits"}, false, {}},
    {"hotelWally", {}, false, {}},
    {"shootingHotel", {}, true, true},
    {"mooreWarehouse", {"MWInvest1", "MWInvest2", "MWInvest3"}, false, {}},
    {"investigateHollyHouse", {}, false, {}},
    {"shootingWally", {"HollyLives"}, false, {}},
    {"investigateWallyW", {}, false, {}},
    {"shootingGoon", {"NoGoonShot"}, true, {}},
}};

const char* leaveInvestigation(GameContext& ctx) {
    PassedData& d = ctx.passedData;
    // Without a chosen investigation the warehouse is assumed, so leaving saves MWInvest1 to
    // MWInvest3.
    if (!d.currentInvestigate) d.currentInvestigate = "mooreWarehouse";
    for (const auto& o : kOutcomes) {
        // A key missing from the table changes nothing, just like a row with no flags, and the
        // player still reaches the router.
        if (o.key != *d.currentInvestigate) continue;
        for (const char* f : o.flags) ctx.fileSave->saveData(std::string(f));
        if (o.wallyPassed) d.WallyPassed = *o.wallyPassed;
        if (o.endsByVideo) d.currentScene = "failedInvestigate";
    }
    return names::kGameLoop;
}

struct StandIn {
    const char* scene;
    const char* (*leave)(GameContext&);
};
// The scenes and their factories refer to these entries instead of copying them, so the table must
// live as long as the program.
const std::array<StandIn, 1> kStandIns = {{
    {names::kInvestigateScene, leaveInvestigation},
}};

class StandInScene : public engine::Scene {
public:
    StandInScene(GameContext& context, const StandIn& standIn) : ctx_(context), standIn_(standIn) {}

    void create() override {
        auto& gfx = ctx_.engine.graphics();
        auto bg = gfx.newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
        bg->fill = {20, 24, 40, 255};
        bg->name = "standIn";
        bg->setTouchListener([this](const engine::TouchEvent& ev) {
            if (ev.phase == engine::TouchPhase::Began && !left_) {
                // Set before leaving, so a second touch during the change of scene cannot save the
                // outcome or ask for the router again.
                left_ = true;
                ctx_.engine.scenes().gotoScene(standIn_.leave(ctx_));
            }
            return true;
        });
        view().insert(bg);
        view().insert(text(standIn_.scene, 300, 36));
        view().insert(text("Continue", 420, 28));
    }

private:
    engine::TextPtr text(const std::string& s, double y, int size) {
        engine::TextOptions o;
        o.text = s;
        o.fontSize = size;
        o.bold = true;
        o.x = 0;
        // The text box spans the whole stage from x 0, so centring within it centres the line on
        // screen.
        o.y = y;
        o.wrapWidth = engine::kStageWidth;
        o.align = engine::TextAlign::Center;
        auto t = ctx_.engine.graphics().newText(o);
        t->name = s;
        return t;
    }

    GameContext& ctx_;
    const StandIn& standIn_;
    bool left_ = false;
};

} // namespace

void registerStandInScenes(GameContext& ctx) {
    auto& scenes = ctx.engine.scenes();
    // The reference matters: the factory captures the table entry itself, and a copy made by the
    // loop would be gone when the factory is called.
    for (const auto& standIn : kStandIns) {
        // Real scenes have to be registered before this runs, or the test cannot find them.
        if (scenes.hasScene(standIn.scene)) continue;
        scenes.registerScene(standIn.scene, [&ctx, &standIn] { return std::make_unique<StandInScene>(ctx, standIn); });
    }
}

} // namespace tamsel
