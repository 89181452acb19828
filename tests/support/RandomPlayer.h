// A seeded random player over the real game: random touches on what is touchable, holds, taps anywhere,
// waits, suspends and resumes, and now and then a stop and a new start over the same saved game. After
// every step it checks what must always hold:
//  - no console line outside the known ones (bad data and faults print lines of their own);
//  - never stuck: something a player can see or the story records changes within a few virtual minutes;
//  - the clock never goes back, except when the router ran (story rules set the time);
//  - a new start finds the record of the last checkpoint, and Resume carries on from it.
// The same seed plays the same game: a failure names its seed and step, and replays exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/investigate/investigateManager.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

struct RandomPlayResult {
    std::string failure; // empty when every step kept every rule
    int steps = 0;
    int64_t virtualMs = 0;
    int restarts = 0;
    std::set<std::string> scenes;     // every scene seen
    std::set<std::string> storyRules; // every story rule the router applied
};

class RandomPlayer {
public:
    static constexpr int64_t kStuckMs = 4 * 60 * 1000;

    RandomPlayer(uint64_t seed, std::filesystem::path documents) : seed_(seed), rng_(seed), documents_(std::move(documents)) {
        std::filesystem::create_directories(documents_);
        start();
        // A random player seldom passes the training, so two seeds in three begin further on, through the
        // chapters the router continues from: the first case after a passed training, or the second case.
        static const char* const kStarts[] = {"", "flag +TrainPassed\nchapter TrainingFinish 1\n",
                                              "chapter NewCaseCoffeeShop 1\n"};
        if (const std::string begin = kStarts[seed_ % 3]; !begin.empty()) {
            game_->advance(2500); // the menu slides in
            std::string out;
            if (game_->runScript(begin, &out) != 0) fail("cannot begin at: " + begin + out);
            lastClock_ = clockMinutes();
            signature_ = signature();
        }
    }

    RandomPlayResult play(int steps) {
        for (int i = 0; i < steps && result_.failure.empty(); ++i) {
            result_.steps = i + 1;
            step();
            check();
        }
        return result_;
    }

    // Without stops and new starts, one game runs the whole time (what a soak measures).
    void allowRestarts(bool allow) { restarts_ = allow; }

    // Plays until the virtual time has passed, calling `atHour` with the hour each time one ends.
    RandomPlayResult playFor(int64_t virtualMs, const std::function<void(int)>& atHour) {
        constexpr int64_t kHourMs = 60 * 60 * 1000;
        int hoursDone = 0;
        while (result_.virtualMs < virtualMs && result_.failure.empty()) {
            ++result_.steps;
            step();
            check();
            for (; (hoursDone + 1) * kHourMs <= result_.virtualMs; ++hoursDone) atHour(hoursDone + 1);
        }
        return result_;
    }

    // Console lines normal play prints; anything else is a fault or bad data. The tween library's own
    // warning is normal: a tween outlives its object when a screen leaves in the middle of it.
    static bool knownLine(const std::string& line) {
        static const std::regex known(
            R"(^(adding\.\.\..*|systemEvent \w+|renderer: .*|video: [^ ]+|Transition Warning: Object Missing\. Cancelling transition\.)$)");
        return std::regex_match(line, known);
    }

private:
    void start() {
        TestGameOptions o;
        o.seed = seed_ + static_cast<uint64_t>(result_.restarts) * 7919;
        o.documentsDir = documents_;
        game_ = std::make_unique<TestGame>(o);
        consoleSeen_ = 0;
        routerRuns_ = 0;
        lastClock_ = clockMinutes();
        lastChange_ = now();
        signature_ = signature();
        note();
    }

    int64_t now() const { return virtualBase_ + game_->engine().nowMs(); }

    void step() {
        // Odds per thousand: most steps touch or wait; a stop and a new start is rare enough to let stories move.
        const int roll = std::uniform_int_distribution<int>(0, 999)(rng_);
        const int64_t before = now();
        // Where nothing on the stage takes a touch, the screen takes taps on its picture (crime scenes,
        // the range): most steps then tap somewhere.
        if (touchables().empty() && roll < 700) tapAnywhere();
        else if (roll < 380) tapSomething(0);
        else if (roll < 520) tapSomething(std::uniform_int_distribution<int>(1000, 1700)(rng_));
        else if (roll < 700) tapAnywhere();
        else if (roll < 970) game_->advance(std::uniform_int_distribution<int>(100, 4000)(rng_));
        else if (roll < 995) {
            game_->engine().sendSystemEvent(engine::SystemEventType::ApplicationSuspend);
            game_->advance(500);
            game_->engine().sendSystemEvent(engine::SystemEventType::ApplicationResume);
        } else if (restarts_ && (game_->ctx().routerRuns > 0 || result_.restarts > 0)) {
            restart(); // not before the first checkpoint, which would lose where the player began
        }
        result_.virtualMs += now() - before;
        note();
    }

    void note() {
        result_.scenes.insert(game_->sceneName());
        if (!game_->ctx().lastStoryRule.empty()) result_.storyRules.insert(game_->ctx().lastStoryRule);
    }

