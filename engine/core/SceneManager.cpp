/*
 * Switches scenes in two stages: gotoScene only records a request, and processPending later
 * carries it out through change. The old scene moves from current_ to leaving_ while the new one
 * takes its place; a plain change discards it straight away, a cross-fade leaves both views on the
 * stage until advance ends the fade. changing_ and fading_ hold back further requests meanwhile.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr int kMaxChangesPerInstant = 200;
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

bool SceneManager::hasScene(const std::string& name) const { return factories_.count(name) != 0; }

void SceneManager::gotoScene(const std::string& name, SceneTransition transition) {
    if (!hasScene(name)) {
        engine_.console().print("gotoScene: unknown scene \"" + name + "\"");
        return;
    }
    // A later request replaces one still waiting, so only the last is carried out.
    pending_ = std::make_pair(name, transition);
}

void SceneManager::processPending() {
    if (changing_ || fading_) return; // a change in progress (or a cross-fade) finishes first
    while (pending_) {
        if (engine_.nowMs() != guardTime_) {
            guardTime_ = engine_.nowMs();
            changesNow_ = 0;
        }
        if (++changesNow_ > kMaxChangesPerInstant) {
            engine_.console().print("scene loop: more than " + std::to_string(kMaxChangesPerInstant) +
                                    " scene changes without time passing; staying on \"" + currentName_ + "\"");
            pending_.reset();
            return;
        }
        // Copied out and cleared before the change, so a gotoScene from the new scene's create or
        // enter leaves a fresh request for the loop to find instead of being wiped.
        auto [name, transition] = *pending_;
        pending_.reset();
        change(name, transition);
        if (fading_) return; // the next change waits for the cross-fade
    }
}

void SceneManager::discardLeaving() {
    if (!leaving_ || inLeavingExit_) return; // never destroyed from inside its own exit
    // Taken out of leaving_ first, so a removeAll called from exit or destroy finds nothing to
    // discard a second time.
    auto old = std::move(leaving_);
    if (!leavingExited_) old->exit(); // discarded before its turn to exit
    old->view().removeSelf();
    old->destroy();
}

void SceneManager::exitLeaving() {
    if (!leaving_ || leavingExited_) return;
    leavingExited_ = true;
    inLeavingExit_ = true;
    leaving_->exit();
    inLeavingExit_ = false;
}

void SceneManager::removeAll() {
    // From inside a change (the new scene's create), only the scene being left is discarded.
    discardLeaving();
    // During a cross-fade changing_ is false, so both scenes go, the new one without having
    // entered.
    if (changing_ || !current_) return;
    fading_ = false;
    auto old = std::move(current_);
    currentName_.clear();
    old->exit();
    old->view().removeSelf();
    old->destroy();
}

void SceneManager::change(const std::string& name, SceneTransition transition) {
    std::unique_ptr<Scene> next = factories_[name]();
    if (!next) {
        engine_.console().print("gotoScene: the factory of \"" + name + "\" made no scene");
        return;
    }
    changing_ = true;
    history_.push_back(name);
    Group& layer = engine_.stage().sceneLayer();
    leaving_ = std::move(current_);
    leavingExited_ = false;
    current_ = std::move(next);
    currentName_ = name;
    Scene& scene = *current_;
    // Here the new scene is created before the old one exits, the reverse of the plain path below.
    // A time of 0 takes the plain path, so advance never divides by zero.
    if (transition.effect == SceneTransition::Effect::CrossFade && transition.timeMs > 0) {
        scene.create();
        exitLeaving();
        scene.view().alpha = 0;
        layer.insert(scene.viewPtr());
        fading_ = true;
        fadeStart_ = engine_.nowMs();
        fadeTime_ = transition.timeMs;
        changing_ = false;
        return;
    }
    exitLeaving();
    if (leaving_) leaving_->view().removeSelf();
    scene.create();
    layer.insert(scene.viewPtr());
    scene.enter();
    discardLeaving();
    changing_ = false;
}

void SceneManager::advance(int64_t nowMs) {
    if (!fading_) return;
    // A fade of 500 ms begun at 1000 gives t = 0.5 at 1250; the clamp makes a late frame end on
    // exactly 1.
    const double t = std::clamp(static_cast<double>(nowMs - fadeStart_) / fadeTime_, 0.0, 1.0);
    if (current_) current_->view().alpha = t;
    if (leaving_) leaving_->view().alpha = 1 - t;
    if (t < 1) return;
    fading_ = false;
    // Keeps a removeAll called from enter from destroying the scene whose enter is still running.
    changing_ = true;
    if (current_) current_->enter();
    discardLeaving();
    changing_ = false;
}

} // namespace engine
