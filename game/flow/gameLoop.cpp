// The router: checkpoint on entry, then the story rules, the overrides and the dispatch on nextSceneType.
#include "game/flow/gameLoop.h"

#include <array>
#include <string_view>

#include "game/state/GameContext.h"
#include "game/flow/startMenu.h"
#include "game/flow/storyRules.h"
#include "game/save/fileSave.h"
#include "game/state/storyFlags.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

constexpr int kRouteDelayMs = 100;

bool flag(GameContext& ctx, const char* name) { return routerFlag(ctx, name); }

// Starts a chapter chosen by the dispatch itself (bed time, end of the day, the restart of the case).
std::string playChapter(GameContext& ctx, const char* chapter, int step) {
    PassedData& d = ctx.passedData;
    // The chapter and step go into the record first because startChapter is handed only the
    // context. The type is rewritten too, so a record that came in as kStopWorking leaves as a
    // conversation.
    d.nextSceneType = names::next::kConversation;
    d.nextScene = chapter;
    d.nextSceneId = step;
    startChapter(ctx);
    return names::kConversationScene;
}

// Each return to the case: asked questions drop their selection, places closed for a visit open again.
void dailyHousekeeping(GameContext& ctx) {
    FileSave& save = *ctx.fileSave;
    save.clearInterviewSelectionsComplete();
    for (const char* lock : {flags::kMooresApartmentLocked, "HollyHouseLocked", "Williams(CityJail)Locked"})
        save.removeData(lock);
    // Written only while the flag is still missing, so later returns to the case don't save it
    // again.
    if (flag(ctx, "MooreHollyVisitComplete") && !flag(ctx, flags::kHollyActive))
        save.saveData(std::string(flags::kHollyActive));
}

// The bed time check runs before mustSleep is read, so a day that has just run out leads to a
// sleep chapter instead of the case view. Which of the two chapters plays depends on the
// LOC:TamselHome flag.
std::string resumeCase(GameContext& ctx) {
    dailyHousekeeping(ctx);
    ctx.myGlobalVariables.checkIfBedTime();
    PassedData& d = ctx.passedData;
    if (d.mustSleep == true)
        return playChapter(ctx, flag(ctx, "LOC:TamselHome") ? "SleepTamselHome" : "SleepTamselOffice", 1);
    d.currentScene = names::kPDACaseView;
    return names::kPDACaseView;
}

std::string conversation(GameContext& ctx) {
    PassedData& d = ctx.passedData;
    if (!d.nextScene || d.nextScene->empty()) {
        // Every chapter without a rule of its own must end by returning to the case; do that for it, pending
        // calls included, as its "ResumeCase" exit would have.
        ctx.engine.console().print("gameLoop: a conversation was chosen without a chapter after \"" +
                                   d.currentScene.value_or("") + "\"; back to the case");
        d.nextSceneType = names::next::kResumeCase;
        // Only a zero result goes back to the case. On any other, control falls through and
        // startChapter works from the record as the overrides left it.
        if (applyOverrides(ctx) == 0) return resumeCase(ctx);
    }
    startChapter(ctx);
    return names::kConversationScene;
}

std::string evidenceReview(GameContext& ctx) {
    PassedData& d = ctx.passedData;
    // An evidence id already in the record is kept; 1 is only the fallback. currentScene names the
    // case view, not the review screen being opened.
    if (!d.evidenceId) d.evidenceId = 1;
    d.currentScene = names::kPDACaseView;
    return names::kEvidenceCaseReview;
}

std::string investigate(GameContext& ctx) {
    // All places share one scene, so the place itself is passed on in currentScene, taken from
    // nextScene.
    ctx.passedData.currentScene = ctx.passedData.nextScene;
    return names::kInvestigateScene;
}

std::string warehouseMap(GameContext& ctx) {
    ctx.passedData.currentScene = names::next::kWarehouseMap;
    // This route always shows map 3, whereas showMap leaves mapId as the record has it.
    ctx.passedData.mapId = 3;
    return names::kDisplayMap;
}

