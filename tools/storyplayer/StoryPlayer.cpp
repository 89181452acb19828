/*
 * Drives a whole game without a display, on virtual time, and reports how far one route got. The
 * constructor starts the engine and game in a temporary documents folder; the run loop then
 * repeats observe, limits, screen step, and either a touch or one frame of waiting. Observing
 * comes first, because it clears per-visit memory, gathers results and notices router runs before
 * the next step is chosen. Ending conditions go through stop(), which records the outcome and sets
 * the flag that ends the loop. The virtual clock moves only when the loop or a touch advances the
 * engine.
 */
#include "tools/storyplayer/StoryPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/io/Json.h"
#include "engine/factory/makeEngine.h"
#include "game/conversation/storyControl.h"
#include "game/flow/main.h"
#include "game/flow/sceneRegistry.h"
#include "game/save/achievements.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/gameTime.h"
#include "game/state/storyNames.h"
#include "tools/storyplayer/Coverage.h"
#include "tools/storyplayer/ScreenSteps.h"

namespace storyplayer {

namespace {

namespace fs = std::filesystem;
// Whole milliseconds, because the division drops the remainder: 60 frames a second would give 16.
constexpr int64_t kFrameMs = 1000 / engine::kFramesPerSecond;
constexpr int64_t kAfterMoveMs = 300; // a touch is followed by a short wait, as a player's would be
constexpr int64_t kWeekMinutes = 7 * 24 * 60;

// The play's own documents folder, gone afterwards.
class Documents {
public:
    Documents() {
        std::string pattern = (fs::temp_directory_path() / "storyplayer-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, so afterwards the
        // pattern holds the real folder name. On failure the exception leaves the Player unbuilt.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("storyplayer: cannot make a documents folder");
        path_ = pattern;
    }
    ~Documents() {
        // With an error code, remove_all reports a failed deletion instead of throwing, which from
        // a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class Player {
public:
    Player(const Route& route, const PlayOptions& options) : route_(route), options_(options) {
        engine::EngineOptions eo;
        eo.resourceDir = options.resources.string();
        eo.documentsDir = documents_.path().string();
        eo.seed = options.seed;
        eo.headless = true;
        engine_ = engine::makeEngine(eo);
        engine_->console().setEcho(options.echoConsole);
        ctx_ = std::make_unique<tamsel::GameContext>(*engine_);
        tamsel::registerScenes(*ctx_);
        tamsel::startUp(*ctx_);
        engine_->sendSystemEvent(engine::SystemEventType::ApplicationStart);
        engine_->scenes().processPending();
        result_.route = route.name;
        // Turns the table round, from the identifier that is sent to the achievement's name.
        // Entries without an identifier are skipped, and observe() falls back to the raw
        // identifier when it finds no name.
        for (const auto& step : tamsel::achievementTable())
            if (auto id = ctx_->achievements->identifier(step.achievement)) achievementOf_[*id] = step.achievement;
        // Taken after start-up, so the first observe() adds only the minutes that pass during
        // play.
        lastClock_ = clockMinutes();
    }
    ~Player() {
        ctx_.reset(); // the context lets go of the engine's services while the engine still stands
        engine_.reset();
    }

    PlayResult run() {
        const auto wallStart = std::chrono::steady_clock::now();
        int64_t idleSince = 0;
        std::string progress = progressMark();
        while (!done_) {
            observe();
            if (done_) break;
            // Catches a screen that keeps offering touches but never finishes. Each touch resets
            // the idle time, so the stuck test further down cannot see this case. Before the first
            // router run the quiet time counts from virtual time 0.
            if (engine_->nowMs() - lastRouterRunAt_ > options_.routerQuietMs) {
                stop(PlayResult::End::Stuck, "the screens were touched for " + std::to_string(options_.routerQuietMs / 60000) +
                                                 " virtual minutes and none finished (on " + engine_->scenes().currentSceneName() + ")");
                break;
            }
            if (engine_->nowMs() > options_.maxVirtualMs) {
                stop(PlayResult::End::OutOfTime, "still playing after " + std::to_string(options_.maxVirtualMs / 1000) + " virtual seconds");
                break;
            }
            const std::string scene = engine_->scenes().currentSceneName();
            const auto& steps = screenSteps();
            auto step = steps.find(scene);
            if (step == steps.end()) {
                stop(PlayResult::End::Stuck, "no way on is known for the screen " + scene + " (add its entry to the screen steps)");
                break;
            }
            tamsel::GameContext& ctx = *ctx_;
            // Both memories are passed by reference, so what a step writes is there at its next
            // look. The problem text starts empty each time and is read only when the step returns
            // no move.
            ScreenView view{ctx, route_, memo_, lasting_[scene], {}};
            if (auto move = step->second(view)) {
                perform(*move);
                idleSince = engine_->nowMs();
                // Goes straight back to observe(), since the touch has already advanced the clock
                // and may have changed the screen.
                continue;
            }
            if (!view.problem.empty()) {
                stop(PlayResult::End::Stuck, view.problem);
                break;
            }
            engine_->advanceBy(kFrameMs);
            const std::string now = progressMark();
            if (now != progress) {
                progress = now;
                idleSince = engine_->nowMs();
            } else if (engine_->nowMs() - idleSince > options_.stuckMs) {
                // Reached only when the step gave no move, named no problem, and the progress mark
                // stayed the same for longer than the limit.
                if (options_.trace) std::printf("  stuck; the screen offers %s\n", touchableList(*engine_).c_str());
                stop(PlayResult::End::Stuck, "nothing moved for " + std::to_string(options_.stuckMs / 1000) +
                                                 " virtual seconds on " + scene + " and it offered no way on");
            }
        }
        result_.virtualMs = engine_->nowMs();
        result_.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        result_.routerRuns = ctx_->routerRuns;
        const auto& d = ctx_->passedData;
        result_.clockAtEnd = tamsel::formatClock(tamsel::weekdayOf(d.day.value_or(1)), d.time24Hour.value_or(8), d.minutes.value_or(0));
        return result_;
    }

private:
    void perform(const Move& m) {
        // The list of touchable things is left out for moves whose text begins with "shoot"; rfind
        // with position 0 tests just the beginning. Both trace lines are printed before the touch,
        // while the screen it acts on is still current.
        if (options_.trace && m.what.rfind("shoot", 0) != 0)
            std::printf("  %9.1f s  %-18s offers %s\n", engine_->nowMs() / 1000.0, engine_->scenes().currentSceneName().c_str(),
                        touchableList(*engine_).c_str());
        if (options_.trace)
            std::printf("  %9.1f s  %-18s %s at %.0f,%.0f\n", engine_->nowMs() / 1000.0,
                        engine_->scenes().currentSceneName().c_str(), m.what.c_str(), m.x, m.y);
        engine_->touchBegan(m.x, m.y);
        // Time has to pass between press and release for a hold to have any length; a tap begins
        // and ends at the same virtual moment.
        if (m.holdMs > 0) engine_->advanceBy(m.holdMs);
        engine_->touchEnded(m.x, m.y);
        engine_->advanceBy(kAfterMoveMs);
    }

    // What counts as the story moving: the screen, the router, the conversation's scene.
    std::string progressMark() const {
        return engine_->scenes().currentSceneName() + "|" + std::to_string(ctx_->routerRuns) + "|" +
               std::to_string(ctx_->storyControl->currentSceneId()) + "|" + std::to_string(ctx_->fileSave->flags().size());
    }

    // Minutes since the start of the week, with day 1 at 8:00 standing in for unset values. Day 2
    // at 9:30, if that is weekday 2, gives (24 + 9) * 60 + 30 = 2010.
    int64_t clockMinutes() const {
        const auto& d = ctx_->passedData;
        return (static_cast<int64_t>(tamsel::weekdayOf(d.day.value_or(1)) - 1) * 24 + d.time24Hour.value_or(8)) * 60 +
               d.minutes.value_or(0);
    }

    void observe() {
        const std::string scene = engine_->scenes().currentSceneName();
        if (scene != lastScene_) {
            memo_.clear();
            lastScene_ = scene;
            if (scene == tamsel::names::kConversationScene) result_.chapters.push_back(ctx_->passedData.currentScene.value_or("?"));
        }
        if (scene == tamsel::names::kConversationScene) noteShownScene();
        // The clock moves forward only; a story rule that sets it earlier in the week starts a new week.
        const int64_t clock = clockMinutes();
        // The second modulo keeps the step from going negative. From 10050 to 420 the difference
        // is -9630, and adding 10080 gives 450 minutes. An unchanged clock adds 0.
        result_.gameMinutes += ((clock - lastClock_) % kWeekMinutes + kWeekMinutes) % kWeekMinutes;
        lastClock_ = clock;
        // Reads on from the last request handled, so each is counted once. The highest percentage
        // is kept when an achievement is sent repeatedly, with fractions cut off.
        for (size_t i = requestsSeen_; i < engine_->gameService().requests().size(); ++i) {
            const auto& r = engine_->gameService().requests()[i];
            auto name = achievementOf_.count(r.identifier) ? achievementOf_[r.identifier] : r.identifier;
            result_.achievements[name] = std::max(result_.achievements[name], static_cast<int>(r.percentComplete));
        }
        requestsSeen_ = engine_->gameService().requests().size();
        if (ctx_->routerRuns != routerRuns_) routed();
        // The start menu also opens the play, so the router must have run and rule 21 must be its
        // latest. Coming after routed(), this replaces a WentRound set in the same look.
        if (scene == tamsel::names::kStartMenu && ctx_->routerRuns > 0 && ctx_->lastStoryRule == "21")
            stop(PlayResult::End::Finished, "");
    }

    // The conversation's current scene, once it is on the screen: a scene of the chapter now loaded (its lines
    // are the interpreter's), not one left over from the chapter before.
    void noteShownScene() {
        const auto& control = *ctx_->storyControl;
        const int id = control.currentSceneId();
        // An id of 0 or less is not looked up, and scenes that are not text scenes are left out of
        // the coverage. Repeated looks at one scene add nothing, as the results are a set.
        const auto* record = id > 0 ? control.chapter().find(id) : nullptr;
        if (!record || record->lines != control.getChapterText() || !isTextScene(*record)) return;
        result_.scenes.insert(sceneItem(ctx_->passedData.currentScene.value_or("?"), id));
    }

    // Called once for each look that finds the router's counter changed. It collects coverage
    // first, so the run that ends the play is included too.
    void routed() {
        routerRuns_ = ctx_->routerRuns;
        lastRouterRunAt_ = engine_->nowMs();
        if (!ctx_->lastStoryRule.empty()) result_.reached.insert("rule " + ctx_->lastStoryRule);
        if (ctx_->lastOverride) result_.reached.insert("override " + std::to_string(ctx_->lastOverride));
        result_.reached.insert("dispatch " + (ctx_->lastDispatch.empty() ? std::string("(none)") : ctx_->lastDispatch));
        for (const auto& f : ctx_->fileSave->flags()) result_.reached.insert("flag " + f);
        // The same record and flags after the same rule means the route goes round from here on.
        std::string mark = ctx_->lastStoryRule + "|" + engine::writeJson(ctx_->passedData.toJson());
        for (const auto& f : ctx_->fileSave->flags()) mark += "|" + f;
        ++runsSeen_;
        // A failed sequence played again may turn out otherwise (the engine's dice have moved on), so
        // only a third time in the same place counts as going round.
        if (auto seen = marks_.find(mark); seen != marks_.end() && ++repeats_[mark] >= 2) {
            stop(PlayResult::End::WentRound, "after " + (ctx_->lastStoryRule.empty() ? std::string("a run that matched no rule") : "rule " + ctx_->lastStoryRule) + " the story is where it was " +
                                                 std::to_string(runsSeen_ - seen->second) + " router runs before");
            return;
        }
        marks_.emplace(mark, runsSeen_);
    }

    // Only records the ending; the caller must still leave its loop or function. A later call
    // overwrites an earlier one.
    void stop(PlayResult::End end, const std::string& note) {
        result_.end = end;
        result_.note = note;
        done_ = true;
    }

    // Held by reference, so the route must outlive the player; the options are copied.
    const Route& route_;
    PlayOptions options_;
    // Declared before the engine and context, so it is built before them and destroyed after them.
    // The folder therefore exists for as long as they do, even if the constructor throws halfway.
    Documents documents_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<tamsel::GameContext> ctx_;
    PlayResult result_;
    std::map<std::string, int> memo_;
    std::map<std::string, std::map<std::string, int>> lasting_;
    std::map<std::string, std::string> achievementOf_;
    // The state after a router run, mapped to the value of runsSeen_ when it first appeared.
    std::map<std::string, size_t> marks_;
    std::map<std::string, int> repeats_;
    size_t runsSeen_ = 0;
    int64_t lastRouterRunAt_ = 0;
    std::string lastScene_;
    int64_t lastClock_ = 0;
    size_t requestsSeen_ = 0;
    // The context's router counter as last handled; a difference from it triggers routed().
    int routerRuns_ = 0;
    bool done_ = false;
};

} // namespace

std::string PlayResult::endText() const {
    switch (end) {
    case End::Finished: return "finished";
    case End::WentRound: return "went round";
    case End::Stuck: return "stuck";
    case End::OutOfTime: return "out of time";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn about an enumerator without a text.
    return "?";
}

// The temporary player lives until the end of this statement, so the result is copied out before
// the engine is torn down and the folder deleted.
PlayResult play(const Route& route, const PlayOptions& options) { return Player(route, options).run(); }

} // namespace storyplayer
