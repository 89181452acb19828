#include "engine/driver/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/display/Affine.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

// Splits a line into words; "#" at the start of a word begins a comment (names like "a.png#2" stay whole).
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        if (w[0] == '#') break;
        out.push_back(w);
    }
    return out;
}

template <typename T>
bool number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library reads no floating-point numbers with from_chars.
    if constexpr (std::is_floating_point_v<T>) {
        char* stop = nullptr;
        out = static_cast<T>(std::strtod(s.c_str(), &stop));
        return !s.empty() && stop == end && std::isfinite(double(out));
    } else
#endif
    {
        auto [p, ec] = std::from_chars(s.data(), end, out);
        return ec == std::errc() && p == end && (!std::is_floating_point_v<T> || std::isfinite(double(out)));
    }
}

// Gives "" for exactly n arguments, otherwise the error text for the command to return.
std::string need(const std::vector<std::string>& args, size_t n, const char* usage) {
    return args.size() == n ? "" : std::string("expected ") + usage;
}

// Nearest multiple of unit: 12.346 with unit 0.01 is 1234.6 units, which rounds to 1235 and gives
// 12.35.
double rounded(double v, double unit) { return std::round(v / unit) * unit; }

// Rebuilds a name that words() has split; a run of blanks in the script line comes back as a
// single space.
std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (size_t i = 0; i < args.size(); ++i) s += (i ? " " : "") + args[i];
    return s;
}

// What a script calls an object: a text by its words, a sprite by the frame it shows, others by their name.
std::string displayName(const DisplayObject& k) {
    if (k.kind() == DisplayObject::Kind::Text) return static_cast<const Text&>(k).text();
    if (k.kind() == DisplayObject::Kind::Sprite) {
        const FrameRect* r = static_cast<const Sprite&>(k).currentRect();
        // A sprite with no current frame, or with an unnamed one, falls through to its own name.
        if (r && !r->name.empty()) return r->name;
    }
    return k.name;
}

// Topmost object of that name that can be seen (and so touched).
const DisplayObject* findTopmost(const Group& g, const std::string& name) {
    const auto& kids = g.children();
    // Children are tried from last to first, so of two siblings that match the later one wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const DisplayObject& k = **it;
        if (!k.isVisible || k.alpha <= 0) continue;
        // The contents of a group come before the group itself, so a group is found by its own
        // name only when nothing visible inside it matches.
        if (k.kind() == DisplayObject::Kind::Group)
            if (auto* hit = findTopmost(static_cast<const Group&>(k), name)) return hit;
        if (k.name == name || displayName(k) == name) return &k;
    }
    return nullptr;
}

// Where touch-named touches: the middle of what is painted. A trimmed sheet frame keeps the logical box of
// its whole source picture, so pictures that share one centre are told apart by their kept pixels.
Point aimPoint(const DisplayObject& o) {
    if (o.kind() == DisplayObject::Kind::Image) {
        const auto& image = static_cast<const Image&>(o);
        // The middle of the kept pixels is worked out in the image's own coordinates and then
        // carried to the stage: sourceX 10 and width 40 aim at local x 30.
        if (image.source.trimmed && image.source.width > 0 && image.source.height > 0)
            return stageTransform(o).apply(image.source.sourceX + image.source.width / 2.0,
                                           image.source.sourceY + image.source.height / 2.0);
    }
    const Bounds b = o.stageBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// `touchable` marks what takes a touch itself or inside a group that does, so players and scripts can
// find a way forward on any screen.
void collect(const Group& g, double alpha, bool inTouchable, nlohmann::json& out) {
    for (const auto& child : g.children()) {
        const DisplayObject& k = *child;
        // Opacity multiplies down the tree: a child at 0.5 in a group at 0.5 is listed with 0.25,
        // and a group at 0 leaves out all it holds.
        const double a = alpha * k.alpha;
        if (!k.isVisible || a <= 0) continue;
        const bool touchable = inTouchable || k.hasTouchListener();
        // A group gets no entry of its own; what it holds goes into the same flat array, in child
        // order.
        if (k.kind() == DisplayObject::Kind::Group) {
            collect(static_cast<const Group&>(k), a, touchable, out);
            continue;
        }
        Bounds b = k.stageBounds();
        nlohmann::json o = {{"kind", k.kindName()}};
        if (k.kind() == DisplayObject::Kind::Text) {
            o["text"] = static_cast<const Text&>(k).text();
            if (!k.name.empty()) o["name"] = k.name;
        } else {
            o["name"] = displayName(k);
        }
        o["x"] = rounded(b.x, 0.01);
        o["y"] = rounded(b.y, 0.01);
        o["width"] = rounded(b.width, 0.01);
        o["height"] = rounded(b.height, 0.01);
        o["alpha"] = rounded(a, 0.001);
        // Left out rather than set to false, so a reader of the dump must test for its presence.
        if (touchable) o["touchable"] = true;
        out.push_back(std::move(o));
    }
}

} // namespace

ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine) {}

