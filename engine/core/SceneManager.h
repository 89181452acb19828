// Named scenes built by factories. Going to a scene always builds it anew: the previous scene gets exit, the
// new one create, then enter, and the previous one is destroyed (the game keeps nothing between visits).
// With a cross-fade, the old view fades out and the new one in over the given time before enter.
// gotoScene may be called from anywhere, also from inside a scene's create or enter: the change is made
// as soon as the current callback returns.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"

namespace engine {

class Engine;

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void enter() {}
    virtual void exit() {}
    virtual void destroy() {}
    Group& view() { return *view_; }
    const GroupPtr& viewPtr() const { return view_; }

private:
    friend class SceneManager;
    GroupPtr view_ = std::make_shared<Group>();
};

struct SceneTransition {
    enum class Effect { None, CrossFade } effect = Effect::None;
    int timeMs = 0;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool hasScene(const std::string& name) const;
    // Unknown names print one console line and change nothing.
    void gotoScene(const std::string& name, SceneTransition transition = {});
    // Exits and destroys the current scene; the stage shows only overlays afterwards. Called from inside a
    // change (a new scene's create), it discards the scene being left and never the one being built.
    void removeAll();
    const std::string& currentSceneName() const { return currentName_; }
    Scene* currentScene() const { return current_.get(); }
    // Performs a pending scene change, if any (the engine calls this after every callback batch).
    void processPending();
    bool hasPending() const { return pending_.has_value(); }
    // Drives a cross-fade (the engine calls this every frame); a fade is not a cancellable transition.
    void advance(int64_t nowMs);
    bool isFading() const { return fading_; }
    // Every change made so far, in order (for tests and the driver).
    const std::vector<std::string>& history() const { return history_; }

private:
    void change(const std::string& name, SceneTransition transition);
    void discardLeaving();
    void exitLeaving();
    bool leavingExited_ = false;
    bool inLeavingExit_ = false;
    Engine& engine_;
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> leaving_;
    std::string currentName_;
    std::optional<std::pair<std::string, SceneTransition>> pending_;
    std::vector<std::string> history_;
    bool changing_ = false;
    bool fading_ = false;
    int64_t fadeStart_ = 0;
    int fadeTime_ = 0;
    int64_t guardTime_ = -1; // scene-loop guard: changes counted per instant of engine time
    int changesNow_ = 0;
};

} // namespace engine
