#include "tools/storyplayer/ScreenSteps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "game/case/iDataTables.h"
#include "game/conversation/conversationScene.h"
#include "game/conversation/storyControl.h"
#include "game/investigate/investigateManager.h"
#include "game/save/fileSave.h"
#include "game/search/scanModel.h"
#include "game/state/storyNames.h"
#include "game/travel/mapRules.h"

namespace storyplayer {

namespace {

using engine::DisplayObject;

// More answers than this at one question of one visit means the conversation cannot get past it.
constexpr int kAskedAgainLimit = 12;

bool shown(const DisplayObject& o) { return o.isVisible && o.alpha > 0; }

// Every shown object, in drawing order (a hidden group hides what it holds); with evenClear, also the
// visible ones that are fully transparent for now (fading in).
void collect(const engine::Group& g, std::vector<const DisplayObject*>& out, bool evenClear) {
    for (const auto& child : g.children()) {
        if (!child->isVisible || (!evenClear && !shown(*child))) continue;
        out.push_back(child.get());
        if (child->kind() == DisplayObject::Kind::Group) collect(static_cast<const engine::Group&>(*child), out, evenClear);
    }
}

std::vector<const DisplayObject*> shownObjects(engine::Engine& e) {
    std::vector<const DisplayObject*> out;
    collect(e.stage().root(), out, false);
    return out;
}

std::vector<const DisplayObject*> visibleObjects(engine::Engine& e) {
    std::vector<const DisplayObject*> out;
    collect(e.stage().root(), out, true);
    return out;
}

// What an object is called on screen: a text by what it says, anything else by its name.
std::string label(const DisplayObject& o) {
    if (o.kind() == DisplayObject::Kind::Text) return static_cast<const engine::Text&>(o).text();
    return o.name;
}

const DisplayObject* named(const std::vector<const DisplayObject*>& all, const std::string& name, bool touchable) {
    for (const auto* o : all)
        if (label(*o) == name && (!touchable || o->hasTouchListener())) return o;
    return nullptr;
}

Move tapOn(const DisplayObject& o, const std::string& what, int holdMs = 0) {
    const auto b = o.stageBounds();
    return {b.x + b.width / 2, b.y + b.height / 2, holdMs, what};
}

bool fullScreen(const DisplayObject& o) {
    const auto b = o.stageBounds();
    return b.width >= engine::kStageWidth && b.height >= engine::kStageHeight;
}

// The touchable box under a text (the checklist's rows and its Back button are boxes with a text on top).
const DisplayObject* boxUnder(const std::vector<const DisplayObject*>& all, const DisplayObject& text) {
    const auto t = text.stageBounds();
    const double cx = t.x + t.width / 2, cy = t.y + t.height / 2;
    for (const auto* o : all) {
        if (!o->hasTouchListener() || fullScreen(*o)) continue;
        const auto b = o->stageBounds();
        if (cx >= b.x && cx <= b.x + b.width && cy >= b.y && cy <= b.y + b.height) return o;
    }
    return nullptr;
}

bool onStage(const DisplayObject& o) {
    const auto b = o.stageBounds();
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    return cx > 0 && cy > 0 && cx < engine::kStageWidth && cy < engine::kStageHeight;
}

// --- the screens ---

std::optional<Move> startMenu(ScreenView& v) {
    const auto all = shownObjects(v.ctx.engine);
    // Only a game already saved asks before erasing it; the route always starts anew.
    if (const auto* okay = named(all, "Okay", true)) return tapOn(*okay, "Okay");
    // The buttons slide in from the left; a touch counts once New is in its place.
    if (const auto* n = named(all, "New", true); n && n->alpha >= 1 && n->stageBounds().x >= 0) return tapOn(*n, "New");
    return std::nullopt;
}

// The interview question a checklist row asks (a row may add a note after the question's text).
const tamsel::caseTables::QuestionRow* questionOf(const std::string& rowText) {
    for (const auto& q : tamsel::caseTables::questionRows())
        if (rowText.rfind(std::string(q.text), 0) == 0) return &q;
    return nullptr;
}

bool asksFor(const Route& route, std::string_view questionId) {
    return std::any_of(route.questions.begin(), route.questions.end(), [&](const char* q) { return questionId == q; });
}

bool heldBack(const ScreenView& v, const char* opens);

// A route that solves the case asks the questions it names first, then each one not yet asked in the
// checklist's order; the rapport talks only where the route names them (they cost an hour of study and
// decide the friendships).
const DisplayObject* firstOpenQuestion(ScreenView& v, const std::vector<const DisplayObject*>& rows) {
    auto open = [&](const DisplayObject* r, bool named) {
        const auto* q = questionOf(label(*r));
        if (!q || heldBack(v, std::string(q->id).c_str()) || (q->isRapport && !asksFor(v.route, q->id)) ||
            (named && !asksFor(v.route, q->id)))
            return false;
        return !v.ctx.fileSave->checkVariable(std::string(q->id) + "Complete");
    };
    for (bool named : {true, false})
        for (const auto* r : rows)
            if (open(r, named)) return r;
    return nullptr;
}

// The checklist of an interview: the route's question (or the first open one), then Back.
std::optional<Move> checklist(ScreenView& v, const std::vector<const DisplayObject*>& all, const DisplayObject& back) {
    if (v.memo["picked"] == 0) {
        std::vector<const DisplayObject*> rows;
        for (const auto* o : all) {
            if (o->kind() != DisplayObject::Kind::Text || o == &back || label(*o).empty()) continue;
            if (const auto* box = boxUnder(all, *o); box && box != boxUnder(all, back)) rows.push_back(o);
        }
        const DisplayObject* pick = rows.empty() ? nullptr : rows.front();
        if (!v.route.picks(tamsel::names::kPDACaseView, "only explore"))
            if (const auto* open = firstOpenQuestion(v, rows)) pick = open;
        v.memo["picked"] = 1;
        if (pick) return tapOn(*boxUnder(all, *pick), "question \"" + label(*pick) + "\"");
    }
    const auto* box = boxUnder(all, back);
    if (!box) return std::nullopt;
    v.memo["picked"] = 0;
    return tapOn(*box, "Back");
}

// Answers are held; the four highlights stand in a column, answer n in the n-th from the top.
std::optional<Move> conversation(ScreenView& v) {
    const auto all = shownObjects(v.ctx.engine);
    // A locked rapport talk asks first whether to study for it: yes, then a wait for the popup to go.
    if (v.ctx.engine.nowMs() - v.memo["confirmedAt"] < 3000 && v.memo.count("confirmedAt")) return std::nullopt;
    if (const auto* confirm = named(all, "Confirm", false))
        if (const auto* box = boxUnder(all, *confirm)) {
            v.memo["confirmedAt"] = static_cast<int>(v.ctx.engine.nowMs());
            return tapOn(*box, "Confirm");
        }
    if (const auto* back = named(all, "Back", false)) return checklist(v, all, *back);
    std::vector<const DisplayObject*> highlights;
    for (const auto* o : visibleObjects(v.ctx.engine))
        if (o->name == "UI/BDSelect.png" && o->hasTouchListener()) highlights.push_back(o);
    if (highlights.empty()) return std::nullopt; // narration: the voice moves it on
    // The answers fade in one after another; the choice waits until every one is there.
    for (const auto* h : highlights)
        if (h->alpha < tamsel::ConversationScene::kHighlightRest - 0.01) return std::nullopt;
    std::sort(highlights.begin(), highlights.end(), [](auto* a, auto* b) { return a->y < b->y; });
    const std::string chapter = v.ctx.passedData.currentScene.value_or("");
    const int scene = v.ctx.storyControl->currentSceneId();
    // The route's own answer (else the first) is held the first time; a question the chapter asks again
    // (a hub of questions) gets the next answer each time, so the conversation runs through them and on.
    const int times = v.memo["asked:" + std::to_string(scene)]++;
    if (times >= kAskedAgainLimit) {
        v.problem = chapter + " scene " + std::to_string(scene) + " asks again after " + std::to_string(times) + " answers";
        return std::nullopt;
    }
    const int named = v.route.answerFor(chapter, scene);
    // Answer n stands at the n-th place from the top; a hidden highlight belongs to an empty line.
    constexpr double kFirstTop = 468, kStep = 50;
    auto answerOf = [&](const DisplayObject* h) { return static_cast<int>((h->y - kFirstTop) / kStep + 0.5) + 1; };
    size_t first = 0;
    for (size_t i = 0; i < highlights.size(); ++i)
        if (named && answerOf(highlights[i]) == named) first = i;
    const DisplayObject* held = highlights[(first + times) % highlights.size()];
    return tapOn(*held, "hold answer " + std::to_string(answerOf(held)) + " in " + chapter + " scene " + std::to_string(scene),
                 tamsel::ConversationScene::kHoldMs + 200);
}

std::optional<Move> waitOnly(ScreenView&) { return std::nullopt; }

std::string keyOf(const DisplayObject& o) {
    const auto b = o.stageBounds();
    return "touched:" + o.name + "@" + std::to_string(int(b.x)) + "," + std::to_string(int(b.y));
}

int rankIn(const std::vector<std::string>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (name.find(list[i]) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// On the city map a place takes touches on its label and on its marker ("Location", drawn from the place's
// corner): a route that never goes there ("never Haight-Ashbury-Clinic") keeps off both.
bool markerOfPlaceNeverVisited(const ScreenView& v, const std::string& scene, const DisplayObject& o) {
    if (scene != tamsel::names::kDisplayMap || o.name != "Location") return false;
    for (const auto& place : tamsel::mapRules::generalMapPlaces())
        if (v.route.picks(scene, std::string("never ") + place.name) && std::abs(o.x - o.width / 2 - place.marker.x) < 3 &&
            std::abs(o.y - o.height / 2 - place.marker.y) < 3)
            return true;
    return false;
}

// A screen explored as a player new to it would: whatever takes a touch and was touched least over the
// play, the screen's preferred names first and its way out last. Touches wait for the screen to settle.
// What covers the whole stage is left alone: covers and backdrops hold touches back, and the case
// screen's portraits, drawn over the whole stage, open tabs that the explorer cannot yet play.
struct Explore {
    std::vector<std::string> first; // fragments of names to try before the rest
    std::vector<std::string> last;  // tried only when everything else was touched as often
    int settleMs = 1200;
    std::optional<Move> operator()(ScreenView& v) const {
        const int64_t now = v.ctx.engine.nowMs();
        if (now - v.memo["lastMoveAt"] < settleMs && v.memo.count("moves")) return std::nullopt;
        std::vector<const DisplayObject*> options;
        for (const auto* o : shownObjects(v.ctx.engine))
            if (o->hasTouchListener() && onStage(*o) && o->alpha >= 0.5 && !fullScreen(*o)) options.push_back(o);
        // A route may keep away from the way out ("never StopWorking") to see what the screen does without it.
        const std::string scene = v.ctx.engine.scenes().currentSceneName();
        // On the first case Stop Working is the only way the evening ends, so it is kept there.
        const bool firstCase = v.ctx.passedData.currentInvestigate == "KylerCase";
        std::erase_if(options, [&](const DisplayObject* o) {
            return (v.route.picks(scene, "never " + o->name) || markerOfPlaceNeverVisited(v, scene, *o)) &&
                   !(firstCase && o->name == "StopWorking");
        });
        if (options.empty()) return std::nullopt;
        auto score = [&](const DisplayObject* o) {
            const int touched = v.lasting[keyOf(*o)];
            const int f = rankIn(first, o->name), l = rankIn(last, o->name);
            return std::make_tuple(touched + (l >= 0 ? 1 : 0), f >= 0 ? f : 99, o->stageBounds().y, o->stageBounds().x);
        };
        const auto* pick = *std::min_element(options.begin(), options.end(),
                                             [&](auto* a, auto* b) { return score(a) < score(b); });
        ++v.lasting[keyOf(*pick)];
        v.memo["lastMoveAt"] = static_cast<int>(now);
        ++v.memo["moves"];
        return tapOn(*pick, "touch " + (pick->name.empty() ? std::string(pick->kindName()) : pick->name));
    }
};

// The crime scenes: what the file says can be found on this view first, then the ways to other views,
// then the exit; traps only when the route asks for them. The shooting sequences: a shot whenever the
// aim is on a target, and in the two standoffs only when the route shoots.
std::optional<Move> investigation(ScreenView& v) {
    auto& m = *v.ctx.investigateManager;
    const std::string key = v.ctx.passedData.currentInvestigate.value_or("");
    if (v.memo["walkCounted"]++ == 0) ++v.lasting["walks:" + key];
    if (m.busy() || m.voicePlaying()) return std::nullopt;
    if (m.shooting()) {
        const auto aim = m.aimPoint();
        if (!m.reticle() || m.reticle()->alpha <= 0) return std::nullopt;
        const bool standoff = key == "shootingWally" || key == "shootingGoon";
        bool onTarget = false;
        for (const auto& t : m.targets())
            onTarget = onTarget || (aim.x > t.left && aim.x < t.right && aim.y > t.top && aim.y < t.bottom);
        const bool routeShoots = v.route.picks("investigateScene", key + ": shoot");
        // A route may fail the training's shooting once: no shot at all, or every shot at a head.
        const bool firstWalk = v.lasting["walks:" + key] <= 1;
        if (firstWalk && v.route.picks("investigateScene", key + ": hold fire once")) return std::nullopt;
        const bool atHeads = firstWalk && v.route.picks("investigateScene", key + ": at the heads once");
        // The reticle patrols from target to target; where it comes to rest it is aimed.
        const int at = static_cast<int>(aim.x) * 10000 + static_cast<int>(aim.y);
        const int still = v.memo["aimAt"] == at ? ++v.memo["aimStill"] : (v.memo["aimStill"] = 0);
        v.memo["aimAt"] = at;
        const bool aimed = onTarget || (still >= 3 && m.reticle()->alpha >= 1);
        // A route shoots in a standoff once; the second time round it holds fire and the story goes on.
        const bool shootsNow = routeShoots && v.lasting["walks:" + key] <= 1;
        if (standoff ? !shootsNow : !(aimed || atHeads)) return std::nullopt;
        if (v.ctx.engine.nowMs() - v.memo["lastShotAt"] < 400) return std::nullopt;
        v.memo["lastShotAt"] = static_cast<int>(v.ctx.engine.nowMs());
        // On a target the shot goes where the aim is; a target narrower than the patrol's offset is shot at
        // its nearest edge point (the game scatters a shot far from the aim, so that may take a few).
        double x = aim.x, y = aim.y;
        if (atHeads && !m.targets().empty()) {
            x = m.targets().front().headX, y = m.targets().front().headY;
        } else if (!onTarget && !standoff && !m.targets().empty()) {
            const auto* near = &m.targets().front();
            for (const auto& t : m.targets())
                if (t.bodyHits == 0) {
                    near = &t;
                    break;
                }
            x = std::clamp(aim.x, near->left + 2, near->right - 2);
            y = std::clamp(aim.y, near->top + 2, near->bottom - 2);
        }
        return Move{x, y, 0, "shoot at " + std::to_string(int(x)) + "," + std::to_string(int(y))};
    }
    const int view = m.currentView();
    const auto& spots = m.hotSpots();
    auto done = [&](const tamsel::HotSpot& h) { return v.memo["spot:" + std::to_string(h.index)] > 0; };
    // A trap springs unless the flag that disarms it is set (the keycard before the lift).
    auto springs = [&](const tamsel::HotSpot& h) { return h.checkTrap && !v.ctx.fileSave->checkVariable(h.trapVariable); };
    // A route may leave one find out on its first walk through an investigation (to fail the training once).
    const bool firstWalk = v.lasting["walks:" + key] <= 1;
    // Or walk into its trap on the first walk, leaving out the find that would disarm it.
    const bool wantsTrap = firstWalk && v.route.picks("investigateScene", key + ": spring the trap");
    auto disarms = [&](const tamsel::HotSpot& h) {
        return h.SaveId && std::any_of(spots.begin(), spots.end(), [&](const auto& t) { return t.checkTrap && t.trapVariable == *h.SaveId; });
    };
    auto leftOut = [&](const tamsel::HotSpot& h) {
        if (wantsTrap && disarms(h)) return true;
        return firstWalk && h.SaveId && v.route.picks("investigateScene", key + ": leave out " + *h.SaveId + " once");
    };
    auto isFind = [&](const tamsel::HotSpot& h) {
        return (h.SaveId || h.magFind) && !h.isDirectExit && !springs(h) && !leftOut(h);
    };
    auto isWayOut = [&](const tamsel::HotSpot& h) { return (h.turnOnExit || h.isDirectExit) && !springs(h); };
    // The first spot to touch on this view on the shortest walk to a spot that satisfies the goal.
    auto towards = [&](const std::function<bool(const tamsel::HotSpot&)>& goal) -> const tamsel::HotSpot* {
        std::map<int, const tamsel::HotSpot*> firstStep{{view, nullptr}};
        std::vector<int> frontier{view};
        for (size_t i = 0; i < frontier.size(); ++i) {
            const int at = frontier[i];
            for (const auto& h : spots) {
                if (h.id != at || (springs(h) && !wantsTrap) || leftOut(h)) continue;
                if (goal(h)) return at == view ? &h : firstStep[at];
                if (h.isDirectExit || h.nextId == at || firstStep.count(h.nextId)) continue;
                firstStep[h.nextId] = at == view ? &h : firstStep[at];
                frontier.push_back(h.nextId);
            }
        }
        return nullptr;
    };
    // The exit sign comes up where the walk may end; it is taken once nothing is left to find.
    if (wantsTrap)
        if (const auto* trap = towards([&](const tamsel::HotSpot& h) { return springs(h); })) {
            ++v.memo["spot:" + std::to_string(trap->index)];
            return Move{(trap->x + trap->x1) / 2, (trap->y + trap->y1) / 2, 0, key + " view " + std::to_string(view) + " towards a trap"};
        }
    const tamsel::HotSpot* toFind = towards([&](const tamsel::HotSpot& h) { return isFind(h) && !done(h); });
    const auto& sign = m.exitSign();
    if (!toFind && sign && sign->isVisible && sign->alpha > 0) {
        if (sign->alpha < 0.9) return std::nullopt;
        return tapOn(*sign, "ExitLocation");
    }
    const tamsel::HotSpot* pick = toFind ? toFind : towards([&](const tamsel::HotSpot& h) { return isWayOut(h) && !done(h); });
    if (!pick) return std::nullopt;
    ++v.memo["spot:" + std::to_string(pick->index)];
    return Move{(pick->x + pick->x1) / 2, (pick->y + pick->y1) / 2, 0,
                key + " view " + std::to_string(view) + " spot " + std::to_string(pick->index)};
}

// --- solving the warehouse case: the case screen, the search screen and the evidence review ---

// Every route plays the case for its answers unless it only looks round the screens.
bool solves(const ScreenView& v) { return !v.route.picks(tamsel::names::kPDACaseView, "only explore"); }
bool flag(const ScreenView& v, const char* name) { return v.ctx.fileSave->checkVariable(std::string(name)); }

// Where a picture answers a touch: inside its box, on the kept pixels of a trimmed frame (the case
// screen's people and tabs are full-stage pictures painted in one part each).
bool paintedAt(const DisplayObject& o, double x, double y) {
    if (!o.hitTest(x, y)) return false;
    if (o.kind() != DisplayObject::Kind::Image) return true;
    const auto& image = static_cast<const engine::Image&>(o);
    if (!image.source.trimmed) return true;
    const auto p = image.stageToLocal(x, y);
    return p.x >= image.source.sourceX && p.y >= image.source.sourceY &&
           p.x < image.source.sourceX + image.source.width && p.y < image.source.sourceY + image.source.height;
}

// A point where the object takes the touch and nothing touchable drawn above it does; the one nearest the
// middle of its painted part.
std::optional<Move> touchOn(const std::vector<const DisplayObject*>& all, const DisplayObject& target, const std::string& what) {
    const auto b = target.stageBounds();
    auto above = std::find(all.begin(), all.end(), &target);
    if (above == all.end()) return std::nullopt;
    std::vector<std::pair<double, double>> hits;
    constexpr double kStep = 6;
    for (double y = std::max(0.0, b.y); y < std::min<double>(engine::kStageHeight, b.y + b.height); y += kStep)
        for (double x = std::max(0.0, b.x); x < std::min<double>(engine::kStageWidth, b.x + b.width); x += kStep) {
            if (!paintedAt(target, x, y)) continue;
            const bool covered = std::any_of(above + 1, all.end(), [&](const DisplayObject* o) {
                return o->hasTouchListener() && !fullScreen(*o) && o->alpha >= 0.5 && paintedAt(*o, x, y);
            }) || std::any_of(above + 1, all.end(), [&](const DisplayObject* o) {
                return o->hasTouchListener() && fullScreen(*o) && o->alpha >= 0.5 && paintedAt(*o, x, y);
            });
            if (!covered) hits.emplace_back(x, y);
        }
    if (hits.empty()) return std::nullopt;
    double sx = 0, sy = 0;
    for (const auto& [x, y] : hits) sx += x, sy += y;
    sx /= double(hits.size()), sy /= double(hits.size());
    auto best = *std::min_element(hits.begin(), hits.end(), [&](auto a, auto c) {
        return std::hypot(a.first - sx, a.second - sy) < std::hypot(c.first - sx, c.second - sy);
    });
    return Move{best.first, best.second, 0, what};
}

const DisplayObject* namedShown(const std::vector<const DisplayObject*>& all, const std::string& name, double minAlpha = 0.99) {
    for (const auto* o : all)
        if (o->name == name && o->hasTouchListener() && o->alpha >= minAlpha) return o;
    return nullptr;
}

// The searches a route runs: the bank that opens Moore's insurance question, and the quick looks that
// open the rapport talks of a route that asks them.
struct WantedSearch {
    const char* person; // the portrait, and "Tab" + person on the search screen
    const char* active; // the flag that puts the person on the case screen
    int node;
    const char* opens;  // the question flag the result grants
    bool always;        // else only for a route that asks that question
    const char* asked;  // the checklist takes no other choice before the person's required first question
    bool studied;       // a rapport talk: studied for on the case screen before it can be asked
    bool full = false;  // the finding is only in the full scan
};
constexpr WantedSearch kWantedSearches[] = {
    {"Moore", "MooreActive", 3, "MooreQuestionInsurance", true, "MooreQuestion1Complete", false},
    {"Moore", "MooreActive", 4, "MooreRapportBike", false, "MooreQuestion1Complete", true},
    {"Holly", "HollyActive", 1, "HollyRapportTeacher", false, "HollyActive", true},
    // Moore's phone records, which his interview cites when the route has run them ("questions" names the flag)
    {"Moore", "MooreActive", 5, "MooreSearchHollyAlibi", false, "MooreQuestion1Complete", false},
    // Holly's phone records, which her night-of-the-fire answer cites when the route has run them
    {"Holly", "HollyActive", 5, "HollyPhoneRecords", false, "HollyActive", false},
    // the full scans whose findings the interviews cite: Moore's old escort bookings, Holly's second profile
    {"Moore", "MooreActive", 4, "MooreSearchEscort", false, "MooreQuestion1Complete", false, true},
    {"Holly", "HollyActive", 6, "HollyEscortProfile", false, "HollyActive", false, true},
};

// A route may hold a rapport talk back until another flag is set ("HollyRapportTeacher after MooreGoodFriends"),
// to make its friendships in the other order.
bool heldBack(const ScreenView& v, const char* opens) {
    for (const auto& [screen, what] : v.route.screenPicks) {
        const std::string pick = what, prefix = std::string(opens) + " after ";
        if (pick.rfind(prefix, 0) == 0 && !flag(v, pick.substr(prefix.size()).c_str())) return true;
    }
    return false;
}

// A route may leave the policy for a while: its study and the appraiser's call one a morning (so Kyler's
// morning calls speak of each), or the call until Moore has named his supplier.
bool policyHeldBack(const ScreenView& v) {
    const int hour = v.ctx.passedData.time24Hour.value_or(8);
    if (v.route.picks(tamsel::names::kPDACaseView, "the policy one step a morning") && hour != 8) return true;
    return v.route.picks(tamsel::names::kPDACaseView, "the appraiser after the supplier") && flag(v, "MooreInsuranceC") &&
           !flag(v, "MooreQuestionSupplierComplete");
}

const WantedSearch* searchNeeded(const ScreenView& v) {
    for (const auto& w : kWantedSearches)
        if ((w.always || asksFor(v.route, w.opens)) && !heldBack(v, w.opens) && flag(v, w.active) && !flag(v, w.opens)) return &w;
    return nullptr;
}

// What the case needs next from the case screen: a search that opens a question, or the evidence
// review's call; nothing when the interviews and the map take it on.
std::string caseNeed(ScreenView& v) {
    // The first case starts with Kyler's cover photo posted from the evidence review.
    if (v.ctx.passedData.currentInvestigate == "KylerCase") return flag(v, "KylerPhotoPublished") ? "" : "evidence";
    if (const auto* w = searchNeeded(v)) return std::string("search ") + w->person;
    // A rapport talk the route asks is studied for on the case screen (only there is it offered locked).
    // One talk studied a visit, each in a checklist of its own.
    for (const auto& w : kWantedSearches) {
        const std::string id = w.opens;
        if (v.memo["studied"] && !v.memo["rowTapped:" + id]) continue;
        if (w.studied && asksFor(v.route, w.opens) && !heldBack(v, w.opens) && flag(v, w.opens) && flag(v, w.asked) && !flag(v, (id + ":Unlocked").c_str()) &&
            !flag(v, (id + "Complete").c_str()))
            return std::string("unlock ") + w.person + " " + id;
    }
    if ((flag(v, "MooreInsuranceB") || flag(v, "MooreInsuranceC")) && !flag(v, "MooreInsuranceD") && !policyHeldBack(v)) return "evidence";
    if (flag(v, "MooreQuestionSupplierComplete")) return "stop";
    return "";
}

// The tab of a person's set: each set unfolds under its own portrait's name.
const DisplayObject* tabOf(const std::vector<const DisplayObject*>& all, const char* tab, const std::string& person) {
    const double x = person == "Holly" ? 340 : person == "Moore" ? 640 : 980;
    for (const auto* o : all) {
        if (o->name != tab || !o->hasTouchListener() || o->alpha < 0.99) continue;
        const auto b = o->stageBounds();
        if (std::abs(b.x + b.width / 2 - x) < 60) return o;
    }
    return nullptr;
}

// The box drawn under a text (the case screen's tab pictures cover the checklist's place too).
const DisplayObject* rectUnder(const std::vector<const DisplayObject*>& all, const DisplayObject& text) {
    const auto t = text.stageBounds();
    const double cx = t.x + t.width / 2, cy = t.y + t.height / 2;
    const DisplayObject* found = nullptr;
    for (const auto* o : all) {
        const bool box = o->kind() == DisplayObject::Kind::Rect || o->kind() == DisplayObject::Kind::RoundedRect;
        if (!box || !o->hasTouchListener() || fullScreen(*o)) continue;
        const auto b = o->stageBounds();
        if (cx >= b.x && cx <= b.x + b.width && cy >= b.y && cy <= b.y + b.height) found = o; // the topmost
    }
    return found;
}

// The interview checklist on the case screen: the locked row, its popup's Confirm, then Back.
std::optional<Move> unlockStep(ScreenView& v, const std::vector<const DisplayObject*>& all, const std::string& person,
                               const std::string& id) {
    if (const auto* confirm = named(all, "Confirm", false))
        if (const auto* box = rectUnder(all, *confirm)) {
            v.memo["studied"] = 1;
            return tapOn(*box, "Confirm");
        }
    if (const auto* back = named(all, "Back", false)) {
        if (!v.memo["rowTapped:" + id])
            for (const auto* o : all)
                if (const auto* q = o->kind() == DisplayObject::Kind::Text ? questionOf(label(*o)) : nullptr; q && q->id == id)
                    if (const auto* box = rectUnder(all, *o)) {
                        v.memo["rowTapped:" + id] = 1;
                        return tapOn(*box, "row \"" + label(*o) + "\"");
                    }
        if (const auto* box = rectUnder(all, *back)) return tapOn(*box, "Back");
        return std::nullopt;
    }
    if (const auto* tab = tabOf(all, "TabInterview", person)) return touchOn(all, *tab, person + "'s interview tab");
    if (const auto* who = named(all, person, true)) {
        return touchOn(all, *who, person);
    }
    return std::nullopt;
}

std::optional<Move> caseScreen(ScreenView& v) {
    static const Explore explore{{}, {"Stop"}};
    if (!solves(v)) return explore(v);
    const int64_t now = v.ctx.engine.nowMs();
    // Nothing is touched before the screen has faded in: a touch then is lost, and the explorer would count it.
    if (!v.memo.count("moves")) v.memo["lastMoveAt"] = static_cast<int>(now), v.memo["moves"] = 0;
    if (now - v.memo["lastMoveAt"] < 1500) return std::nullopt;
    const auto all = shownObjects(v.ctx.engine);
    const std::string need = caseNeed(v);
    std::optional<Move> move;
    // A checklist left open once its talk is studied for is closed before anything else on the screen.
    if (need.rfind("unlock ", 0) != 0 && !named(all, "Confirm", false))
        if (const auto* back = named(all, "Back", false))
            if (const auto* box = rectUnder(all, *back)) move = tapOn(*box, "Back");
    // While a checklist or its popup is still on the stage (fading in or out), nothing else is touched.
    const auto visible = visibleObjects(v.ctx.engine);
    const bool checklistUp = named(visible, "Back", false) || named(visible, "Confirm", false);
    if (move) {
    } else if (checklistUp && need.rfind("unlock ", 0) != 0) {
        return std::nullopt;
    } else if (need.rfind("search ", 0) == 0 && v.lasting[need] < 4) {
        // The person first, then the search tab that unfolds under their name.
        const std::string person = need.substr(7);
        if (const auto* tab = tabOf(all, "TabSearch", person)) move = touchOn(all, *tab, person + "'s search tab");
        else if (const auto* who = named(all, person, true)) {
            move = touchOn(all, *who, person);
        }
        if (move && move->what != person) ++v.lasting[need];
    } else if (need.rfind("unlock ", 0) == 0 && v.lasting[need] < 12) {
        const std::string person = need.substr(7, need.find(' ', 7) - 7), id = need.substr(need.find(' ', 7) + 1);
        move = unlockStep(v, all, person, id);
        if (!move) return std::nullopt; // the checklist or its popup is on its way
        ++v.lasting[need];
    } else if (need == "evidence" && v.lasting["reviews"] < 6) {
        for (const char* b : {"Evidence", "EvidenceNew"})
            if (const auto* o = namedShown(all, b)) move = tapOn(*o, b);
        if (move) ++v.lasting["reviews"];
        // The first case's Evidence button fades in while Kyler speaks; it is waited for.
        else if (v.memo["waits"]++ < 30 * engine::kFramesPerSecond) return std::nullopt;
    } else if (need == "stop" && !v.route.picks(tamsel::names::kPDACaseView, "never StopWorking")) {
        if (const auto* o = namedShown(all, "StopWorking")) move = tapOn(*o, "StopWorking");
    }
    if (!move) return explore(v);
    v.memo["lastMoveAt"] = static_cast<int>(now);
    ++v.memo["moves"];
    return move;
}

// The searches one visit chooses, in order: the quick scan the route needs; or, on a route that overheats
// the rig once, full scans from the needed node on until their time weights come to 100 (a heavier load
// runs hotter than the rig bears, without a single speed-up).
struct ScanPick {
    int node;
    bool full;
};
std::vector<ScanPick> scanPicks(ScreenView& v, const WantedSearch& w) {
    if (!v.route.picks(tamsel::names::kB3scanATest, "overheat once") || v.lasting["overheatRuns"]) return {{w.node, w.full}};
    const std::string tab = std::string("Tab") + w.person;
    const double bonus = tamsel::scan::bonusFactor(flag(v, (tab + "Bonus25").c_str()), flag(v, (tab + "Bonus10").c_str()));
    const auto& rows = tamsel::caseTables::scanRows();
    std::vector<ScanPick> picks;
    double actual = 0;
    for (size_t k = 0; k < rows.size() && actual < 100; ++k) {
        const auto& row = rows[(w.node - 1 + k) % rows.size()];
        if (v.ctx.fileSave->checkSearchVariable(std::string(w.person) + "f" + std::to_string(row.id))) continue;
        picks.push_back({row.id, true});
        actual += row.fullAct * bonus;
    }
    if (picks.empty()) return {{w.node, false}}; // every full scan run: nothing left heavy enough
    return picks;
}

// The search screen: the scans the route needs of this person, chosen node by node and started; any other
// visit leaves.
std::optional<Move> searchScreen(ScreenView& v) {
    static const Explore explore{};
    if (!solves(v)) return explore(v);
    const int64_t now = v.ctx.engine.nowMs();
    if (!v.memo.count("moves")) v.memo["lastMoveAt"] = static_cast<int>(now), v.memo["moves"] = 0;
    if (now - v.memo["lastMoveAt"] < 1600) return std::nullopt;
    const auto all = shownObjects(v.ctx.engine);
    const auto* w = searchNeeded(v);
    const bool wanted = w && v.ctx.passedData.searchTarget.value_or("") == std::string("Tab") + w->person;
    const auto picks = wanted ? scanPicks(v, *w) : std::vector<ScanPick>{};
    const size_t chosen = static_cast<size_t>(v.memo["chosen"]);
    std::optional<Move> move;
    if (!wanted) {
        if (const auto* e = namedShown(all, "Exit")) move = touchOn(all, *e, "Exit");
    } else if (chosen < picks.size()) {
        // The ring opens on the first touch; its slice is chosen once it has turned into place.
        const auto& pick = picks[chosen];
        const std::string node = "b" + std::to_string(pick.node), depth = pick.full ? "full" : "quick";
        if (const auto* q = namedShown(all, depth + node); q && v.memo["opened"]) {
            move = touchOn(all, *q, depth + " " + node);
            ++v.memo["chosen"];
            v.memo["opened"] = 0;
        } else if (const auto* c = namedShown(all, "circle" + node)) {
            move = touchOn(all, *c, "scan " + node);
            v.memo["opened"] = 1;
        }
    } else if (namedShown(all, "Exit") && v.memo["starts"]++ < 6) {
        // Start answers once the load meter has settled; the run hides the way out.
        if (const auto* st = namedShown(all, "startButton")) move = touchOn(all, *st, "start");
        if (move && !picks.empty() && picks.front().full) v.lasting["overheatRuns"] = 1;
    }
    if (!move) return std::nullopt;
    v.memo["lastMoveAt"] = static_cast<int>(now);
    ++v.memo["moves"];
    return move;
}

// The city map explored; a route that left a find behind at the warehouse drives back for it once, from
// the general map and within the hours the map lets the agent out to the places of the case.
std::optional<Move> cityMap(ScreenView& v) {
    static const Explore explore{};
    // Once the warehouse is pressed the map is on its way out; nothing else is touched.
    if (v.memo["goingBack"]) return std::nullopt;
    const auto& d = v.ctx.passedData;
    const bool goesBack = v.route.picks(tamsel::names::kDisplayMap, "back to MooresWarehouse") && !v.lasting["backToWarehouse"] &&
                          d.mapId == 3 && tamsel::mapRules::isInterviewHour(d.time24Hour.value_or(8)) &&
                          v.ctx.fileSave->getLocation() != "MooresWarehouse" &&
                          tamsel::mapRules::isOpen("MooresWarehouse", *v.ctx.fileSave, {});
    if (!goesBack) return explore(v);
    const int64_t now = v.ctx.engine.nowMs();
    // The map fades in from black; a press before it has settled is not yet for the places.
    if (!v.memo.count("shownAt")) v.memo["shownAt"] = static_cast<int>(now);
    if (now - v.memo["shownAt"] < 2000) return std::nullopt;
    const auto all = shownObjects(v.ctx.engine);
    const auto* place = namedShown(all, "MooresWarehouse");
    if (!place) return std::nullopt;
    ++v.lasting["backToWarehouse"];
    v.memo["goingBack"] = 1;
    return touchOn(all, *place, "MooresWarehouse");
}

// The evidence review: on to the page with the Unlock button and through it (the cover photo, the policy
// and the appraiser's call); else out.
std::optional<Move> evidenceReview(ScreenView& v) {
    static const Explore explore{};
    if (!solves(v)) return explore(v);
    const int64_t now = v.ctx.engine.nowMs();
    if (now - v.memo["lastMoveAt"] < 1500 && v.memo.count("moves")) return std::nullopt;
    const auto all = shownObjects(v.ctx.engine);
    std::optional<Move> move;
    const bool wanted = v.ctx.passedData.currentInvestigate == "KylerCase"
                            ? !flag(v, "KylerPhotoPublished")
                            : (flag(v, "MooreInsuranceB") || flag(v, "MooreInsuranceC")) && !flag(v, "MooreInsuranceD") && !policyHeldBack(v);
    if (wanted) {
        if (const auto* u = namedShown(all, "Unlock")) move = tapOn(*u, "Unlock");
        else if (const auto* r = namedShown(all, "ArrowRight"); r && v.memo["pages"]++ < 8) move = tapOn(*r, "ArrowRight");
    }
    if (!move && wanted)
        if (const auto* e = namedShown(all, "EXIT")) move = tapOn(*e, "EXIT");
    // The policy left for later is left alone: out at once, off its page first (its Unlock stands where
    // the way out stands on the other pages).
    if (!move && !wanted && policyHeldBack(v)) {
        if (const auto* e = namedShown(all, "EXIT")) move = tapOn(*e, "EXIT");
        else if (const auto* l = namedShown(all, "ArrowLeft")) move = tapOn(*l, "ArrowLeft");
        else if (const auto* r = namedShown(all, "ArrowRight")) move = tapOn(*r, "ArrowRight");
    }
    if (!move) return explore(v);
    v.memo["lastMoveAt"] = static_cast<int>(now);
    ++v.memo["moves"];
    return move;
}

} // namespace

std::string touchableList(engine::Engine& engine) {
    std::string out;
    for (const auto* o : shownObjects(engine))
        if (o->hasTouchListener() && onStage(*o)) {
            const auto b = o->stageBounds();
            out += (out.empty() ? "" : " ") + (o->name.empty() ? std::string(o->kindName()) : o->name) + "@" +
                   std::to_string(int(b.x + b.width / 2)) + "," + std::to_string(int(b.y + b.height / 2)) +
                   (o->alpha < 0.5 ? "(faint)" : "");
        }
    return out;
}


const std::map<std::string, ScreenStep>& screenSteps() {
    namespace n = tamsel::names;
    static const std::map<std::string, ScreenStep> table = {
        {n::kStartMenu, startMenu},
        {n::kGameLoop, waitOnly},
        {n::kConversationScene, conversation},
        {n::kPDACaseView, caseScreen},
        {n::kEvidenceCaseReview, evidenceReview},
        {n::kInvestigateScene, investigation},
        {n::kDisplayMap, cityMap},
        {n::kDrivingDay, waitOnly},
        {n::kB3scanATest, searchScreen},
        {n::kSearchScanResults, Explore{}},
    };
    return table;
}

} // namespace storyplayer