std::string showMap(GameContext& ctx) {
    ctx.passedData.currentScene = names::next::kShowMap;
    return names::kDisplayMap;
}

std::string stopWorking(GameContext& ctx) {
    // Tested before the end of the day, so with either flag set the call plays even when mustSleep
    // is true. Otherwise endOfDayA starts at step 10 if mustSleep is true and at step 1 if not.
    if (flag(ctx, flags::kHollyEricEvansComplete) || flag(ctx, flags::kMooreQuestionSupplierComplete))
        return playChapter(ctx, "KylerGotoHollyCall", 1);
    return playChapter(ctx, "endOfDayA", ctx.passedData.mustSleep == true ? 10 : 1);
}

std::string driveScreen(GameContext&) { return names::kDrivingDay; }
std::string endGame(GameContext&) { return names::kStartMenu; }

std::string restartMooreCase(GameContext& ctx) {
    // Erase first, then save the started flag, so that the erase can't take the new flag with it.
    ctx.fileSave->eraseData();
    ctx.fileSave->saveData(std::string(flags::kGameStarted));
    const std::string scene = playChapter(ctx, "NewCaseCoffeeShop", 1);
    playMusicTrack(ctx, music::P2);
    return scene;
}

using Dispatch = std::string (*)(GameContext&);
// The size is written out, so a new row needs it raised. A size larger than the rows would leave
// entries with an empty key and a null action, which an empty nextSceneType would match and call.
const std::array<std::pair<std::string_view, Dispatch>, 10> kDispatch = {{
    {names::next::kConversation, conversation},
    {names::next::kEvidenceCaseReview, evidenceReview},
    {names::next::kResumeCase, resumeCase},
    {names::next::kInvestigate, investigate},
    {names::next::kWarehouseMap, warehouseMap},
    {names::next::kShowMap, showMap},
    {names::next::kStopWorking, stopWorking},
    {names::next::kDriveScreen, driveScreen},
    {names::next::kEndGame, endGame},
    {names::next::kRestartMooreCase, restartMooreCase},
}};

} // namespace

std::string dispatch(GameContext& ctx) {
    // A reference into the record, which the actions may rewrite. That is harmless because the
    // loop returns as soon as one action has run. An unset or unknown type ends at the start menu.
    const auto& type = ctx.passedData.nextSceneType;
    if (type)
        for (const auto& [value, action] : kDispatch)
            if (value == *type) return action(ctx);
    return names::kStartMenu;
}

std::string route(GameContext& ctx) {
    // The checkpoint comes before any rule, so a Resume replays the rule of the scene that just finished.
    ctx.fileSave->checkpoint(ctx.passedData.toJson());
    ++ctx.routerRuns;
    ctx.lastStoryRule = applyStoryRules(ctx);
    ctx.lastOverride = applyOverrides(ctx);
    // Noted before dispatch, since an action can change the type: stopWorking, for one, turns it
    // into kConversation.
    ctx.lastDispatch = ctx.passedData.nextSceneType.value_or("");
    const std::string next = dispatch(ctx);
    ctx.engine.scenes().gotoScene(next);
    return next;
}

void GameLoop::create() {
    auto cover = ctx_.engine.graphics().newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
    cover->fill = {0, 0, 0, 255};
    view().insert(cover);
}

void GameLoop::enter() {
    routeTimer_ = ctx_.engine.timers().performWithDelay(kRouteDelayMs, [this] {
        // The timer has fired, so its id is cleared before route changes scene and exit finds
        // nothing to cancel.
        routeTimer_ = 0;
        route(ctx_);
    });
}

void GameLoop::exit() {
    // The callback uses this scene, so a pending one must not outlive the visit.
    if (routeTimer_) ctx_.engine.timers().cancel(routeTimer_);
    routeTimer_ = 0;
}

void registerRouterScenes(GameContext& ctx) {
    auto& scenes = ctx.engine.scenes();
    scenes.registerScene(names::kGameLoop, [&ctx] { return std::make_unique<GameLoop>(ctx); });
    scenes.registerScene(names::kStartMenu, [&ctx] { return std::make_unique<StartMenu>(ctx); });
}

} // namespace tamsel
