/*
 * Drives the game's clock, input and frames on top of a Backend. run hands the loop to the
 * backend, while advanceBy jumps from one due moment to the next; each step polls input, fires the
 * due timers and then delivers a frame if the pacer says one is due. A touch belongs to the first
 * object that takes it, and a key goes through the listeners until one takes it. Scene changes
 * left pending are processed after input, system events and timers, and again just before drawing.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Backend.h"
#include "engine/display/Sprite.h"

namespace engine {

// The value indexes the table, so the names must stand in the order of the enum.
const char* systemEventName(SystemEventType type) {
    static const char* names[] = {"applicationStart", "applicationSuspend", "applicationResume", "applicationExit"};
    return names[static_cast<int>(type)];
}

Stage::Stage() : root_(std::make_shared<Group>()), scenes_(std::make_shared<Group>()) {
    root_->name = "stage";
    scenes_->name = "scenes";
    root_->insert(scenes_);
}

// The first request for a name makes the group under the root; later ones return the same group.
Group& Stage::overlay(const std::string& name) {
    for (auto& [n, g] : overlays_)
        if (n == name) return *g;
    auto g = std::make_shared<Group>();
    g->name = name;
    root_->insert(g);
    overlays_.emplace_back(name, g);
    return *g;
}

// Ids count up from 1 and are not reused, so removing the same id twice does nothing. Items stay
// in the order they were added, which keyEvent relies on.
template <typename Fn>
struct ListenerList {
    std::vector<std::pair<ListenerId, Fn>> items;
    ListenerId next = 1;
    ListenerId add(Fn fn) {
        items.emplace_back(next, std::move(fn));
        return next++;
    }
    void remove(ListenerId id) {
        std::erase_if(items, [id](const auto& p) { return p.first == id; });
    }
    // A snapshot, so listeners may add or remove listeners while being called.
    std::vector<Fn> snapshot() const {
        std::vector<Fn> out;
        // Empty functions are left out here, so callers can call each entry unchecked.
        for (const auto& [id, fn] : items)
            if (fn) out.push_back(fn);
        return out;
    }
};

struct Engine::Listeners {
    ListenerList<std::function<void(int64_t)>> frame;
    ListenerList<std::function<void(SystemEventType)>> system;
    ListenerList<std::function<void(double, double)>> tap;
    ListenerList<std::function<bool(const KeyEvent&)>> key;
    ListenerList<std::function<void(const WindowMode&)>> window;
    // The touch in progress: who took its first contact, or none (then its end is a screen-wide tap).
    std::weak_ptr<DisplayObject> owner;
    // Kept apart from owner because the owner is held weakly: if it dies during the touch, taken
    // still keeps the end from counting as a tap.
    bool taken = false;
    bool touching = false;
    // Set once touchMoved has sent Cancelled, so the owner hears nothing more of this touch.
    bool ownerCancelled = false;
};

Engine::Engine(std::unique_ptr<Backend> backend, const EngineOptions& options)
    : options_(options), backend_(std::move(backend)), scenes_(std::make_unique<SceneManager>(*this)),
      resources_(std::make_unique<ResourceFolder>(options.resourceDir, &console_)),
      documents_(std::make_unique<DocumentsFolder>(options.documentsDir, &console_, options.saveHooks)),
      random_(options.seed.value_or(1)), listeners_(std::make_unique<Listeners>()) {
    if (!options.frameStatsFile.empty() && !frameStats_.writeTo(options.frameStatsFile, !options.headless))
        console_.print("frame-stats: cannot write " + options.frameStatsFile);
    backend_->attach(*this);
    // Headless, the console line is the notice; in the window the player gets an alert (once a run of failures).
    if (!isHeadless())
        documents_->setFailureNotice([this](const std::string& line) { alerts().show("Progress not saved", line, {"OK"}); });
}

Engine::~Engine() {
    // Scenes and display objects may hold backend resources (textures, sounds): drop them first.
    transitions_.cancelAll();
    timers_.cancelAll();
    scenes_.reset();
    // The backend still exists here, since members are destroyed only after this body has run.
    stage_.root().removeAll();
}

Graphics& Engine::graphics() { return backend_->graphics(); }
Audio& Engine::audio() { return backend_->audio(); }
Video& Engine::video() { return backend_->video(); }
Alerts& Engine::alerts() { return backend_->alerts(); }
GameService& Engine::gameService() { return backend_->gameService(); }
bool Engine::isHeadless() const { return backend_->isHeadless(); }

ListenerId Engine::addFrameListener(std::function<void(int64_t)> fn) { return listeners_->frame.add(std::move(fn)); }
void Engine::removeFrameListener(ListenerId id) { listeners_->frame.remove(id); }
ListenerId Engine::addSystemListener(std::function<void(SystemEventType)> fn) {
    return listeners_->system.add(std::move(fn));
}
void Engine::removeSystemListener(ListenerId id) { listeners_->system.remove(id); }
ListenerId Engine::addTapListener(std::function<void(double, double)> fn) { return listeners_->tap.add(std::move(fn)); }
void Engine::removeTapListener(ListenerId id) { listeners_->tap.remove(id); }
ListenerId Engine::addKeyListener(std::function<bool(const KeyEvent&)> fn) { return listeners_->key.add(std::move(fn)); }
void Engine::removeKeyListener(ListenerId id) { listeners_->key.remove(id); }

void Engine::setWindowMode(const WindowMode& mode) { backend_->setWindowMode(mode); }
WindowMode Engine::windowMode() const { return backend_->windowMode(); }
ListenerId Engine::addWindowListener(std::function<void(const WindowMode&)> fn) {
    return listeners_->window.add(std::move(fn));
}
void Engine::removeWindowListener(ListenerId id) { listeners_->window.remove(id); }
void Engine::windowChanged(const WindowMode& mode) {
    for (auto& fn : listeners_->window.snapshot()) fn(mode);
}

// The newest listener is asked first, and one that returns true keeps the key from the older ones,
// so a dialog opened last can take Back before the screen beneath it.
void Engine::keyEvent(Key key, bool down) {
    auto listeners = listeners_->key.snapshot();
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if ((*it)(KeyEvent{key, down})) break;
    scenes_->processPending();
}

namespace {
// Both lookups read this one table, so a name from keyName always leads back to its key.
constexpr std::pair<Key, const char*> kKeyNames[] = {
    {Key::Activate, "activate"}, {Key::Back, "back"}, {Key::Pause, "pause"}, {Key::Up, "up"},
    {Key::Down, "down"},         {Key::Left, "left"}, {Key::Right, "right"}};
} // namespace

const char* keyName(Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    return "";
}

// The match is exact: "back" gives Key::Back, while "Back" gives nullopt.
std::optional<Key> keyNamed(const std::string& name) {
    for (const auto& [k, n] : kKeyNames)
        if (name == n) return k;
    return std::nullopt;
}

// Audio is paused or resumed before the listeners run, so they find it already in its new state.
void Engine::sendSystemEvent(SystemEventType type) {
    if (type == SystemEventType::ApplicationSuspend) audio().pauseAll();
    if (type == SystemEventType::ApplicationResume) audio().resumeAll();
    for (auto& fn : listeners_->system.snapshot()) fn(type);
    scenes_->processPending();
}

namespace {
bool stillTouchable(const DisplayObject& o) { return !o.isRemoved() && o.effectivelyVisible() && o.effectiveAlpha() > 0; }
} // namespace

// Offers the contact to the candidates in the order touchCandidates lists them, until one returns
// true from deliverTouch.
void Engine::touchBegan(double x, double y) {
    auto& L = *listeners_;
    if (L.touching) touchCancelled(x, y); // one touch at a time: a new contact ends the old one
    L.touching = true;
    L.owner.reset();
    L.taken = false;
    L.ownerCancelled = false;
    std::vector<DisplayObject*> found;
    stage_.root().touchCandidates(x, y, found);
    // Held strongly: an earlier listener may remove later candidates.
    std::vector<DisplayObjectPtr> candidates;
    for (auto* o : found)
        if (auto p = o->weak_from_this().lock()) candidates.push_back(std::move(p));
    for (auto& c : candidates) {
        // Checked at each turn, not once for the list, because an earlier candidate's listener may
        // have hidden or removed this one.
        if (!stillTouchable(*c)) continue;
        if (c->deliverTouch({TouchPhase::Began, x, y, c.get()})) {
            L.owner = c;
            L.taken = true;
            break;
        }
    }
    scenes_->processPending();
}

// Moves go to the owner alone. Once it is hidden, removed or fully transparent it gets a single
// Cancelled, and showing it again does not bring the touch back.
void Engine::touchMoved(double x, double y) {
    auto& L = *listeners_;
    if (!L.touching) return;
    if (auto o = L.owner.lock(); o && !L.ownerCancelled) {
        if (stillTouchable(*o)) {
            o->deliverTouch({TouchPhase::Moved, x, y, o.get()});
        } else {
            L.ownerCancelled = true;
            o->deliverTouch({TouchPhase::Cancelled, x, y, o.get()});
        }
    }
    scenes_->processPending();
}

void Engine::touchEnded(double x, double y) {
    auto& L = *listeners_;
    if (!L.touching) return;
    // Cleared before any call, so a listener that starts or cancels a touch from here finds none
    // in progress.
    L.touching = false;
    auto o = L.owner.lock();
    L.owner.reset();
    if (L.taken) {
        if (o && !L.ownerCancelled)
            o->deliverTouch({stillTouchable(*o) ? TouchPhase::Ended : TouchPhase::Cancelled, x, y, o.get()});
    } else {
        // Nobody took the first contact, so its end is a tap, however far the touch moved in
        // between.
        for (auto& fn : listeners_->tap.snapshot()) fn(x, y);
    }
    scenes_->processPending();
}

void Engine::touchCancelled(double x, double y) {
    auto& L = *listeners_;
    if (!L.touching) return;
    L.touching = false;
    auto o = L.owner.lock();
    L.owner.reset();
    // Unlike touchEnded, a cancelled touch that nobody took makes no tap.
    if (o && !L.ownerCancelled) o->deliverTouch({TouchPhase::Cancelled, x, y, o.get()});
    scenes_->processPending();
}

// Everything in the frame sees the same now_. Listeners, transitions, scenes and sprites run
// before present, so their changes show in this very frame.
void Engine::deliverFrame() {
    backend_->beginFrame();
    for (auto& fn : listeners_->frame.snapshot()) fn(now_);
    transitions_.advance(now_);
    scenes_->advance(now_);
    advanceSprites(stage_.root());
    audio().update(now_);
    video().update(now_);
    scenes_->processPending();
    // Counted as work, so a window holding the picture back for its moment (not work) leaves that out.
    const double workBeforeDraw = frameStats_.workSinceFrameMs();
    backend_->present(stage_.root());
    const double drawMs = frameStats_.workSinceFrameMs() - workBeforeDraw;
    ++frames_;
    frameStats_.frameDone(now_, scenes_->currentSceneName(), drawMs, backend_->drewLastFrame(),
                          backend_->lastFrameComplete());
    pacer_.frameRan(now_);
}

void Engine::advanceSprites(Group& group) {
    // A copy: sprite listeners may change the display list.
    auto kids = group.children();
    for (auto& k : kids) {
        // The copy may still hold a child that an earlier sprite's listener removed.
        if (k->isRemoved()) continue;
        if (k->kind() == DisplayObject::Kind::Sprite) static_cast<Sprite&>(*k).advance(now_);
        else if (k->kind() == DisplayObject::Kind::Group) advanceSprites(static_cast<Group&>(*k));
    }
}

void Engine::step(int64_t nowMs) {
    // The destructor ends the measurement however step is left, even by an exception.
    struct Work {
        FrameStats& stats;
        explicit Work(FrameStats& s) : stats(s) { stats.beginWork(); }
        ~Work() { stats.endWork(); }
    } work(frameStats_);
    // Time never runs backwards: at 500, a call with 480 stays at 500.
    now_ = std::max(now_, nowMs);
    timers_.setNow(now_);
    transitions_.setNow(now_);
    backend_->pollInput();
    documents_->deliverReports();
    while (timers_.fireNext(now_)) scenes_->processPending();
    // Timers that are late all fire above, but a step delivers at most one frame, however much
    // time has passed.
    if (pacer_.isDue(now_)) deliverFrame();
}

// Steps through each due moment up to the target. With now_ at 100, a timer due at 110 and a frame
// due at 116, advanceBy(50) steps to 110 first and then goes on towards 150. A negative ms counts
// as 0.
void Engine::advanceBy(int64_t ms) {
    const int64_t target = now_ + std::max<int64_t>(0, ms);
    for (;;) {
        int64_t next = pacer_.dueMs();
        const int64_t due = timers_.nextDue();
        // A negative due means no timer is waiting. An overdue one, say 90 when now_ is 100, runs
        // at 100.
        if (due >= 0 && due < next) next = std::max(due, now_);
        // Only moments past the target stop the loop, so work due exactly at the target still
        // runs.
        if (next > target) break;
        step(next);
        // After a quit the clock stays at the last step instead of jumping to the target.
        if (quit_) return;
    }
    // The last step may lie before the target; moving the clocks on makes the next call count from
    // there.
    now_ = target;
    timers_.setNow(now_);
    transitions_.setNow(now_);
}

// The earlier of the next timer and the next frame. The result may already be past, as it is not
// raised to now_ the way advanceBy does it.
int64_t Engine::nextWakeMs() const {
    const int64_t due = timers_.nextDue();
    return due >= 0 ? std::min(due, pacer_.dueMs()) : pacer_.dueMs();
}

int Engine::run() { return backend_->run(); }

bool Engine::screenshot(const std::string& pngPath) { return backend_->screenshot(stage_.root(), pngPath); }

} // namespace engine
