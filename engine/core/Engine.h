// The engine: one thread, one loop at 15 frames per second. Each step delivers input, fires due timers,
// sends the per-frame event (milliseconds since start), advances transitions and sprites, delivers audio
// completions, performs a pending scene change and renders. The window runs on the real clock; headless,
// time moves only when advanceBy() is called, as fast as the CPU allows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Transitions.h"
#include "engine/console/Console.h"
#include "engine/core/EventBus.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Timers.h"
#include "engine/device/Device.h"
#include "engine/display/Graphics.h"
#include "engine/io/Files.h"
#include "engine/io/Random.h"
#include "engine/media/Alerts.h"
#include "engine/media/Audio.h"
#include "engine/media/Video.h"
#include "engine/core/SceneManager.h"

namespace engine {

constexpr int kStageWidth = 1280;
constexpr int kStageHeight = 720;
constexpr int kFramesPerSecond = 15;

enum class SystemEventType { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };
const char* systemEventName(SystemEventType type); // "applicationStart", ...

// What keys and controller buttons mean to the game: Space, Enter and A activate the focus, Escape and
// Start pause, B backs out, the arrows and the pad move the focus.
enum class Key { Activate, Back, Pause, Up, Down, Left, Right };
struct KeyEvent {
    Key key;
    bool down; // pressed (true) or released
};
const char* keyName(Key key);                          // "activate", "back", "pause", "up", ...
std::optional<Key> keyNamed(const std::string& name); // the reverse; nothing for an unknown name

// The window: full screen, or a window of a size in screen pixels (the stage is letter-boxed in either).
struct WindowMode {
    bool fullScreen = false;
    int width = kStageWidth;
    int height = kStageHeight;
    bool operator==(const WindowMode&) const = default;
};

// The stage: the scene layer below, overlay layers above every scene (in the order they were made).
class Stage {
public:
    Stage();
    Group& root() { return *root_; }
    Group& sceneLayer() { return *scenes_; }
    // A named overlay layer above every scene (made on first use; later layers lie above earlier ones).
    Group& overlay(const std::string& name);
    const GroupPtr& rootPtr() const { return root_; }

private:
    GroupPtr root_;
    GroupPtr scenes_;
    std::vector<std::pair<std::string, GroupPtr>> overlays_;
};

struct EngineOptions {
    std::string resourceDir;  // default: "resources" beside the binary
    std::string documentsDir; // default: the per-user data folder
    std::optional<uint64_t> seed; // default: from the time
    bool headless = false;
    DocumentsOptions saveHooks; // test hooks of the save commits (kill at a rename, trace)
    std::string frameStatsFile; // when set, every frame's timing is written there
    std::string renderer;       // window: "auto" (default), "software", "hardware" or an SDL driver name
    bool mouseTilt = false;     // window: mouse movements stand in for a gyroscope's readings
};

class Backend; // window or headless; see engine/backend

class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend, const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    int64_t nowMs() const { return now_; } // milliseconds since start (real or virtual)
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    EventBus& events() { return events_; }
    Stage& stage() { return stage_; }
    SceneManager& scenes() { return *scenes_; }
    Graphics& graphics();
    Audio& audio();
    Video& video();
    Alerts& alerts();
    ResourceFolder& resources() { return *resources_; }
    DocumentsFolder& documents() { return *documents_; }
    Random& random() { return random_; }
    Gyroscope& gyroscope() { return gyro_; }
    SystemInfo& systemInfo() { return system_; }
    GameService& gameService();
    Console& console() { return console_; }
    FrameStats& frameStats() { return frameStats_; }
    const EngineOptions& options() const { return options_; }
    Backend& backend() { return *backend_; }
    bool isHeadless() const;

    // Per-frame event with the engine clock.
    ListenerId addFrameListener(std::function<void(int64_t nowMs)> fn);
    void removeFrameListener(ListenerId id);
    // System events (start, suspend, resume, exit).
    ListenerId addSystemListener(std::function<void(SystemEventType)> fn);
    void removeSystemListener(ListenerId id);
    void sendSystemEvent(SystemEventType type);

    // Screen-wide taps: a touch that began and ended with no object taking its first contact.
    ListenerId addTapListener(std::function<void(double x, double y)> fn);
    void removeTapListener(ListenerId id);

    // Keys and controller buttons. The newest listener hears a key first; returning true keeps it from the
    // older ones, so an overlay's focus wins over the screen below it.
    ListenerId addKeyListener(std::function<bool(const KeyEvent&)> fn);
    void removeKeyListener(ListenerId id);
    void keyEvent(Key key, bool down);

    // The window's mode. Headless there is no window, but the mode asked for is kept and reported.
    void setWindowMode(const WindowMode& mode);
    WindowMode windowMode() const;
    // Called when the player changes the window (full screen key, resizing), so the game can remember it.
    ListenerId addWindowListener(std::function<void(const WindowMode&)> fn);
    void removeWindowListener(ListenerId id);
    void windowChanged(const WindowMode& mode);

    // Input from the backend or the driver, in stage coordinates.
    void touchBegan(double x, double y);
    void touchMoved(double x, double y);
    void touchEnded(double x, double y);
    void touchCancelled(double x, double y);

    // Headless: advance the virtual clock, running every frame, timer, transition and sound end on the way.
    void advanceBy(int64_t ms);
    // Window: run until the window is closed; returns the exit status.
    int run();
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Renders the current frame in software and writes a PNG; false on failure.
    bool screenshot(const std::string& pngPath);

    // One step of the loop at the given clock value (used by both run() and advanceBy()).
    void step(int64_t nowMs);
    int64_t frameCount() const { return frames_; }
    // Clock value of the next frame or timer, whichever is first (the window loop sleeps until then).
    int64_t nextWakeMs() const;
    // Clock value at which the next frame is due (during a frame: that frame's own deadline).
    int64_t frameDueMs() const { return pacer_.dueMs(); }

private:
    void deliverFrame();
    void advanceSprites(Group& group);
    EngineOptions options_;
    FrameStats frameStats_;
    std::unique_ptr<Backend> backend_;
    int64_t now_ = 0;
    int64_t frames_ = 0;
    FramePacer pacer_{kFramesPerSecond};
    bool quit_ = false;
    Console console_; // made first: the folders report through it
    Timers timers_;
    Transitions transitions_;
    EventBus events_;
    Stage stage_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<ResourceFolder> resources_;
    std::unique_ptr<DocumentsFolder> documents_;
    Random random_;
    Gyroscope gyro_;
    SystemInfo system_;
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
};

} // namespace engine
