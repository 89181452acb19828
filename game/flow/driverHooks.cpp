/*
 * Opens the game to the script driver: state dumps gain a snapshot of the live context, the story
 * commands are installed, and launch options are passed to the story's own handler. The snapshot
 * is taken anew at each dump.
 */
#include "game/flow/driverHooks.h"

#include "engine/driver/ScriptDriver.h"
#include "game/state/GameContext.h"
#include "game/flow/storyDriverCommands.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/travel/displayClock.h"

namespace tamsel {

void dumpGameState(GameContext& ctx, nlohmann::json& dump) {
    dump["passedData"] = ctx.passedData.toJson();
    dump["flags"] = ctx.fileSave->flags();
    dump["searchFlags"] = ctx.fileSave->searchFlags();
    dump["permFlags"] = ctx.fileSave->permFlags();
    dump["clock"] = {{"text", ctx.displayClock->shownText()}, {"shown", ctx.displayClock->isShown()}};
    dump["music"] = ctx.myGlobalVariables.musicFileName;
    dump["storyRule"] = ctx.lastStoryRule;
    dump["settings"] = ctx.settings.toJson();
    const auto* sheet = ctx.myGlobalVariables.evidencesheetData;
    // Without an evidence sheet the key is still written, as null, so a reader of the dump always
    // finds it.
    dump["evidencesheetData"] = sheet ? nlohmann::json(sheet->module()) : nlohmann::json();
    // Made an array from the start, so that no requests give an empty list instead of null.
    auto requests = nlohmann::json::array();
    for (const auto& r : ctx.engine.gameService().requests()) {
        requests.push_back({{"identifier", r.identifier}, {"percentComplete", r.percentComplete}});
    }
    dump["gameService"] = {{"calls", ctx.engine.gameService().calls()}, {"achievements", requests}};
}

void installDriverHooks(GameContext& ctx, engine::ScriptDriver& driver) {
    // The context is captured by reference and must outlive every dump the driver makes.
    driver.addDumpExtension([&ctx](nlohmann::json& dump) { dumpGameState(ctx, dump); });
    installStoryDriverCommands(ctx, driver);
}

void applyLaunchOptions(GameContext& ctx, const std::vector<std::string>& args) {
    // Whatever the story handler returns is reported as unknown, and start-up carries on.
    for (const auto& arg : applyStoryLaunchOptions(ctx, args)) ctx.engine.console().print("unknown option " + arg + "; ignored");
}

} // namespace tamsel
