/*
 * Turns a loaded chapter, or the outcomes probed from the router, into Graphviz DOT text. A
 * chapter goes through a ChapterGraph, which streams nodes and edges as it walks the scenes and
 * remembers where the edges lead, so that targets without a scene can be declared at the end. The
 * router graph is instead collected first, in sorted containers that merge duplicates, and written
 * in one pass, which keeps its order stable between runs. Names and labels taken from the data go
 * through dotQuote in both.
 */
#include "tools/storygraph/StoryGraph.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "tools/storylint/StoryContract.h"
#include "game/state/storyNames.h"

namespace storytools {

namespace names = tamsel::names;

using tamsel::SceneRecord;

// Callers put a real newline in a label to get a line break. A backslash in the input is escaped
// and so appears as itself, which means a ready-made "\n" escape would be shown as text.
std::string dotQuote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

namespace {

// `most` counts bytes, and the dots come on top of it. The cut moves back while it stands on a
// UTF-8 continuation byte: with most = 3, "abéd" is cut inside the é, steps back to 2 and gives
// "ab...".
std::string shorten(const std::string& text, size_t most) {
    if (text.size() <= most) return text;
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // whole UTF-8 characters
    return text.substr(0, cut) + "...";
}

// An empty list gives an empty string, which condition() relies on to recognise a row without
// tests. An entry that holds no name shows as "?".
std::string flagsText(const std::vector<tamsel::FlagEntry>& flags, const char* prefix) {
    std::string out;
    for (const auto& f : flags) out += (out.empty() ? "" : " & ") + std::string(prefix) + f.value_or("?");
    return out;
}

const char* shapeOf(const std::string& type) {
    static const std::map<std::string, const char*> shapes = {
        {"BasicContinue", "box"},  {"PathSpecial", "hexagon"}, {"BasicDialogue", "box3d"},
        {"Condition", "diamond"}, {"PassThru", "cds"},        {"PassThruToNewScene", "doubleoctagon"},
    };
    auto it = shapes.find(type);
    // Scene types not in the table become plain octagons; the octagons for missing scenes differ
    // by being red.
    return it == shapes.end() ? "octagon" : it->second;
}

// Good for one build: the stream and the target set are never cleared. The name and chapter are
// held by reference and must outlive the object.
class ChapterGraph {
public:
    ChapterGraph(const std::string& name, const tamsel::Chapter& c) : name_(name), c_(c) {}

    std::string build(const std::vector<int>& starts) {
        out_ << "digraph " << dotQuote(name_) << " {\n  node [fontname=\"DejaVu Sans\", fontsize=10];\n"
             << "  edge [fontname=\"DejaVu Sans\", fontsize=9];\n";
        for (int s : starts) {
            // The "start " prefix keeps these entry points apart from the scene nodes, whose names
            // are bare numbers.
            const std::string node = "start " + std::to_string(s);
            out_ << "  " << dotQuote(node) << " [shape=point];\n";
            edge(node, s, "");
        }
        for (const auto& s : c_.scenes) scene(s);
        // Has to follow the scenes, because only their edges fill the target set. 0 is drawn as
        // the checklist without being looked up as a scene.
        for (int t : targets_) {
            if (t == 0) out_ << "  \"0\" [shape=tab, label=\"question checklist\"];\n";
            else if (!c_.find(t)) out_ << "  " << dotQuote(std::to_string(t)) << " [shape=octagon, color=red, label=" << dotQuote("missing " + std::to_string(t)) << "];\n";
        }
        out_ << "}\n";
        return out_.str();
    }

private:
    void edge(const std::string& from, int to, const std::string& label) {
        targets_.insert(to);
        out_ << "  " << dotQuote(from) << " -> " << dotQuote(std::to_string(to));
        if (!label.empty()) out_ << " [label=" << dotQuote(label) << "]";
        out_ << ";\n";
    }

