/*
 * Maps what the story router can do by running the game's own rules in a headless engine, from
 * many starting points and with growing sets of saved flags. The entries come from the story rules
 * themselves, and each is tried at a day and a night hour. A single Probe serves all runs and
 * resets the save lists and passed data before each. Which flags a run tested decides which flag
 * sets are tried next, and runs that end alike are merged into one outcome.
 */
#include "tools/storylint/RouterProbe.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "game/state/GameContext.h"
#include "game/flow/gameLoop.h"
#include "game/flow/main.h"
#include "game/state/recordRules.h"
#include "game/flow/storyRules.h"
#include "game/save/achievements.h"
#include "game/save/fileSave.h"
#include "game/state/storyNames.h"

namespace storytools {

namespace names = tamsel::names;

namespace fs = std::filesystem;

// Names the node an outcome starts from. Investigations carry their case, so "failedInvestigate"
// with "KylerCase" becomes "failed:KylerCase"; any other scene keeps its own name.
std::string finishedNode(const std::string& scene, const std::string& investigate) {
    if (scene == names::kInvestigateScene || scene == "InvestMooreWarehouse") return "investigate:" + investigate;
    if (scene == "failedInvestigate") return "failed:" + investigate;
    return scene;
}

namespace {

// One starting point for the router: the state a finished scene or a decision screen leaves
// behind, without flags or hour, which the search varies.
struct Entry {
    std::string scene;
    std::string investigate;
    std::string nextSceneType; // "" leaves it as a chapter's end leaves it ("Conversation")
    bool wallyPassed = false;
};

std::vector<Entry> entries() {
    std::set<std::tuple<std::string, std::string, std::string, bool>> seen;
    std::vector<Entry> out;
    auto add = [&](Entry e) {
        // Several rules can name the same scene, so the set lets each combination in once while
        // `out` keeps the order of first appearance.
        if (seen.insert({e.scene, e.investigate, e.nextSceneType, e.wallyPassed}).second) out.push_back(e);
    };
    for (const auto& rule : tamsel::storyRules()) {
        std::vector<std::string> scenes(rule.scenes.begin(), rule.scenes.end());
        if (scenes.empty()) scenes.push_back(names::kInvestigateScene); // "any scene" with an investigation
        std::vector<std::string> keys;
        if (rule.investigate) keys = {rule.investigate};
        else keys = {"", "KylerCase"}; // the sleep rule tells the two cases apart by it
        // Crosses scenes with cases; the variant with wallyPassed set is added for
        // "failedInvestigate" alone. A rule with one ordinary scene and no case of its own thus
        // offers two entries, and one with "failedInvestigate" four.
        for (const auto& s : scenes)
            for (const auto& k : keys)
                for (bool wally : {false, true})
                    if (!wally || s == "failedInvestigate") add({s, k, "", wally});
    }
    // Screens that hand the router a decision rather than a finished chapter.
    for (const char* type : {names::next::kStopWorking, names::next::kResumeCase})
        for (const char* k : {"", "KylerCase"}) add({"", k, type, false});
    return out;
}

class Probe {
public:
    explicit Probe(const fs::path& resourceDir) {
        std::string pattern = (fs::temp_directory_path() / "storylint-probe-XXXXXX").string();
        // mkdtemp writes the final name into the pattern's own buffer. If it fails, documents_
        // stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) documents_ = pattern;
        engine::EngineOptions o;
        o.resourceDir = resourceDir.string();
        o.documentsDir = documents_.string();
        o.seed = 1;
        o.headless = true;
        engine_ = engine::makeEngine(o);
        engine_->console().setEcho(false);
        engine_->documents().setWritesFail(true); // the probe never leaves a file behind
        ctx_ = std::make_unique<tamsel::GameContext>(*engine_);
        tamsel::startUp(*ctx_);
        ctx_->achievements.reset(); // tens of thousands of saved flags would pile up unlock requests
    }
    // The context was built on the engine, so it goes first, and the folder is removed once both
    // are gone. The error_code form keeps a failed removal from throwing out of a destructor.
    ~Probe() {
        ctx_.reset();
        engine_.reset();
        std::error_code ec;
        if (!documents_.empty()) fs::remove_all(documents_, ec);
    }