// A second command of the same name replaces the first. run() looks here before its built-ins, so
// a game can also put its own command in place of "wait".
void ScriptDriver::addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

void ScriptDriver::addDumpExtension(DumpExtension extension) { extensions_.push_back(std::move(extension)); }

nlohmann::json ScriptDriver::dump() const {
    nlohmann::json d;
    d["time"] = engine_.nowMs();
    d["scene"] = engine_.scenes().currentSceneName();
    nlohmann::json objects = nlohmann::json::array();
    collect(engine_.stage().root(), 1.0, false, objects);
    d["objects"] = std::move(objects);
    nlohmann::json sounds = nlohmann::json::array();
    for (const auto& p : engine_.audio().playing())
        sounds.push_back({{"channel", p.channel}, {"path", p.path}, {"looping", p.looping},
                          {"group", audioGroupName(p.group)}, {"volume", p.volume}});
    d["sounds"] = std::move(sounds);
    const std::string video = engine_.video().playingPath();
    d["video"] = video.empty() ? nlohmann::json(nullptr) : nlohmann::json(video);
    d["fullScreen"] = engine_.windowMode().fullScreen;
    for (const auto& ext : extensions_) ext(d);
    return d;
}

// --- the engine's commands: one named function each, over the state of the run ---

namespace {

using Args = std::vector<std::string>;

// What the commands of one run share: the engine, the driver (for the dump), where output goes, and how
// the run ends.
struct ScriptRun {
    ScriptRun(Engine& e, const ScriptDriver& d, std::ostream& o) : engine(e), driver(d), out(o) {}
    Engine& engine;
    const ScriptDriver& driver;
    std::ostream& out;
    bool exitNow = false;
    std::string untilFailure; // set when until-scene ran out of time
};

std::string point(const Args& a, double& x, double& y) {
    if (a.size() != 2 || !number(a[0], x) || !number(a[1], y)) return "expected X Y (stage pixels)";
    return "";
}

std::string wait(ScriptRun& run, const Args& a) {
    int64_t ms;
    if (a.size() != 1 || !number(a[0], ms) || ms < 0) return "expected wait MS";
    run.engine.advanceBy(ms);
    return "";
}

// A command on one stage point: `act` runs there once the point reads well; the error otherwise.
template <class Act>
std::string atPoint(const Args& a, Act act) {
    double x, y;
    auto e = point(a, x, y);
    if (e.empty()) act(x, y);
    return e;
}

std::string touch(ScriptRun& run, const Args& a) {
    return atPoint(a, [&](double x, double y) { run.engine.touchBegan(x, y), run.engine.touchEnded(x, y); });
}
std::string press(ScriptRun& run, const Args& a) {
    return atPoint(a, [&](double x, double y) { run.engine.touchBegan(x, y); });
}
std::string release(ScriptRun& run, const Args& a) {
    return atPoint(a, [&](double x, double y) { run.engine.touchEnded(x, y); });
}
std::string cancel(ScriptRun& run, const Args& a) {
    return atPoint(a, [&](double x, double y) { run.engine.touchCancelled(x, y); });
}

std::string hold(ScriptRun& run, const Args& a) {
    double x, y;
    int64_t ms;
    if (a.size() != 3 || !number(a[0], x) || !number(a[1], y) || !number(a[2], ms) || ms < 0)
        return "expected hold X Y MS";
    run.engine.touchBegan(x, y);
    run.engine.advanceBy(ms);
    run.engine.touchEnded(x, y);
    return "";
}

std::string touchNamed(ScriptRun& run, const Args& a) {
    if (a.empty()) return "expected touch-named NAME";
    const std::string name = joined(a);
    const DisplayObject* o = findTopmost(run.engine.stage().root(), name);
    if (!o) return "no visible object named \"" + name + "\"";
    const Point at = aimPoint(*o);
    run.engine.touchBegan(at.x, at.y);
    run.engine.touchEnded(at.x, at.y);
    return "";
}

std::string key(ScriptRun& run, const Args& a) {
    auto named = a.size() == 1 ? keyNamed(a[0]) : std::nullopt;
    if (!named) return "expected key activate|back|pause|up|down|left|right";
    run.engine.keyEvent(*named, true);
    run.engine.keyEvent(*named, false);
    return "";
}

std::string keyHold(ScriptRun& run, const Args& a) {
    int64_t ms;
    auto named = a.size() == 2 ? keyNamed(a[0]) : std::nullopt;
    if (!named || !number(a[1], ms) || ms < 0) return "expected key-hold KEY MS";
    run.engine.keyEvent(*named, true);
    run.engine.advanceBy(ms);
    run.engine.keyEvent(*named, false);
    return "";
}

std::string gyro(ScriptRun& run, const Args& a) {
    double x, y;
    if (a.size() != 2 || !number(a[0], x) || !number(a[1], y)) return "expected gyro RX RY";
    run.engine.gyroscope().feed(x, y);
    run.engine.scenes().processPending();
    return "";
}

// suspend, resume and exit take no words and send one system event.
std::string systemEvent(ScriptRun& run, const Args& a, SystemEventType type) {
    auto e = need(a, 0, "no arguments");
    if (e.empty()) run.engine.sendSystemEvent(type);
    return e;
}

std::string suspend(ScriptRun& run, const Args& a) { return systemEvent(run, a, SystemEventType::ApplicationSuspend); }
std::string resume(ScriptRun& run, const Args& a) { return systemEvent(run, a, SystemEventType::ApplicationResume); }

std::string exitRun(ScriptRun& run, const Args& a) {
    auto e = systemEvent(run, a, SystemEventType::ApplicationExit);
    if (e.empty()) run.exitNow = true;
    return e;
}

// Walks the clock one wake-up (frame or timer) at a time, so it stops as soon as the scene is up. Running
// out of time is not a bad line: the run ends with its own status.
std::string untilScene(ScriptRun& run, const Args& a) {
    int64_t maxMs;
    if (a.size() != 2 || !number(a[1], maxMs) || maxMs < 0) return "expected until-scene NAME MAX_MS";
    Engine& engine = run.engine;
    const int64_t deadline = engine.nowMs() + maxMs;
    while (engine.scenes().currentSceneName() != a[0]) {
        const int64_t next = std::max(engine.nextWakeMs(), engine.nowMs());
        if (next > deadline || engine.quitRequested()) {
            engine.advanceBy(deadline - engine.nowMs());
            run.untilFailure = "scene \"" + a[0] + "\" not reached within " + a[1] + " ms (now \"" +
                               engine.scenes().currentSceneName() + "\")";
            return "";
        }
        engine.advanceBy(next - engine.nowMs());
    }
    return "";
}

std::string dumpLine(ScriptRun& run, const Args& a) {
    auto e = need(a, 0, "no arguments");
    if (e.empty()) run.out << writeJson(run.driver.dump()) << std::endl; // a flag need not be valid UTF-8
    return e;
}

std::string frameStats(ScriptRun& run, const Args& a) {
    auto e = need(a, 0, "no arguments");
    if (!e.empty()) return e;
    const FrameSummary s = run.engine.frameStats().takeSummary();
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "frame-stats frames %zu work max %.2f p99 %.2f gap max %.2f p99 %.2f draw max %.2f p99 %.2f",
                  s.frames, s.workMaxMs, s.workP99Ms, s.gapMaxMs, s.gapP99Ms, s.drawMaxMs, s.drawP99Ms);
    run.out << buf << std::endl;
    return e;
}

