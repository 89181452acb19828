#include "game/flow/main.h"

#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/travel/displayClock.h"
#include "game/state/storyFlags.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

constexpr const char* kThemeTrack = "Music/Vossan2_Theme.ogg";

void loadSoundEffects(GameContext& ctx) {
    auto& audio = ctx.engine.audio();
    auto& g = ctx.myGlobalVariables;
    g.beep5 = audio.loadSound("SFX/Arcade Beep 05.wav");
    g.beep3High = audio.loadSound("SFX/ArcadeBeep03.wav");
    g.beep4 = audio.loadSound("SFX/ArcadeBeep04.wav");
    g.click = audio.loadSound("SFX/simple_click.wav");
}

void startTheme(GameContext& ctx) {
    auto& g = ctx.myGlobalVariables;
    auto& audio = ctx.engine.audio();
    g.musicFileName = kThemeTrack;
    g.musicStream = audio.loadStream(kThemeTrack);
    g.musicHandle = audio.play(g.musicStream, engine::PlayOptions{-1, nullptr, engine::AudioGroup::Music});
}

// The settings before any sound: the theme starts at the player's music volume. A window the player
// resizes or sends to full screen is remembered for the next launch.
void applySettings(GameContext& ctx) {
    ctx.settings = Settings::load(ctx.engine.documents(), ctx.engine.console());
    ctx.settings.applyVolumes(ctx.engine.audio());
    ctx.engine.setWindowMode(ctx.settings.windowMode());
    ctx.windowListener = ctx.engine.addWindowListener([&ctx](const engine::WindowMode& mode) {
        ctx.settings.rememberWindow(mode);
        ctx.settings.save(ctx.engine.documents());
    });
}

// The second case's sheet when its flag is saved, and also when the record names that sheet: the router
// sets it on the case's first morning, before the warehouse brings the flag, and the evidence review reads
// the sheet the record names.
std::string evidenceSheetModule(GameContext& ctx, const std::optional<nlohmann::json>& record) {
    constexpr const char* kMoore = "evidenceUI.CaseBurningMacK";
    const bool recordNamesMoore = record && record->contains("evidenceSpriteData") && ctx.passedData.evidenceSpriteData &&
                                  *ctx.passedData.evidenceSpriteData == ctx.sheets->get(kMoore).imageFile();
    return recordNamesMoore || ctx.fileSave->checkVariable(std::string(flags::kMooreActive)) ? kMoore : "evidenceUI.CaseKyler";
}

void restoreSavedGame(GameContext& ctx) {
    auto& save = *ctx.fileSave;
    auto& d = ctx.passedData;
    const auto record = save.restorePassedData();
    if (record) {
        d.assignFrom(*record, &ctx.engine.console());
        save.savePassedData(d.toJson());
    } else {
        d.day = 1;
        d.time24Hour = 8;
        d.minutes = 0;
    }
    save.loadData();
    save.loadPermData();
    save.loadSearchData();
    ctx.myGlobalVariables.evidencesheetData = &ctx.sheets->get(evidenceSheetModule(ctx, record));
}

} // namespace

// The service's banner keeps to the top band between the pause icon (x up to 42) and x 800, left of the
// clock and above the checklist's highest heading (y 50) and the paused caption (from y 66), so it covers none.
constexpr engine::BannerPlace kAchievementBanner{.left = 50, .top = 4, .width = 750};

void setUpGameService(GameContext& ctx) {
    auto& service = ctx.engine.gameService();
    auto keepAlias = [&ctx](const std::string& alias) { ctx.myGlobalVariables.localPlayerAlias = alias; };
    if (ctx.engine.systemInfo().platformName == "Android") {
        service.init("google", [&service, keepAlias](bool) {
            service.login([&service, keepAlias](bool) { service.loadLocalPlayer(keepAlias); });
        });
    } else {
        service.init("gamecenter", [&service, keepAlias](bool) { service.loadLocalPlayer(keepAlias); });
    }
}

void onSystemEvent(GameContext& ctx, engine::SystemEventType type) {
    ctx.engine.console().print(std::string("systemEvent ") + engine::systemEventName(type));
    if (type == engine::SystemEventType::ApplicationStart) setUpGameService(ctx);
}

// In this order. The shared records and the save store are built with the context; the engine seeds its
// random numbers when it is made (from the time unless a seed is given), so a scripted run stays repeatable.
void startUp(GameContext& ctx) {
    auto& g = ctx.myGlobalVariables;
    applySettings(ctx);
    ctx.engine.gameService().placeBanner(kAchievementBanner);
    loadSoundEffects(ctx);
    g.systemEventListener = ctx.engine.addSystemListener([&ctx](engine::SystemEventType t) { onSystemEvent(ctx, t); });
    startTheme(ctx);
    ctx.passedData.evidenceSpriteData = "evidenceUI/CaseBurningMacK.png";
    restoreSavedGame(ctx);
    ctx.displayClock->startUp();
    ctx.engine.scenes().gotoScene(names::kStartMenu);
}

} // namespace tamsel