    std::vector<engine::DisplayObject*> touchables() const {
        std::vector<engine::DisplayObject*> out;
        collect(game_->engine().stage().root(), out);
        return out;
    }
    static void collect(const engine::Group& g, std::vector<engine::DisplayObject*>& out) {
        for (const auto& child : g.children()) {
            if (!child->isVisible || child->alpha <= 0) continue;
            if (child->hasTouchListener()) {
                const auto b = child->stageBounds();
                if (b.x < engine::kStageWidth && b.y < engine::kStageHeight && b.x + b.width > 0 && b.y + b.height > 0)
                    out.push_back(child.get());
            }
            if (child->kind() == engine::DisplayObject::Kind::Group) collect(static_cast<const engine::Group&>(*child), out);
        }
    }

    void tapSomething(int holdMs) {
        const auto all = touchables();
        if (all.empty()) return tapAnywhere();
        const auto* o = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng_)];
        const auto b = o->stageBounds();
        const double x = std::clamp(b.x + b.width / 2, 1.0, engine::kStageWidth - 1.0);
        const double y = std::clamp(b.y + b.height / 2, 1.0, engine::kStageHeight - 1.0);
        game_->tap(x, y, holdMs);
    }

    void tapAnywhere() {
        game_->tap(std::uniform_int_distribution<int>(0, engine::kStageWidth - 1)(rng_),
                   std::uniform_int_distribution<int>(0, engine::kStageHeight - 1)(rng_));
    }

    // A stop and a new start over the same documents: what was saved is what comes back.
    void restart() {
        virtualBase_ += game_->engine().nowMs();
        game_.reset(); // waits for the queued saves, as quitting does
        ++result_.restarts;
        const auto saved = readRecord();
        start();
        if (saved && game_->data().toJson() != *saved)
            return fail("after a new start the record is " + game_->data().toJson().dump() + ", the checkpoint " + saved->dump());
        game_->advance(2500); // the menu slides in
        if (game_->find("Resume")) game_->tapNamed("Resume");
    }

    std::optional<nlohmann::json> readRecord() const {
        std::ifstream in(documents_ / "passedDataSave");
        if (!in) return std::nullopt;
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        // Read back as the game reads it, so fields it keeps as they were compare equal.
        PassedData d;
        d.assignFrom(j, nullptr);
        return d.toJson();
    }

    int64_t clockMinutes() const {
        const auto& d = game_->data();
        return ((d.day.value_or(1) - 1) * 24 + d.time24Hour.value_or(8)) * 60 + d.minutes.value_or(0);
    }

    // What a player would see change: the scene, the record, the flags, what takes a touch and every
    // picture shown (an investigation's new view changes only its picture).
    std::string signature() const {
        std::string s = game_->sceneName() + "|" + game_->data().toJson().dump();
        // A walk through a crime scene changes its view, though past the visit's hour the clock stands still.
        if (game_->sceneName() == "investigateScene") s += "|view " + std::to_string(game_->ctx().investigateManager->currentView());
        for (const auto& f : game_->save().flags()) s += "|" + f;
        for (const auto* o : touchables()) s += "|" + o->name + "@" + std::to_string(int(o->alpha * 10));
        TestGame::findIn(game_->engine().stage().root(), [&](const engine::DisplayObject& o) {
            if (o.kind() == engine::DisplayObject::Kind::Image && o.isVisible && o.alpha > 0) s += "|" + o.name;
            return false;
        });
        return s;
    }

    void check() {
        if (!result_.failure.empty()) return;
        const auto& console = game_->console(); // consoleSeen_ counts every line printed, kept or not
        for (consoleSeen_ = std::max(consoleSeen_, console.dropped()); consoleSeen_ < console.printed(); ++consoleSeen_)
            if (const auto& line = console.lines()[consoleSeen_ - console.dropped()]; !knownLine(line))
                return fail("unexpected console line: " + line);

        const int64_t clock = clockMinutes();
        const bool routed = game_->ctx().routerRuns != routerRuns_;
        const bool weekWrapped = lastClock_ >= 6 * 24 * 60 && clock < 24 * 60;
        if (clock < lastClock_ && !routed && !weekWrapped)
            return fail("the clock went back from minute " + std::to_string(lastClock_) + " to " + std::to_string(clock) +
                        " of the week without a story rule");
        lastClock_ = clock;
        routerRuns_ = game_->ctx().routerRuns;

        const std::string sig = signature();
        if (sig != signature_) {
            signature_ = sig;
            lastChange_ = now();
        } else if (now() - lastChange_ > kStuckMs) {
            return fail("stuck: nothing changed for " + std::to_string((now() - lastChange_) / 1000) + " virtual seconds in " +
                        game_->sceneName());
        }
    }

    void fail(const std::string& what) {
        result_.failure = "seed " + std::to_string(seed_) + ", step " + std::to_string(result_.steps) + " (" +
                          game_->sceneName() + "): " + what + "\n  touchable:" + touchableNames() +
                          "\n  record: " + game_->data().toJson().dump();
    }

    std::string touchableNames() const {
        std::string out;
        for (const auto* o : touchables()) out += " " + (o->name.empty() ? std::string("?") : o->name);
        return out.empty() ? " none" : out;
    }

    uint64_t seed_;
    bool restarts_ = true;
    std::mt19937_64 rng_;
    std::filesystem::path documents_;
    std::unique_ptr<TestGame> game_;
    RandomPlayResult result_;
    size_t consoleSeen_ = 0;
    int routerRuns_ = 0;
    int64_t lastClock_ = 0;
    int64_t lastChange_ = 0;
    int64_t virtualBase_ = 0;
    std::string signature_;
};

} // namespace tamsel::testing
