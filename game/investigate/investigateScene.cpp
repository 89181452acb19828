/*
 * Connects one investigation's manager to the engine: `create` resolves the requested key, gives
 * the manager the groups and guarded callbacks, and only then stacks the display and starts
 * listening for taps. Taps go through `onTap` to the manager, which decides whether they cost
 * time. The three ways out share `leaving_`, so the first one taken shuts out the others, and they
 * all end in `goToRouter`. `exit` undoes the listening and shuts the manager down before the
 * scene's own screen base ends.
 */
#include "game/investigate/investigateScene.h"

#include "engine/core/Engine.h"
#include "game/investigate/crimeSceneFile.h"
#include "game/investigate/investigateManager.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"

namespace tamsel {

InvestigateScene::InvestigateScene(GameContext& context)
    : ctx_(context), manager_(*context.investigateManager), screen_(context) {}

InvestigateScene::~InvestigateScene() { screen_.alive.end(); }

void InvestigateScene::create() {
    // The screen's cover, the curtain the place's views change through, and the groups it covers.
    curtain_ = screen_.cover(view());
    curtain_->name = "curtain";
    leaving_ = false;
    pictureGroup_ = std::make_shared<engine::Group>();
    overlayGroup_ = std::make_shared<engine::Group>();
    uiGroup_ = std::make_shared<engine::Group>();
    // The investigation to play; a key nothing knows plays the warehouse.
    auto& data = ctx_.passedData;
    const Investigation* row = findInvestigation(data.currentInvestigate.value_or(""));
    if (!row) {
        ctx_.engine.console().print("investigateScene: no investigation \"" + data.currentInvestigate.value_or("") +
                                    "\"; the warehouse is searched instead");
        row = &defaultInvestigation();
        // Writing the key back keeps the passed data in step with the investigation really played.
        data.currentInvestigate = std::string(row->key);
    }
    // The manager builds the place.
    manager_.initialize({.startView = 1,
                         .crimeSceneFile = std::string(row->file),
                         .pictureGroup = pictureGroup_,
                         .overlayGroup = overlayGroup_,
                         .uiGroup = uiGroup_,
                         .curtainDown = screen_.alive([this](Passage p) { screen_.depart(view(), std::move(p)); }),
                         .curtainUp = screen_.alive([this](Passage p) { screen_.arrive(view(), std::move(p)); }),
                         .slots = row->slots,
                         .shootingItems = row->shooting,
                         .onExitSign = screen_.alive([this] { onExitSign(); }),
                         .directExit = screen_.alive([this] { directExit(); }),
                         .playVideo = screen_.alive([this](const std::string& path) { playVideo(path); })});
    // A kept tap comes back through `onTap`, so it is charged like a fresh one.
    manager_.setKeptTapHandler(screen_.alive([this](double x, double y) { onTap(x, y); }));
    // Bottom to top, the curtain over all.
    view().insert(pictureGroup_);
    view().insert(overlayGroup_);
    view().insert(uiGroup_);
    view().insert(curtain_);
    // A tap the place takes costs game time.
    tapListener_ = ctx_.engine.addTapListener(screen_.alive([this](double x, double y) { onTap(x, y); }));
    // The curtain lifts.
    screen_.arrive(view(), {.delay = 50});
}

void InvestigateScene::exit() {
    if (tapListener_) ctx_.engine.removeTapListener(tapListener_);
    tapListener_ = 0;
    manager_.shutDown();
    screen_.end();
}

void InvestigateScene::onTap(double x, double y) {
    if (!manager_.onSceneTouch(x, y)) return;
    // The count rises before the limit is checked: the 30th paid tap brings it to 60 and still
    // moves the clock, the 31st makes it 62 and returns here, as does every later one.
    minutes_ += kMinutesPerTap;
    if (minutes_ > kMaxMinutes) return;
    if (ctx_.myGlobalVariables.adjustTime) ctx_.myGlobalVariables.adjustTime(kMinutesPerTap);
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnScene);
}

void InvestigateScene::onExitSign() {
    if (leaving_) return;
    leaving_ = true;
    manager_.exitManager();
    screen_.after(kLeaveMs, [this] {
        // Clears whatever transitions are still running after the wait, so none carries over into
        // the router.
        ctx_.engine.transitions().cancelAll();
        goToRouter();
    });
}

void InvestigateScene::directExit() {
    if (leaving_) return;
    leaving_ = true;
    // Unlike the exit sign, which lets running transitions play on through the wait, this stops
    // them at once, before the manager's own exit begins.
    ctx_.engine.transitions().cancelAll();
    manager_.exitManager();
    screen_.after(kLeaveMs, [this] {
        ctx_.engine.transitions().cancelAll();
        goToRouter();
    });
}

void InvestigateScene::playVideo(const std::string& path) {
    if (leaving_) return;
    leaving_ = true;
    manager_.exitManager();
    videoPlaying_ = true;
    ctx_.engine.video().play(path, screen_.alive([this](const engine::VideoEvent& ev) { onVideoEvent(ev); }));
}

void InvestigateScene::onVideoEvent(const engine::VideoEvent& event) {
    // Once an ending event has cleared the flag, further reports are ignored. An error leaves it
    // set, so a later event can still take the scene out.
    if (!videoPlaying_) return;
    if (event.phase == engine::VideoEvent::Phase::Error) {
        ctx_.engine.alerts().show("Error!", event.message, {"OK"});
        return;
    }
    videoPlaying_ = false;
    ctx_.passedData.currentScene = "failedInvestigate";
    ctx_.engine.transitions().cancelAll();
    goToRouter();
}

void InvestigateScene::goToRouter() {
    // Guards the scene change itself, so the router is entered once even if two paths get here.
    if (left_) return;
    left_ = true;
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

} // namespace tamsel
