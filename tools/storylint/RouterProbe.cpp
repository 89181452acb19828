#include "tools/storylint/RouterProbe.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "game/state/GameContext.h"
#include "game/flow/gameLoop.h"
#include "game/flow/main.h"
#include "game/flow/storyRules.h"
#include "game/save/achievements.h"
#include "game/save/fileSave.h"
#include "game/state/storyNames.h"

namespace storytools {

namespace names = tamsel::names;

namespace fs = std::filesystem;

const std::vector<std::string>& routerFlags() {
    static const std::vector<std::string> flags = {
        "HAClinicActive", "HeadShotFail", "HollyActive", "HollyEricEvansComplete", "HollyGoodFriend",
        "HollyGoodFriendRepeat", "HollyLives", "KylerCMError", "KylerRompScold", "LOC:TamselHome", "MWInvest1",
        "MooreActive", "MooreGoodFriends", "MooreGoodFriendsRepeat", "MooreHollyVisitComplete",
        "MooreQuestionInsuranceComplete", "MooreQuestionSupplierComplete", "MooreRapportBikeComplete",
        "NoGoonShot", "TrainFailBook", "TrainInvest1", "TrainInvest2", "TrainInvest3", "TrainPassed",
        "TrainPerfectHits", "WilliamsFailed", "WilliamsFreeA", "WilliamsFreeAComplete",
    };
    return flags;
}

std::string finishedNode(const std::string& scene, const std::string& investigate) {
    if (scene == names::kInvestigateScene || scene == "InvestMooreWarehouse") return "investigate:" + investigate;
    if (scene == "failedInvestigate") return "failed:" + investigate;
    return scene;
}

namespace {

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
        if (seen.insert({e.scene, e.investigate, e.nextSceneType, e.wallyPassed}).second) out.push_back(e);
    };
    for (const auto& rule : tamsel::storyRules()) {
        std::vector<std::string> scenes(rule.scenes.begin(), rule.scenes.end());
        if (scenes.empty()) scenes.push_back(names::kInvestigateScene); // "any scene" with an investigation
        std::vector<std::string> keys;
        if (rule.investigate) keys = {rule.investigate};
        else keys = {"", "KylerCase"}; // the sleep rule tells the two cases apart by it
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

std::vector<std::vector<std::string>> flagSets() {
    const auto& f = routerFlags();
    std::vector<std::vector<std::string>> sets = {{}};
    for (size_t i = 0; i < f.size(); ++i) sets.push_back({f[i]});
    for (size_t i = 0; i < f.size(); ++i)
        for (size_t j = i + 1; j < f.size(); ++j) sets.push_back({f[i], f[j]});
    return sets;
}

class Probe {
public:
    explicit Probe(const fs::path& resourceDir) {
        std::string pattern = (fs::temp_directory_path() / "storylint-probe-XXXXXX").string();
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
    ~Probe() {
        ctx_.reset();
        engine_.reset();
        std::error_code ec;
        if (!documents_.empty()) fs::remove_all(documents_, ec);
    }

    RouterOutcome run(const Entry& e, const std::vector<std::string>& flags, int hour) {
        auto& save = *ctx_->fileSave;
        save.loadData(); // nothing was ever written: every list starts empty
        save.loadPermData();
        save.loadSearchData();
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

        RouterOutcome o;
        o.from = e.scene.empty() ? e.nextSceneType : finishedNode(e.scene, e.investigate);
        o.rule = tamsel::applyStoryRules(*ctx_);
        o.afterRules = d.nextSceneType.value_or("");
        o.override = tamsel::applyOverrides(*ctx_);
        o.scene = tamsel::dispatch(*ctx_);
        if (o.scene == names::kConversationScene) {
            o.chapter = d.currentScene.value_or("");
            o.step = d.ConversationSceneId.value_or(0);
        }
        if (o.scene == names::kInvestigateScene) o.investigate = d.currentInvestigate.value_or("");
        if (o.scene == names::kDrivingDay) o.drive = d.currentScene.value_or("");
        o.flags = flags;
        o.night = hour >= 21;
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

std::vector<RouterOutcome> probeRouter(const fs::path& resourceDir) {
    Probe probe(resourceDir);
    const auto sets = flagSets();
    std::map<std::tuple<std::string, std::string, std::string, int, std::string, int, std::string, std::string, std::string>, size_t> index;
    std::vector<RouterOutcome> out;
    for (const auto& e : entries()) {
        for (int hour : {10, 22}) {
            // At night only the bed-time dispatch differs, which single flags already tell apart.
            const size_t tried = hour == 10 ? sets.size() : 1 + routerFlags().size();
            for (size_t i = 0; i < tried; ++i) {
                const auto& flags = sets[i];
                RouterOutcome o = probe.run(e, flags, hour);
                auto key = std::make_tuple(o.from, o.rule, o.afterRules, o.override, o.scene, o.step, o.chapter,
                                           o.investigate, o.drive);
                auto [it, fresh] = index.emplace(key, out.size());
                if (fresh) out.push_back(std::move(o));
                else if (!o.night && out[it->second].night) out[it->second] = std::move(o);
            }
        }
    }
    return out;
}

} // namespace storytools
