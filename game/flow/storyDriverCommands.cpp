/*
 * Lets a writer or tester steer the game from text, as driver commands or as launch options. Both
 * forms end in the same four functions, which change the shared GameContext and answer with an
 * empty string on success or a message saying what was wrong. The driver gets that message as the
 * command's result, while the launch options print it to the console and go on. Order matters:
 * starting a chapter or going to a scene processes the scene change before returning, so the flags
 * and fields it should find have to be set first.
 */
#include "game/flow/storyDriverCommands.h"

#include <algorithm>
#include <cctype>

#include "engine/driver/ScriptDriver.h"
#include "game/state/GameContext.h"
#include "game/flow/storyRules.h"
#include "game/save/fileSave.h"
#include "game/state/storyNames.h"
#include "engine/io/Json.h"

namespace tamsel {

namespace {

// A chapter name becomes part of a resource path, so only letters, digits and "_" are taken.
bool plainName(const std::string& name) {
    // The lambda takes an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char may hold for a non-ASCII byte.
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Six digits at most, so std::stoi cannot overflow: the largest value is 999999. Signs and spaces
// fail the digit test; "007" gives 7, and "0" is parsed but refused by the last line.
bool wholeStep(const std::string& text, int& step) {
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) return false;
    step = std::stoi(text);
    return step >= 1;
}

} // namespace

// All three checks come before the first write, so a refused chapter leaves the record and the
// current scene as they were. The name is checked before it goes into the path, which keeps
// slashes and dots out of it.
std::string startChapterAt(GameContext& ctx, const std::string& chapter, const std::string& stepText) {
    if (!plainName(chapter)) return "\"" + chapter + "\" is not a chapter name";
    const std::string file = "ConversationData/" + chapter + ".json";
    if (!ctx.engine.resources().exists(file)) return "there is no chapter file " + file;
    int step = 0;
    if (!wholeStep(stepText, step)) return "the step \"" + stepText + "\" is not a scene id of 1 or more";
    PassedData& d = ctx.passedData;
    // startChapter reads nextScene and nextSceneId and then resets them, so they are filled before
    // the call.
    d.nextSceneType = names::next::kConversation;
    d.nextScene = chapter;
    d.nextSceneId = step;
    startChapter(ctx); // the router's own way: currentScene and the three conversation fields
    ctx.engine.scenes().gotoScene(names::kConversationScene);
    ctx.engine.scenes().processPending();
    return "";
}

// Only the sign and the length are checked; whatever follows the sign is the flag's name, so "+-X"
// saves a flag called "-X".
std::string changeFlag(GameContext& ctx, const std::string& change) {
    if (change.size() < 2 || (change[0] != '+' && change[0] != '-')) return "expected +NAME or -NAME";
    const std::string name = change.substr(1);
    if (change[0] == '+') ctx.fileSave->saveData(name);
    else ctx.fileSave->removeData(name);
    return "";
}

std::string gotoSceneNamed(GameContext& ctx, const std::string& scene) {
    auto& scenes = ctx.engine.scenes();
    if (!scenes.hasScene(scene)) return "there is no scene \"" + scene + "\"";
    scenes.gotoScene(scene);
    scenes.processPending();
    return "";
}

std::string setPassedField(GameContext& ctx, const std::string& field, const std::string& jsonText) {
    // No field nests beyond a list of records, so a low cap refuses a hostile line early.
    const engine::JsonRead read = engine::readJson(jsonText, 8);
    if (read.tooDeep()) return "the value nests too deep";
    if (!read.ok()) return "\"" + jsonText + "\" is not JSON";
    return ctx.passedData.setField(field, read.value);
}

// The lambdas keep a reference to the context, so it must outlive the driver's use of them.
void installStoryDriverCommands(GameContext& ctx, engine::ScriptDriver& driver) {
    driver.addCommand("chapter", [&ctx](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 2) return "expected chapter NAME STEP";
        return startChapterAt(ctx, a[0], a[1]);
    });
    driver.addCommand("flag", [&ctx](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expected flag +NAME or flag -NAME";
        return changeFlag(ctx, a[0]);
    });
    driver.addCommand("scene", [&ctx](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expected scene NAME";
        return gotoSceneNamed(ctx, a[0]);
    });
    driver.addCommand("set", [&ctx](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 2) return "expected set FIELD JSON";
        std::string text = a[1];
        // The words f, [1, and 2] give the field f and the text "[1, 2]".
        for (size_t i = 2; i < a.size(); ++i) text += " " + a[i]; // a JSON text may hold spaces
        return setPassedField(ctx, a[0], text);
    });
}

const std::vector<engine::OptionDef>& storyLaunchOptions() {
    static const std::vector<engine::OptionDef> options = {
        {"--chapter", "NAME STEP", "play one chapter from a step over the current flags (for writers)"},
        {"--flag", "+NAME|-NAME", "set or clear a flag"},
        {"--scene", "NAME", "go to a registered scene with the current record (for testers)"},
        {"--set", "FIELD=JSON", "set one passed-data field, e.g. --set mapId=3"},
    };
    return options;
}

std::vector<std::string> applyStoryLaunchOptions(GameContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> unknown;
    auto& console = ctx.engine.console();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--flag") {
            if (i + 1 >= args.size()) {
                console.print("--flag needs +NAME or -NAME; ignored");
                continue;
            }
            const std::string& change = args[++i];
            if (auto e = changeFlag(ctx, change); !e.empty()) console.print("--flag " + change + ": " + e + "; ignored");
        } else if (a == "--chapter") {
            if (i + 2 >= args.size()) {
                console.print("--chapter needs NAME STEP; ignored");
                // Ends the loop, so that a lone NAME after the option is not returned as an
                // unknown option.
                i = args.size();
                continue;
            }
            const std::string& name = args[i + 1];
            const std::string& step = args[i + 2];
            i += 2;
            if (auto e = startChapterAt(ctx, name, step); !e.empty())
                console.print("--chapter " + name + " " + step + ": " + e + "; ignored");
        } else if (a == "--scene") {
            if (i + 1 >= args.size()) {
                console.print("--scene needs NAME; ignored");
                continue;
            }
            const std::string& scene = args[++i];
            if (auto e = gotoSceneNamed(ctx, scene); !e.empty()) console.print("--scene " + scene + ": " + e + "; ignored");
        } else if (a == "--set") {
            const std::string assignment = i + 1 < args.size() ? args[++i] : "";
            const auto eq = assignment.find('=');
            if (eq == std::string::npos) {
                console.print("--set needs FIELD=JSON; ignored");
                continue;
            }
            // Only the first "=" splits, so the JSON text may hold others.
            if (auto e = setPassedField(ctx, assignment.substr(0, eq), assignment.substr(eq + 1)); !e.empty())
                console.print("--set " + assignment + ": " + e + "; ignored");
        } else {
            unknown.push_back(a);
        }
    }
    return unknown;
}

} // namespace tamsel