std::string screenshot(ScriptRun& run, const Args& a) {
    if (a.size() != 1) return "expected screenshot FILE.png";
    return run.engine.screenshot(a[0]) ? "" : "cannot write " + a[0];
}

struct BuiltinDef {
    const char* name;
    std::string (*run)(ScriptRun&, const Args&);
};

// The engine's commands, in the order the header lists them.
constexpr BuiltinDef kBuiltins[] = {
    {"wait", wait},
    {"touch", touch},
    {"press", press},
    {"release", release},
    {"cancel", cancel},
    {"hold", hold},
    {"touch-named", touchNamed},
    {"key", key},
    {"key-hold", keyHold},
    {"gyro", gyro},
    {"suspend", suspend},
    {"resume", resume},
    {"exit", exitRun},
    {"until-scene", untilScene},
    {"dump", dumpLine},
    {"screenshot", screenshot},
    {"frame-stats", frameStats},
};

const BuiltinDef* builtin(const std::string& name) {
    for (const auto& b : kBuiltins)
        if (name == b.name) return &b;
    return nullptr;
}

// A line's command: the game's own first (it may stand in for an engine command), then the engine's.
std::string runLine(ScriptRun& run, const std::map<std::string, ScriptDriver::Command>& gameCommands,
                    const std::vector<std::string>& lineWords) {
    const std::string& name = lineWords[0];
    const Args args(lineWords.begin() + 1, lineWords.end());
    if (auto it = gameCommands.find(name); it != gameCommands.end()) return it->second(args);
    if (const BuiltinDef* b = builtin(name)) return b->run(run, args);
    return "unknown command \"" + name + "\"";
}

} // namespace

int ScriptDriver::run(std::istream& script, std::ostream& out, std::ostream& err) {
    ScriptRun state(engine_, *this, out);
    std::string line;
    for (int lineNo = 1; std::getline(script, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = words(line);
        if (w.empty()) continue;
        auto stop = [&](const std::string& why, int status) {
            err << "script line " << lineNo << ": " << line << ": " << why << std::endl;
            return status;
        };
        if (auto error = runLine(state, commands_, w); !error.empty()) return stop(error, 2);
        if (!state.untilFailure.empty()) return stop(state.untilFailure, 3);
        if (state.exitNow || engine_.quitRequested()) return 0;
    }
    return 0;
}

} // namespace engine
