#include "engine/driver/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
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
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && (!std::is_floating_point_v<T> || std::isfinite(double(out)));
}

std::string need(const std::vector<std::string>& args, size_t n, const char* usage) {
    return args.size() == n ? "" : std::string("expected ") + usage;
}

double rounded(double v, double unit) { return std::round(v / unit) * unit; }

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
        if (r && !r->name.empty()) return r->name;
    }
    return k.name;
}

// Topmost object of that name that can be seen (and so touched).
const DisplayObject* findTopmost(const Group& g, const std::string& name) {
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const DisplayObject& k = **it;
        if (!k.isVisible || k.alpha <= 0) continue;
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
        const double a = alpha * k.alpha;
        if (!k.isVisible || a <= 0) continue;
        const bool touchable = inTouchable || k.hasTouchListener();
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
        if (touchable) o["touchable"] = true;
        out.push_back(std::move(o));
    }
}

} // namespace

ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine) {}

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
    for (const auto& ext : extensions_) ext(d);
    return d;
}

int ScriptDriver::run(std::istream& script, std::ostream& out, std::ostream& err) {
    std::string line;
    int lineNo = 0;
    bool exitNow = false, untilFailed = false;
    std::string untilMessage;

    auto point = [](const std::vector<std::string>& a, double& x, double& y) -> std::string {
        if (a.size() != 2 || !number(a[0], x) || !number(a[1], y)) return "expected X Y (stage pixels)";
        return "";
    };
    std::map<std::string, Command> builtins = {
        {"wait",
         [&](const std::vector<std::string>& a) -> std::string {
             int64_t ms;
             if (a.size() != 1 || !number(a[0], ms) || ms < 0) return "expected wait MS";
             engine_.advanceBy(ms);
             return "";
         }},
        {"touch",
         [&](const std::vector<std::string>& a) {
             double x, y;
             auto e = point(a, x, y);
             if (e.empty()) engine_.touchBegan(x, y), engine_.touchEnded(x, y);
             return e;
         }},
        {"press",
         [&](const std::vector<std::string>& a) {
             double x, y;
             auto e = point(a, x, y);
             if (e.empty()) engine_.touchBegan(x, y);
             return e;
         }},
        {"release",
         [&](const std::vector<std::string>& a) {
             double x, y;
             auto e = point(a, x, y);
             if (e.empty()) engine_.touchEnded(x, y);
             return e;
         }},
        {"cancel",
         [&](const std::vector<std::string>& a) {
             double x, y;
             auto e = point(a, x, y);
             if (e.empty()) engine_.touchCancelled(x, y);
             return e;
         }},
        {"hold",
         [&](const std::vector<std::string>& a) -> std::string {
             double x, y;
             int64_t ms;
             if (a.size() != 3 || !number(a[0], x) || !number(a[1], y) || !number(a[2], ms) || ms < 0)
                 return "expected hold X Y MS";
             engine_.touchBegan(x, y);
             engine_.advanceBy(ms);
             engine_.touchEnded(x, y);
             return "";
         }},
        {"touch-named",
         [&](const std::vector<std::string>& a) -> std::string {
             if (a.empty()) return "expected touch-named NAME";
             const std::string name = joined(a);
             const DisplayObject* o = findTopmost(engine_.stage().root(), name);
             if (!o) return "no visible object named \"" + name + "\"";
             const Point at = aimPoint(*o);
             engine_.touchBegan(at.x, at.y);
             engine_.touchEnded(at.x, at.y);
             return "";
         }},
        {"key",
         [&](const std::vector<std::string>& a) -> std::string {
             auto key = a.size() == 1 ? keyNamed(a[0]) : std::nullopt;
             if (!key) return "expected key activate|back|pause|up|down|left|right";
             engine_.keyEvent(*key, true);
             engine_.keyEvent(*key, false);
             return "";
         }},
        {"key-hold",
         [&](const std::vector<std::string>& a) -> std::string {
             int64_t ms;
             auto key = a.size() == 2 ? keyNamed(a[0]) : std::nullopt;
             if (!key || !number(a[1], ms) || ms < 0) return "expected key-hold KEY MS";
             engine_.keyEvent(*key, true);
             engine_.advanceBy(ms);
             engine_.keyEvent(*key, false);
             return "";
         }},
        {"gyro",
         [&](const std::vector<std::string>& a) {
             double x, y;
             if (a.size() != 2 || !number(a[0], x) || !number(a[1], y)) return std::string("expected gyro RX RY");
             engine_.gyroscope().feed(x, y);
             engine_.scenes().processPending();
             return std::string();
         }},
        {"suspend",
         [&](const std::vector<std::string>& a) {
             auto e = need(a, 0, "no arguments");
             if (e.empty()) engine_.sendSystemEvent(SystemEventType::ApplicationSuspend);
             return e;
         }},
        {"resume",
         [&](const std::vector<std::string>& a) {
             auto e = need(a, 0, "no arguments");
             if (e.empty()) engine_.sendSystemEvent(SystemEventType::ApplicationResume);
             return e;
         }},
        {"exit",
         [&](const std::vector<std::string>& a) {
             auto e = need(a, 0, "no arguments");
             if (e.empty()) {
                 engine_.sendSystemEvent(SystemEventType::ApplicationExit);
                 exitNow = true;
             }
             return e;
         }},
        {"until-scene",
         [&](const std::vector<std::string>& a) -> std::string {
             int64_t maxMs;
             if (a.size() != 2 || !number(a[1], maxMs) || maxMs < 0) return "expected until-scene NAME MAX_MS";
             const int64_t deadline = engine_.nowMs() + maxMs;
             // Walks the clock one wake-up (frame or timer) at a time, so it stops as soon as the scene is up.
             while (engine_.scenes().currentSceneName() != a[0]) {
                 const int64_t next = std::max(engine_.nextWakeMs(), engine_.nowMs());
                 if (next > deadline || engine_.quitRequested()) {
                     engine_.advanceBy(deadline - engine_.nowMs());
                     untilFailed = true;
                     untilMessage = "scene \"" + a[0] + "\" not reached within " + a[1] + " ms (now \"" +
                                    engine_.scenes().currentSceneName() + "\")";
                     return "";
                 }
                 engine_.advanceBy(next - engine_.nowMs());
             }
             return "";
         }},
        {"dump",
         [&](const std::vector<std::string>& a) {
             auto e = need(a, 0, "no arguments");
             if (e.empty()) out << writeJson(dump()) << std::endl; // a flag need not be valid UTF-8
             return e;
         }},
        {"frame-stats",
         [&](const std::vector<std::string>& a) {
             auto e = need(a, 0, "no arguments");
             if (!e.empty()) return e;
             const FrameSummary s = engine_.frameStats().takeSummary();
             char buf[240];
             std::snprintf(buf, sizeof buf,
                           "frame-stats frames %zu work max %.2f p99 %.2f gap max %.2f p99 %.2f draw max %.2f p99 %.2f",
                           s.frames, s.workMaxMs, s.workP99Ms, s.gapMaxMs, s.gapP99Ms, s.drawMaxMs, s.drawP99Ms);
             out << buf << std::endl;
             return e;
         }},
        {"screenshot",
         [&](const std::vector<std::string>& a) -> std::string {
             if (a.size() != 1) return "expected screenshot FILE.png";
             return engine_.screenshot(a[0]) ? "" : "cannot write " + a[0];
         }},
    };

    while (std::getline(script, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = words(line);
        if (w.empty()) continue;
        const std::string name = w[0];
        std::vector<std::string> args(w.begin() + 1, w.end());
        const Command* cmd = nullptr;
        if (auto it = commands_.find(name); it != commands_.end()) cmd = &it->second;
        else if (auto b = builtins.find(name); b != builtins.end()) cmd = &b->second;
        std::string error = cmd ? (*cmd)(args) : "unknown command \"" + name + "\"";
        if (!error.empty()) {
            err << "script line " << lineNo << ": " << line << ": " << error << std::endl;
            return 2;
        }
        if (untilFailed) {
            err << "script line " << lineNo << ": " << line << ": " << untilMessage << std::endl;
            return 3;
        }
        if (exitNow || engine_.quitRequested()) return 0;
    }
    return 0;
}

} // namespace engine
