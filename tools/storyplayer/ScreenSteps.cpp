#include "tools/storyplayer/ScreenSteps.h"

#include <algorithm>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "game/conversation/conversationScene.h"
#include "game/conversation/storyControl.h"
#include "game/state/storyNames.h"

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

const DisplayObject* named(const std::vector<const DisplayObject*>& all, const std::string& name, bool touchable) {
    for (const auto* o : all)
        if (o->name == name && (!touchable || o->hasTouchListener())) return o;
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

// --- the screens ---

std::optional<Move> startMenu(ScreenView& v) {
    const auto all = shownObjects(v.ctx.engine);
    // Only a game already saved asks before erasing it; the route always starts anew.
    if (const auto* okay = named(all, "Okay", true)) return tapOn(*okay, "Okay");
    // The buttons slide in from the left; a touch counts once New is in its place.
    if (const auto* n = named(all, "New", true); n && n->alpha >= 1 && n->stageBounds().x >= 0) return tapOn(*n, "New");
    return std::nullopt;
}

// The checklist of an interview: the route's question (or the first open one), then Back.
std::optional<Move> checklist(ScreenView& v, const std::vector<const DisplayObject*>& all, const DisplayObject& back) {
    if (v.memo["picked"] == 0) {
        std::vector<const DisplayObject*> rows;
        for (const auto* o : all) {
            if (o->kind() != DisplayObject::Kind::Text || o == &back || o->name.empty()) continue;
            if (const auto* box = boxUnder(all, *o); box && box != boxUnder(all, back)) rows.push_back(o);
        }
        const DisplayObject* pick = rows.empty() ? nullptr : rows.front();
        for (const char* q : v.route.questions)
            for (const auto* r : rows)
                if (r->name == q) pick = r;
        v.memo["picked"] = 1;
        if (pick) return tapOn(*boxUnder(all, *pick), "question \"" + pick->name + "\"");
    }
    const auto* box = boxUnder(all, back);
    if (!box) return std::nullopt;
    v.memo["picked"] = 0;
    return tapOn(*box, "Back");
}

// Answers are held; the four highlights stand in a column, answer n in the n-th from the top.
std::optional<Move> conversation(ScreenView& v) {
    const auto all = shownObjects(v.ctx.engine);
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

// The stand-ins go on with one touch; a real screen of that name needs an entry of its own.
std::optional<Move> standIn(ScreenView& v) {
    const auto all = shownObjects(v.ctx.engine);
    if (const auto* s = named(all, "standIn", true)) return tapOn(*s, "Continue");
    return std::nullopt;
}

std::optional<Move> waitOnly(ScreenView&) { return std::nullopt; }

} // namespace

bool isStandIn(engine::Engine& engine) {
    for (const auto* o : shownObjects(engine))
        if (o->name == "standIn") return true;
    return false;
}

const std::map<std::string, ScreenStep>& screenSteps() {
    namespace n = tamsel::names;
    static const std::map<std::string, ScreenStep> table = {
        {n::kStartMenu, startMenu},
        {n::kGameLoop, waitOnly},
        {n::kConversationScene, conversation},
        {n::kPDACaseView, standIn},
        {n::kEvidenceCaseReview, standIn},
        {n::kInvestigateScene, standIn},
        {n::kDisplayMap, standIn},
        {n::kDrivingDay, standIn},
    };
    return table;
}

} // namespace storyplayer
