// A fresh game for one test: a headless engine over its own temporary documents folder and the generated
// resources, a game context with every long-lived module, all scenes registered and (by default) start-up
// run, exactly as the program does it. Nothing is shared between two TestGames.
//
//   tamsel::testing::TestGame game;                    // start-up done, the start menu is current
//   game.save().saveData(std::string("MooreActive"));
//   game.advance(500);
//   game.tap(640, 360);
//
// Header only: it needs TAMSEL_RESOURCE_DIR, which every test program defines.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/factory/makeEngine.h"
#include "game/state/GameContext.h"
#include "game/flow/driverHooks.h"
#include "game/flow/main.h"
#include "game/flow/sceneRegistry.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/travel/displayClock.h"
#include "tests/support/TempFolder.h"

namespace tamsel::testing {

struct TestGameOptions {
    bool registerScenes = true;
    bool startUp = true;             // run start-up, which ends by going to "startMenu"
    bool sendApplicationStart = true; // then the platform's start event, as the program entry does
    uint64_t seed = 1;
    std::string platformName = "Linux"; // "Android" for that platform's game-service order
    bool echoConsole = false;           // console lines also on stdout
    // An existing documents folder to play over (kept afterwards), e.g. to start again after a stop.
    std::optional<std::filesystem::path> documentsDir;
    bool window = false;                // the window backend on SDL's dummy drivers, instead of headless
    // Files put in the documents folder before anything runs (name -> content), e.g. a saved game.
    std::map<std::string, std::string> documents;
    engine::DocumentsOptions saveHooks; // kill at a rename, trace the commits
#ifdef TAMSEL_RESOURCE_DIR
    std::string resourceDir = TAMSEL_RESOURCE_DIR;
#else
    std::string resourceDir = "resources";
#endif
};

class TestGame {
public:
    explicit TestGame(TestGameOptions options = {}) : options_(std::move(options)) {
        if (options_.documentsDir) {
            documentsDir_ = *options_.documentsDir; // the caller's folder, kept
        } else {
            temp_.emplace("game");
            documentsDir_ = temp_->path();
        }
        for (const auto& [name, content] : options_.documents) writeDocument(name, content);

        engine::EngineOptions eo;
        eo.resourceDir = options_.resourceDir;
        eo.documentsDir = documentsDir_.string();
        eo.seed = options_.seed;
        eo.headless = !options_.window;
        if (options_.window) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        eo.saveHooks = options_.saveHooks;
        engine_ = engine::makeEngine(eo);
        engine_->console().setEcho(options_.echoConsole);
        engine_->systemInfo().platformName = options_.platformName;

        context_ = std::make_unique<GameContext>(*engine_);
        if (options_.registerScenes) registerScenes(*context_);
        if (options_.startUp) {
            startUp(*context_);
            if (options_.sendApplicationStart) engine_->sendSystemEvent(engine::SystemEventType::ApplicationStart);
            engine_->scenes().processPending();
        }
    }

    ~TestGame() {
        driver_.reset();
        context_.reset(); // the context lets go of the engine's listeners first
        engine_.reset();
    }

    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    GameContext& ctx() { return *context_; }
    FileSave& save() { return *context_->fileSave; }
    PassedData& data() { return context_->passedData; }
    MyGlobalVariables& globals() { return context_->myGlobalVariables; }
    DisplayClock& clock() { return *context_->displayClock; }
    engine::Console& console() { return engine_->console(); }
    const std::filesystem::path& documentsDir() const { return documentsDir_; }

    // --- time and input (stage coordinates) ---
    void advance(int64_t ms) { engine_->advanceBy(ms); }
    void press(double x, double y) { engine_->touchBegan(x, y); }
    void release(double x, double y) { engine_->touchEnded(x, y); }
    void tap(double x, double y, int64_t holdMs = 0) {
        engine_->touchBegan(x, y);
        if (holdMs > 0) engine_->advanceBy(holdMs);
        engine_->touchEnded(x, y);
    }
    void hold(double x, double y, int64_t ms) { tap(x, y, ms); }
    // A game key pressed and let go, held for `holdMs` in between.
    void key(engine::Key k, int64_t holdMs = 0) {
        engine_->keyEvent(k, true);
        if (holdMs > 0) engine_->advanceBy(holdMs);
        engine_->keyEvent(k, false);
    }
    // Taps the centre of the first effectively visible object of that name; false when there is none.
    bool tapNamed(const std::string& name, int64_t holdMs = 0) {
        auto* o = find(name);
        if (!o) return false;
        auto b = o->stageBounds();
        tap(b.x + b.width / 2, b.y + b.height / 2, holdMs);
        return true;
    }
    void sendEvent(const std::string& name, const nlohmann::json& event = nlohmann::json::object()) {
        engine_->events().dispatchEvent(name, event);
    }

    // --- scenes ---
    std::string sceneName() const { return engine_->scenes().currentSceneName(); }
    void gotoScene(const std::string& name) {
        engine_->scenes().gotoScene(name);
        engine_->scenes().processPending();
    }
    // Advances in frame steps until the scene is current; false when maxMs passed first.
    bool runUntilScene(const std::string& name, int64_t maxMs) {
        for (int64_t t = 0; sceneName() != name; t += 1000 / engine::kFramesPerSecond) {
            if (t > maxMs) return false;
            advance(1000 / engine::kFramesPerSecond);
        }
        return true;
    }

    // --- the display list ---
    // First effectively visible, not fully transparent object of that name (frame, file or text).
    engine::DisplayObject* find(const std::string& name) const {
        return findIn(engine_->stage().root(), [&](const engine::DisplayObject& o) { return o.name == name; });
    }
    static engine::DisplayObject* findIn(const engine::Group& g,
                                         const std::function<bool(const engine::DisplayObject&)>& match) {
        for (const auto& child : g.children()) {
            if (!child->isVisible || child->alpha <= 0) continue;
            if (match(*child)) return child.get();
            if (child->kind() == engine::DisplayObject::Kind::Group) {
                if (auto* hit = findIn(static_cast<const engine::Group&>(*child), match)) return hit;
            }
        }
        return nullptr;
    }

    // --- the documents folder ---
    // Both wait for the saves the game has queued.
    void writeDocument(const std::string& name, const std::string& content) {
        if (engine_) engine_->documents().waitForWrites();
        std::ofstream(documentsDir_ / name, std::ios::binary) << content;
    }
    std::optional<std::string> readDocument(const std::string& name) const {
        if (engine_) engine_->documents().waitForWrites();
        std::ifstream in(documentsDir_ / name, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // --- the driver ---
    // The driver with the game's hooks, made on first use.
    engine::ScriptDriver& driver() {
        if (!driver_) {
            driver_ = std::make_unique<engine::ScriptDriver>(*engine_);
            installDriverHooks(*context_, *driver_);
        }
        return *driver_;
    }
    nlohmann::json dump() { return driver().dump(); }
    // Runs a script through the driver; returns its exit status, the output in `out`.
    int runScript(const std::string& script, std::string* out = nullptr) {
        std::istringstream in(script);
        std::ostringstream o, e;
        int status = driver().run(in, o, e);
        if (out) *out = o.str() + e.str();
        return status;
    }

private:
    TestGameOptions options_;
    std::optional<TempFolder> temp_; // the game's own folder, unless the options name one; outlives the engine
    std::filesystem::path documentsDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameContext> context_;
    std::unique_ptr<engine::ScriptDriver> driver_;
};

} // namespace tamsel::testing