    // One run of the router; `tested` receives the flags it tested.
    RouterOutcome run(const Entry& e, const std::set<std::string>& flags, int hour, std::set<std::string>& tested) {
        auto& save = *ctx_->fileSave;
        save.loadData(); // nothing was ever written: every list starts empty
        save.loadPermData();
        save.loadSearchData();
        // Has to follow the loads, which empty the lists; the other way round the flags would be
        // lost.
        for (const auto& f : flags) save.saveData(f);
        auto& d = ctx_->passedData;
        d = tamsel::PassedData{};
        d.currentScene = e.scene;
        d.currentInvestigate = e.investigate;
        d.nextSceneType = e.nextSceneType.empty() ? names::next::kConversation : e.nextSceneType;
        d.nextSceneId = 1;
        d.day = 2;
        d.time24Hour = hour;
        d.minutes = 0;
        d.WallyPassed = e.wallyPassed;
        tamsel::checkIfBedTime(d);
        // Cleared after the set-up above, so that `tested` holds only flags asked for from here
        // on.
        ctx_->routerFlagsTested.clear();

        RouterOutcome o;
        o.from = e.scene.empty() ? e.nextSceneType : finishedNode(e.scene, e.investigate);
        // Rules, overrides and dispatch run in this order on the same passed data, and the clock
        // and next scene type are noted in between, before the overrides can alter them. A clock
        // left unset is recorded as -1.
        o.rule = tamsel::applyStoryRules(*ctx_);
        o.startHours = {hour};
        o.clockHours = {d.time24Hour.value_or(-1)};
        o.afterRules = d.nextSceneType.value_or("");
        o.override = tamsel::applyOverrides(*ctx_);
        o.scene = tamsel::dispatch(*ctx_);
        if (o.scene == names::kConversationScene) {
            o.chapter = d.currentScene.value_or("");
            o.step = d.ConversationSceneId.value_or(0);
        }
        if (o.scene == names::kInvestigateScene) o.investigate = d.currentInvestigate.value_or("");
        if (o.scene == names::kDrivingDay) o.drive = d.currentScene.value_or("");
        o.flags.assign(flags.begin(), flags.end());
        o.night = hour >= 21;
        tested = ctx_->routerFlagsTested;
        engine_->console().clear();
        engine_->scenes().processPending();
        return o;
    }

private:
    fs::path documents_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<tamsel::GameContext> ctx_;
};

} // namespace

RouterMap probeRouter(const fs::path& resourceDir) {
    Probe probe(resourceDir);
    using Key = std::tuple<std::string, std::string, std::string, int, std::string, int, std::string, std::string, std::string>;
    // Leads from what an outcome amounts to, to its index in `out`. Hours, flags and night are
    // left out of the key, so runs that differ only in those fall together.
    std::map<Key, size_t> index;
    RouterMap map;
    auto& out = map.outcomes;
    for (const auto& e : entries()) {
        // One hour on each side of the 21:00 limit that run() uses for `night`.
        for (int hour : {10, 22}) {
            // Breadth first, so an outcome is first seen with the fewest flags that lead to it.
            std::deque<std::set<std::string>> pending{{}};
            std::set<std::set<std::string>> tried;
            while (!pending.empty()) {
                const std::set<std::string> flags = std::move(pending.front());
                pending.pop_front();
                // The same set can be reached in different orders, {A} plus B and {B} plus A, and
                // is run once.
                if (!tried.insert(flags).second) continue;
                std::set<std::string> tested;
                RouterOutcome o = probe.run(e, flags, hour, tested);
                // Only flags the run asked about are added, one at a time, since the others had no
                // part in its result. If the empty set tests A, then {A} is queued; if that run
                // tests B, {A, B} follows. The search ends when no run tests a flag that leads to
                // a new set.
                for (const auto& f : tested) {
                    map.flagsTested.insert(f);
                    if (flags.count(f)) continue;
                    auto more = flags;
                    more.insert(f);
                    pending.push_back(std::move(more));
                }
                Key key{o.from, o.rule, o.afterRules, o.override, o.scene, o.step, o.chapter, o.investigate, o.drive};
                // The index offered is the place the push_back below will fill; for a known key,
                // emplace leaves the stored one as it was.
                auto [it, fresh] = index.emplace(key, out.size());
                if (fresh) {
                    out.push_back(std::move(o));
                    continue;
                }
                auto& seen = out[it->second];
                // The hours are joined in both objects first, so none are lost whichever of the
                // two is kept.
                o.startHours.insert(seen.startHours.begin(), seen.startHours.end());
                o.clockHours.insert(seen.clockHours.begin(), seen.clockHours.end());
                seen.startHours = o.startHours;
                seen.clockHours = o.clockHours;
                // A daytime run replaces one first seen at night, taking its own flags along. This
                // can happen when an earlier entry reached the outcome only at 22 and a later one
                // reaches it at 10.
                if (!o.night && seen.night) seen = std::move(o);
            }
        }
    }
    return map;
}

} // namespace storytools