    void scene(const SceneRecord& s) {
        const std::string id = std::to_string(s.id);
        std::string label = id + " " + s.sceneType;
        // An exit scene shows its exit type, taken as 1 when absent, in place of its text.
        if (s.sceneType == "PassThruToNewScene")
            label += "\nexit " + std::to_string(s.exitType.value_or(1)) + (s.exitLoadName.empty() ? "" : " " + s.exitLoadName);
        else if (!s.lines[0].empty()) label += "\n" + shorten(s.lines[0], 40);
        out_ << "  " << dotQuote(id) << " [shape=" << shapeOf(s.sceneType) << ", label=" << dotQuote(label) << "];\n";
        const auto& t = s.sceneType;
        if ((t == "BasicContinue" || t == "PassThru") && s.nextId) edge(id, *s.nextId, "");
        if (t == "PathSpecial") {
            if (s.nextId) edge(id, *s.nextId, "");
            // Each row with a target adds an edge beside the normal next step, labelled with the
            // flags in that row's addVariables.
            for (const auto& r : s.conditionTable)
                if (r.gotoId) edge(id, *r.gotoId, "already " + flagsText(r.addVariables, ""));
        }
        if (t == "BasicDialogue")
            for (int n = 1; n <= 4; ++n) {
                if (s.lines[n].empty()) continue;
                auto r = std::find_if(s.conditionTable.begin(), s.conditionTable.end(),
                                      [&](const tamsel::ConditionRecord& c) { return c.qID == n; });
                const std::string answer = "answer " + std::to_string(n) + ": " + shorten(s.lines[n], 24);
                // An answer without a row in the table leads to scene 1. A row that exists but has
                // no target draws nothing.
                if (r == s.conditionTable.end()) edge(id, 1, answer);
                else if (r->gotoId) edge(id, *r->gotoId, answer);
            }
        if (t == "Condition") condition(id, s);
    }

    void condition(const std::string& id, const SceneRecord& s) {
        bool always = false;
        for (const auto& r : s.conditionTable) {
            // Joins both kinds of test into one label: equalsVars A and B with notEqualsVars C
            // reads "A & B & !C".
            std::string when = flagsText(r.equalsVars, "");
            const std::string unless = flagsText(r.notEqualsVars, "!");
            if (!unless.empty()) when += (when.empty() ? "" : " & ") + unless;
            // A row with no tests matches whatever the flags are, so the scene can't run out of
            // matches and needs no "no match" edge.
            if (when.empty()) {
                when = "otherwise";
                always = true;
            }
            if (r.gotoId) edge(id, *r.gotoId, std::to_string(r.qID.value_or(0)) + ": " + when);
        }
        // Without such a row, the case where nothing matches goes to scene 1.
        if (!always) edge(id, 1, "no match");
    }

