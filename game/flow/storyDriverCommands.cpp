#include "game/flow/storyDriverCommands.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/driver/ScriptDriver.h"
#include "game/state/GameContext.h"
#include "game/state/recordRules.h"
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

std::string startChapterAt(GameContext& ctx, const std::string& chapter, const std::string& stepText) {
    if (!plainName(chapter)) return "\"" + chapter + "\" is not a chapter name";
    const std::string file = "ConversationData/" + chapter + ".json";
    if (!ctx.engine.resources().exists(file)) return "there is no chapter file " + file;
    int step = 0;
    if (!wholeStep(stepText, step)) return "the step \"" + stepText + "\" is not a scene id of 1 or more";
    PassedData& d = ctx.passedData;
    d.nextSceneType = names::next::kConversation;
    d.nextScene = chapter;
    d.nextSceneId = step;
    startChapterRecord(d); // the router's own rule: currentScene and the three conversation fields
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

namespace {

using Args = std::vector<std::string>;

// One story command, serving the script ("chapter NAME STEP"), the command line ("--chapter NAME STEP")
// and --help. `values` are the option's words as --help shows them: "|" between alternatives, "=" joining
// two operands in one word. A script line gives the operands as words of their own, and `restJoined` lets
// the last one take the rest of the line (a JSON text may hold spaces).
struct StoryCommandDef {
    const char* name;
    const char* values;
    const char* help;
    bool restJoined;
    std::string (*apply)(GameContext& context, const Args& operands);
};

const StoryCommandDef kStoryCommands[] = {
    {"chapter", "NAME STEP", "play one chapter from a step over the current flags (for writers)", false,
     [](GameContext& c, const Args& a) { return startChapterAt(c, a[0], a[1]); }},
    {"flag", "+NAME|-NAME", "set or clear a flag", false,
     [](GameContext& c, const Args& a) { return changeFlag(c, a[0]); }},
    {"scene", "NAME", "go to a registered scene with the current record (for testers)", false,
     [](GameContext& c, const Args& a) { return gotoSceneNamed(c, a[0]); }},
    {"set", "FIELD=JSON", "set one passed-data field, e.g. --set mapId=3", true,
     [](GameContext& c, const Args& a) { return setPassedField(c, a[0], a[1]); }},
};

Args wordsOf(const std::string& text, char between) {
    Args out;
    size_t from = 0;
    for (size_t at; (at = text.find(between, from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

std::string replaced(std::string text, char from, const std::string& to) {
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, 1, to);
    return text;
}

// "expected chapter NAME STEP", "expected flag +NAME or flag -NAME", "expected set FIELD JSON".
std::string scriptUsage(const StoryCommandDef& def) {
    std::string usage;
    for (const auto& alternative : wordsOf(def.values, '|'))
        usage += (usage.empty() ? "" : " or ") + std::string(def.name) + " " + replaced(alternative, '=', " ");
    return "expected " + usage;
}

size_t operandCount(const StoryCommandDef& def) {
    return wordsOf(replaced(wordsOf(def.values, '|')[0], '=', " "), ' ').size();
}

std::string runScriptCommand(GameContext& ctx, const StoryCommandDef& def, Args words) {
    const size_t n = operandCount(def);
    if (words.size() < n || (words.size() > n && !def.restJoined)) return scriptUsage(def);
    for (size_t i = n; i < words.size(); ++i) words[n - 1] += " " + words[i];
    words.resize(n);
    return def.apply(ctx, words);
}

// The option's words made into the operands: a word of the values with "=" in it must have one too and is
// split at the first.
std::optional<Args> optionOperands(const StoryCommandDef& def, const Args& given) {
    const Args wanted = wordsOf(def.values, ' ');
    if (given.size() != wanted.size()) return std::nullopt;
    Args operands;
    for (size_t i = 0; i < given.size(); ++i) {
        if (wanted[i].find('=') == std::string::npos) {
            operands.push_back(given[i]);
            continue;
        }
        const auto eq = given[i].find('=');
        if (eq == std::string::npos) return std::nullopt;
        operands.push_back(given[i].substr(0, eq));
        operands.push_back(given[i].substr(eq + 1));
    }
    return operands;
}

const StoryCommandDef* optionNamed(const std::string& option) {
    for (const auto& def : kStoryCommands)
        if (option == "--" + std::string(def.name)) return &def;
    return nullptr;
}

// Applies one launch option from `args[i]`, taking its values (fewer than it needs only at the end); a bad
// one prints one console line. Returns the index of its last word.
size_t applyOption(GameContext& ctx, const StoryCommandDef& def, const Args& args, size_t i) {
    const std::string option = args[i];
    const size_t count = wordsOf(def.values, ' ').size();
    const Args given(args.begin() + long(i) + 1, args.begin() + long(std::min(args.size(), i + 1 + count)));
    const auto operands = optionOperands(def, given);
    auto& console = ctx.engine.console();
    if (!operands) {
        console.print(option + " needs " + replaced(def.values, '|', " or ") + "; ignored");
    } else if (auto e = def.apply(ctx, *operands); !e.empty()) {
        std::string shown = option;
        for (const auto& g : given) shown += " " + g;
        console.print(shown + ": " + e + "; ignored");
    }
    return i + given.size();
}

} // namespace

void installStoryDriverCommands(GameContext& ctx, engine::ScriptDriver& driver) {
    for (const auto& def : kStoryCommands)
        driver.addCommand(def.name, [&ctx, &def](const Args& words) { return runScriptCommand(ctx, def, words); });
}

const std::vector<engine::OptionDef>& storyLaunchOptions() {
    static const std::vector<engine::OptionDef> options = [] {
        std::vector<engine::OptionDef> out;
        for (const auto& def : kStoryCommands) out.push_back({"--" + std::string(def.name), def.values, def.help});
        return out;
    }();
    return options;
}

std::vector<std::string> applyStoryLaunchOptions(GameContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> unknown;
    for (size_t i = 0; i < args.size(); ++i) {
        if (const StoryCommandDef* def = optionNamed(args[i])) i = applyOption(ctx, *def, args, i);
        else unknown.push_back(args[i]);
    }
    return unknown;
}

} // namespace tamsel