    const std::string& name_;
    const tamsel::Chapter& c_;
    std::ostringstream out_;
    std::set<int> targets_;
};

// Screen-to-screen ways that do not pass the router.
struct ScreenEdge {
    const char* from;
    const char* to;
    const char* label;
};
// Node names here must be spelled as destination() builds them, "investigate:" prefix included, or
// the edge ends at a separate node.
constexpr ScreenEdge kScreenEdges[] = {
    {names::kStartMenu, names::kNewGame, "New Game"},
    {names::kPDACaseView, names::kDisplayMap, "Travel"},
    {names::kPDACaseView, names::kEvidenceCaseReview, "Evidence"},
    {names::kPDACaseView, names::next::kStopWorking, "Stop Working"},
    {names::kPDACaseView, names::kB3scanATest, "search"},
    {names::kB3scanATest, "CallHelpDesk", "overheat"},
    {names::kB3scanATest, names::kSearchScanResults, "done"},
    {names::kSearchScanResults, names::next::kResumeCase, "done"},
    {names::kEvidenceCaseReview, names::kPDACaseView, "EXIT"},
    {names::kDisplayMap, names::next::kResumeCase, "the place the agent is at"},
    {names::kDisplayMap, "investigate:mooreWarehouse", "the warehouse"},
};

// The order of the tests matters: a return to the case wins over the scene itself, unless the
// outcome already starts there. The shared conversation, investigation and driving screens are
// split into one node for each chapter, place or trip.
std::string destination(const RouterOutcome& o) {
    if (o.afterRules == names::next::kResumeCase && o.from != names::next::kResumeCase) return names::next::kResumeCase;
    if (o.scene == names::kConversationScene) return o.chapter;
    if (o.scene == names::kInvestigateScene) return "investigate:" + o.investigate;
    if (o.scene == names::kDrivingDay) return "drive:" + o.drive;
    return o.scene;
}

// Chapter names are tested first, so a chapter keeps its box whatever its name looks like. The
// substr offsets 6, 12 and 7 are the lengths of the prefixes and must change with them.
std::string nodeAttributes(const std::string& node, const std::set<std::string>& chapters) {
    if (chapters.count(node)) return "shape=box, style=rounded";
    if (node == names::next::kResumeCase || node == names::next::kStopWorking) return "shape=diamond";
    if (node.rfind("drive:", 0) == 0) return "shape=ellipse, label=" + dotQuote("DrivingDay\nthen " + node.substr(6));
    if (node.rfind("investigate:", 0) == 0) return "shape=ellipse, label=" + dotQuote("investigateScene\n" + node.substr(12));
    if (node.rfind("failed:", 0) == 0) return "shape=ellipse, label=" + dotQuote("failed\n" + node.substr(7));
    return "shape=ellipse, style=filled, fillcolor=\"#eeeeee\"";
}

} // namespace

std::string chapterDot(const std::string& name, const tamsel::Chapter& chapter, const std::vector<int>& startSteps) {
    return ChapterGraph(name, chapter).build(startSteps);
}

std::string routerDot(const std::vector<RouterOutcome>& outcomes, const std::set<std::string>& chapterFiles) {
    std::set<std::string> chapters = chapterFiles, nodes;
    struct Edge {
        std::string from, to, label;
        size_t flagCount;
    };
    // The third part of the key lets several edges run between the same two nodes, one for each
    // step and rule.
    std::map<std::tuple<std::string, std::string, std::string>, Edge> edges; // (from, to, step/rule)
    auto add = [&](const std::string& from, const std::string& to, const std::string& key, const std::string& label, size_t flags) {
        nodes.insert(from);
        nodes.insert(to);
        auto [it, fresh] = edges.emplace(std::make_tuple(from, to, key), Edge{from, to, label, flags});
        // Of several outcomes with the same key, the one with the fewest flags supplies the label.
        // If flags A and B led here and A alone does too, the edge shows only A.
        if (!fresh && flags < it->second.flagCount) it->second = Edge{from, to, label, flags};
    };
    // A trip's destination is what the router sees finished when the driving screen comes back.
    std::set<std::string> trips;
    // All trips are collected before the main loop, since an outcome that starts from a trip may
    // come before the one that sets out on it.
    for (const auto& o : outcomes)
        if (!o.drive.empty()) trips.insert(o.drive);
    for (auto o : outcomes) {
        // The loop variable is a copy, so renaming its origin leaves the caller's outcomes alone.
        if (trips.count(o.from)) o.from = "drive:" + o.from;
        if (!o.chapter.empty()) chapters.insert(o.chapter);
        const std::string to = destination(o);
        // What follows a return to the case is the hub's.
        if (to == names::next::kResumeCase && o.from != names::next::kResumeCase) {
            const std::string rule = o.rule.empty() ? std::string("dispatch") : "rule " + o.rule;
            // Flags and step are left out of both key and label, so the many ways back to the case
            // shrink to one edge per origin and rule.
            add(o.from, to, "hub/" + o.rule, rule, 0);
            continue;
        }
        std::string label = o.rule.empty() ? std::string("dispatch") : "rule " + o.rule;
        if (o.override) label = "override " + std::to_string(o.override);
        if (!o.chapter.empty() && o.step != 1 && to == o.chapter) label += ", step " + std::to_string(o.step);
        std::string flags;
        for (const auto& f : o.flags) flags += (flags.empty() ? "" : ", ") + f;
        if (!flags.empty()) label += "\n" + flags;
        if (o.night) label += "\n(at night)";
        // The "o" keeps override 2 ("1/o2") from merging with a rule named 2 ("1/2") at the same
        // step.
        add(o.from, to, std::to_string(o.step) + "/" + (o.override ? "o" + std::to_string(o.override) : o.rule), label, o.flags.size());
        // Links the investigation to its failed node, which would otherwise have no edge leading
        // into it from there.
        if (o.from.rfind("failed:", 0) == 0) add("investigate:" + o.from.substr(7), o.from, "failed", "failed", 0);
    }
    for (const auto& s : screenStarts()) {
        chapters.insert(s.chapter);
        std::string label = s.when;
        if (s.step != 1) label += ", step " + std::to_string(s.step);
        add(s.screen, s.chapter, std::to_string(s.step), label, 0);
    }
    for (const auto& e : kScreenEdges) add(e.from, e.to, "screen", e.label, 0);

    std::ostringstream out;
    out << "digraph story {\n  rankdir=LR;\n  node [fontname=\"DejaVu Sans\", fontsize=10];\n"
        << "  edge [fontname=\"DejaVu Sans\", fontsize=8];\n";
    for (const auto& n : nodes) {
        out << "  " << dotQuote(n) << " [" << nodeAttributes(n, chapters);
        // Red marks a chapter that is named as a destination but has no file. With an empty file
        // list the check is off, or every chapter would be red.
        if (chapters.count(n) && !chapterFiles.count(n) && !chapterFiles.empty()) out << ", color=red";
        out << "];\n";
    }
    for (const auto& [key, e] : edges) out << "  " << dotQuote(e.from) << " -> " << dotQuote(e.to) << " [label=" << dotQuote(e.label) << "];\n";
    out << "}\n";
    return out.str();
}

} // namespace storytools
