/*
 * Checks one decoded chapter against the game's rules and adds each fault to a shared Findings as
 * a problem or a warning. checkChapter builds a SceneChecker for a single call, and its run() goes
 * from duplicate ids, through each scene, to the routing of the whole chapter. A scene's type
 * picks its row in a table of needs, which decides the checks it gets; these read the decoded
 * record beside its raw JSON, so the two lists must stay in step. Routing follows the landings
 * ChapterRouting gives for start steps and scene steps, and gathers the ids reached. Null pointers
 * or empty optionals in ChapterCheck turn off the checks that depend on them.
 */
#include "tools/storylint/SceneChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/storylint/ChapterRouting.h"
#include "tools/storylint/StoryContract.h"
#include "tools/storylint/TextMeter.h"
#include "engine/io/Json.h"

namespace storytools {

using tamsel::SceneRecord;

namespace {

// What each scene type needs: a picture of the set, a voice, a nextId, a conditionTable (with at least one
// record), a video path in imageId.
struct TypeNeeds {
    const char* type;
    // tableRecord counts only together with table, because checkTablePresent is the one place that
    // reads it.
    bool picture, voice, next, table, tableRecord, video;
};
// A type without a row here is reported as unknown and gets no further scene checks.
// PassThruToNewScene has no needs in its row because its video depends on exitType, which
// checkScene tests itself. BasicDialogue and Condition leave tableRecord false because
// checkAnswers and checkConditions have their own messages for an empty table.
constexpr TypeNeeds kNeeds[] = {
    {"BasicContinue", true, true, true, true, true, false},
    {"PathSpecial", true, true, true, true, true, false},
    {"BasicDialogue", true, false, false, true, false, false},
    {"Condition", false, false, false, true, false, false},
    {"PassThru", false, false, true, false, false, true},
    {"PassThruToNewScene", false, false, false, false, false, false},
};
// Indexed like SceneRecord::lines: 0 is the scene's own line and 1 to 4 are the answers, so answer
// 2 is line C.
const char* const kLineNames[] = {"A", "B", "C", "D", "E"};

// The pointer leads into the constant table and stays valid; null means the type is not known.
const TypeNeeds* needsOf(const std::string& type) {
    for (const auto& n : kNeeds)
        if (type == n.type) return &n;
    return nullptr;
}

std::string str(int n) { return std::to_string(n); }

class SceneChecker {
public:
    // The checker keeps references, so the chapter, the check and the findings must outlive it.
    // set_ stays without a value when the chapter has no entry in the image table; an entry with
    // an empty list gives an empty set instead, and then every picture number fails.
    SceneChecker(const ChapterFile& c, const ChapterCheck& check, Findings& f) : c_(c), check_(check), f_(f) {
        if (check.images && check.images->loaded) {
            auto it = check.images->chapters.find(c.name);
            if (it != check.images->chapters.end()) set_ = std::set<int>(it->second.begin(), it->second.end());
        }
    }

    void run() {
        if (!c_.chapter.valid) return; // the decoder has said why
        // The run goes on after this, so the start steps of an empty chapter are still checked.
        if (c_.chapter.scenes.empty()) problem("", "has no scenes");
        checkIds();
        bool anyShown = false;
        for (size_t i = 0; i < c_.chapter.scenes.size(); ++i) {
            const SceneRecord& s = c_.chapter.scenes[i];
            const TypeNeeds* needs = needsOf(s.sceneType);
            anyShown = anyShown || (needs && needs->picture);
            // raw[i] belongs to scenes[i] because readChapter keeps one raw entry for each decoded
            // scene, in the same order.
            checkScene(s, c_.raw[i], needs);
        }
        // Said once for the chapter: checkPicture returns quietly when there is no set, or the
        // same fault would come up at each scene.
        if (anyShown && check_.images && check_.images->loaded && !set_)
            problem("", "has no image set in " + std::string(kImageTableFile));
        checkRouting();
    }

private:
    void problem(const std::string& where, const std::string& what) { f_.problem(c_.file, where, what); }
    void warn(const std::string& where, const std::string& what) { f_.warn(c_.file, where, what); }

    void checkIds() {
        std::map<int, size_t> first;
        for (size_t i = 0; i < c_.chapter.scenes.size(); ++i) {
            const int id = c_.chapter.scenes[i].id;
            // emplace fails when the id is already there, so each later copy is reported: three
            // scenes with id 7 give two problems.
            if (!first.emplace(id, i).second)
                problem(sceneWhere(id), "the id is used by more than one scene; only the first is ever reached");
        }
    }

    void checkScene(const SceneRecord& s, const nlohmann::json& raw, const TypeNeeds* needs) {
        const std::string at = sceneWhere(s.id);
        if (!needs) {
            // The raw record tells a missing key from one with an unusable value, which the
            // decoded record alone does not show.
            problem(at, raw.contains("sceneType") ? "unknown sceneType " + engine::writeJson(raw["sceneType"]) : "has no sceneType");
            return;
        }
        if (needs->picture) checkPicture(s, raw, at);
        if (needs->voice) checkVoice(s, at);
        if (needs->next && !s.nextId) problem(at, raw.contains("nextId") ? "nextId " + engine::writeJson(raw["nextId"]) + " is not a scene id" : "has no nextId");
        if (needs->table) checkTablePresent(s, raw, *needs, at);
        // A missing exitType counts as 1, so the video is required; exitType 0 lifts the
        // requirement.
        if (needs->video || (s.sceneType == "PassThruToNewScene" && s.exitType.value_or(1) != 0)) checkVideo(s, at);
        if (s.sceneType == "PassThruToNewScene" && !raw.contains("exitType") && raw.contains("imageId"))
            warn(at, "has no exitType: the video named by imageId plays before the chapter ends");
        if (needs->picture && check_.meter) checkWidths(s, at);
        checkReferences(s, at);
        if (s.sceneType == "BasicDialogue") checkAnswers(s, at);
        if (s.sceneType == "Condition") checkConditions(s, at);
        if (s.sceneType == "PathSpecial") checkOnceOnly(s, at);
        // Starts at the second record, in line with flagsSetBy, which takes just the first
        // record's flags for this type.
        if (s.sceneType == "BasicContinue")
            for (size_t k = 1; k < s.conditionTable.size(); ++k)
                if (!s.conditionTable[k].addVariables.empty())
                    problem(at, "record " + str(int(k) + 1) + " sets flags that are never set: a BasicContinue scene sets only its first record's");
        if (s.sceneType != "Condition")
            for (const auto& r : s.conditionTable)
                if (!r.equalsVars.empty() || !r.notEqualsVars.empty()) {
                    warn(at, "equalsVars and notEqualsVars are read only in Condition scenes; ignored here");
                    // One warning is enough for a scene, however many records carry these keys.
                    break;
                }
    }

    // Each test needs the one before it: a value, then a number, then membership of the set, then
    // files on disk. The first failure ends the check, so one bad imageId does not give a string
    // of messages.
    void checkPicture(const SceneRecord& s, const nlohmann::json& raw, const std::string& at) {
        if (s.imageId.is_null()) return problem(at, "has no imageId");
        const int id = tamsel::imageIdNumber(s.imageId);
        if (id < 0) return problem(at, "imageId " + engine::writeJson(raw["imageId"]) + " is not a picture number");
        if (!set_) return;
        if (!set_->count(id)) return problem(at, "picture " + str(id) + " is not in the chapter's image set");
        // check_.images needs no test below this line, because set_ has a value only when the
        // constructor found a loaded table.
        if (!check_.resources) return;
        // A picture that depends on the location has two files, and both must be there.
        for (const auto& file : check_.images->filesOf(id))
            if (!isConfinedPath(file) || !fs::exists(*check_.resources / file))
                problem(at, "picture " + str(id) + " (" + file + ") does not exist in " + check_.resources->string());
    }

    void checkVoice(const SceneRecord& s, const std::string& at) {
        if (!s.voiceFile) return problem(at, "has no voiceFile");
        const std::string& v = *s.voiceFile;
        // The path follows from the chapter and the scene id: scene 12 of AtHomeDay must name
        // Voice/AtHomeDay/12.ogg.
        const std::string expected = "Voice/" + c_.name + "/" + str(s.id) + ".ogg";
        if (!isConfinedPath(v)) return problem(at, "voiceFile \"" + v + "\" leaves the resource folder");
        // A wrong name does not end the check, so the clip that is named is still looked for on
        // disk.
        if (v != expected) problem(at, "voiceFile \"" + v + "\" should be \"" + expected + "\"");
        if (check_.resources && !fs::exists(*check_.resources / v))
            problem(at, "voice clip " + v + " does not exist in " + check_.resources->string());
    }

    void checkVideo(const SceneRecord& s, const std::string& at) {
        if (!s.imageId.is_string() || s.imageId.get<std::string>().empty())
            return problem(at, "plays a video but imageId names no video file");
        const std::string path = s.imageId.get<std::string>();
        // Must come before the path is joined to the resource folder: joining an absolute path
        // with / drops the folder on the left.
        if (!isConfinedPath(path)) return problem(at, "video \"" + path + "\" leaves the resource folder");
        if (check_.resources && !fs::exists(*check_.resources / path))
            problem(at, "video " + path + " does not exist in " + check_.resources->string());
    }

    void checkTablePresent(const SceneRecord& s, const nlohmann::json& raw, const TypeNeeds& needs, const std::string& at) {
        if (!raw.contains("conditionTable")) return problem(at, "has no conditionTable");
        if (!s.hasConditionTable) return; // not a list: the decoder has said so
        if (needs.tableRecord && s.conditionTable.empty())
            problem(at, "conditionTable is empty; it needs at least one record ({} when it sets nothing)");
    }

    // Measures the lines that have text, A to E, against the space from the left edge of the text
    // to the edge of the stage.
    void checkWidths(const SceneRecord& s, const std::string& at) {
        const double room = kStageWidth - kLineLeft;
        for (size_t k = 0; k < 5; ++k) {
            if (s.lines[k].empty()) continue;
            const double w = check_.meter->width(s.lines[k]);
            // The unrounded width is compared and the message rounds it, so with 1000 px of room a
            // line of 1000.3 px is reported as 1000 px wide.
            if (w > room)
                problem(at, "line " + std::string(kLineNames[k]) + " is " + str(int(w + 0.5)) + " px wide; from x 120 only " +
                                str(int(room)) + " px fit on the stage");
        }
    }

    // direct is true for a nextId or an answer, which lead straight to the target, and false for a
    // record of a Condition or PathSpecial scene. It matters just for target 0: an interview
    // chapter may reach the checklist through a record but not directly.
    void checkTarget(int target, const std::string& at, const std::string& by, bool direct) {
        if (target == 0) {
            if (!isInterviewChapter(c_.name))
                problem(at, by + " goes to 0, the question checklist, which only the interview chapters have");
            else if (direct)
                problem(at, by + " goes to 0: after the checklist closes the same step opens it again; lead to a Condition scene that decides");
            return;
        }
        if (!c_.chapter.find(target)) problem(at, by + " goes to scene " + str(target) + ", which does not exist");
    }

    void checkReferences(const SceneRecord& s, const std::string& at) {
        const auto& t = s.sceneType;
        // These are the types whose row in kNeeds asks for a nextId; on other types a nextId is
        // not followed here.
        if ((t == "BasicContinue" || t == "PathSpecial" || t == "PassThru") && s.nextId)
            checkTarget(*s.nextId, at, "nextId", true);
        for (size_t k = 0; k < s.conditionTable.size(); ++k) {
            const auto& r = s.conditionTable[k];
            // A missing gotoId is left to checkAnswers, checkConditions and checkOnceOnly, which
            // report it.
            if (!r.gotoId) continue;
            if (t == "BasicDialogue") checkTarget(*r.gotoId, at, "answer record " + str(int(k) + 1), true);
            if (t == "Condition" || t == "PathSpecial") checkTarget(*r.gotoId, at, "record " + str(int(k) + 1), false);
        }
    }

    void checkAnswers(const SceneRecord& s, const std::string& at) {
        bool any = false;
        for (int n = 1; n <= 4; ++n) {
            if (s.lines[n].empty()) continue;
            any = true;
            // The jump is found by qID and not by place, and the first record with that qID wins.
            auto r = std::find_if(s.conditionTable.begin(), s.conditionTable.end(),
                                  [&](const tamsel::ConditionRecord& c) { return c.qID == n; });
            if (r == s.conditionTable.end())
                problem(at, "answer " + str(n) + " (line " + kLineNames[n] + ") has no record with qID " + str(n) + "; it would go back to scene 1");
            else if (!r->gotoId)
                problem(at, "answer " + str(n) + " has no gotoId");
        }
        if (!any) problem(at, "offers no answer: lines B to E are all empty");
        for (size_t k = 0; k < s.conditionTable.size(); ++k) {
            const auto& r = s.conditionTable[k];
            const int place = int(k) + 1;
            // With qIDs 2 and 1 in that order, answer 1 jumps by the second record but takes its
            // flags from the first, so both records are reported.
            if (r.qID != place)
                problem(at, "record " + str(place) + " has qID " + (r.qID ? str(*r.qID) : "none") +
                                ": an answer's flags come from its place in the list and its jump from its qID; keep them in answer order");
            else if (place <= 4 && s.lines[place].empty())
                warn(at, "record " + str(place) + " belongs to answer " + str(place) + ", whose line is empty");
        }
    }

    // Records are tried by qID from 1 to the number of records, whatever their order in the list.
    // The first loop finds qIDs outside that range and the lowest qID without conditions; the
    // second reports the records behind it.
    void checkConditions(const SceneRecord& s, const std::string& at) {
        const int n = static_cast<int>(s.conditionTable.size());
        if (n == 0) return warn(at, "has no records: every step through it goes to scene 1");
        std::optional<int> alwaysAt;
        for (int k = 0; k < n; ++k) {
            const auto& r = s.conditionTable[k];
            const std::string rec = "record " + str(k + 1);
            if (!r.gotoId) problem(at, rec + " has no gotoId");
            if (!r.qID || *r.qID < 1 || *r.qID > n) {
                problem(at, rec + " has qID " + (r.qID ? str(*r.qID) : "none") + ", outside 1.." + str(n) + ": it is never tried");
                // A record that is never tried must not count as the one that always matches.
                continue;
            }
            // Keeps the lowest qID, since that record is tried first. With qIDs 1, 2 and 3, where
            // 2 has no conditions, alwaysAt is 2 and the record with qID 3 can't be reached.
            if (r.equalsVars.empty() && r.notEqualsVars.empty() && (!alwaysAt || *r.qID < *alwaysAt)) alwaysAt = r.qID;
        }
        if (!alwaysAt) return;
        for (int k = 0; k < n; ++k) {
            const auto& r = s.conditionTable[k];
            // The upper bound leaves out records the first loop has already reported as out of
            // range.
            if (r.qID && *r.qID > *alwaysAt && *r.qID <= n)
                problem(at, "record " + str(k + 1) + " (qID " + str(*r.qID) + ") is never tried: the record with qID " +
                                str(*alwaysAt) + " has no conditions and always matches first");
        }
    }

    // An empty table passes through here without a message, because checkTablePresent reports it
    // for PathSpecial.
    void checkOnceOnly(const SceneRecord& s, const std::string& at) {
        for (size_t k = 0; k < s.conditionTable.size(); ++k) {
            const auto& r = s.conditionTable[k];
            if (!r.gotoId) problem(at, "record " + str(int(k) + 1) + " has no gotoId");
            if (r.addVariables.empty()) warn(at, "record " + str(int(k) + 1) + " names no marker flag, so it never skips the scene");
        }
    }

    void checkRouting() {
        ChapterRouting routing(c_.chapter);
        std::set<int> reached, followed;
        std::vector<int> todo;
        // A scene passed through by one step (a PathSpecial skipped) may become current by another, and its
        // own steps are then followed too.
        auto visit = [&](const std::vector<Landing>& landings) {
            for (const auto& l : landings) {
                for (int id : l.through) reached.insert(id);
                if (l.kind != Landing::Kind::Scene) continue;
                reached.insert(l.target);
                if (followed.insert(l.target).second) todo.push_back(l.target);
            }
        };
        // Without known start steps the chapter is taken to start at 1.
        auto steps = check_.startSteps.empty() ? std::vector<int>{1} : check_.startSteps;
        for (int step : steps) {
            auto landings = routing.start(step);
            reportStart(step, landings);
            visit(landings);
        }
        // The steps of every scene are reported, also of scenes no start leads to, but they add to
        // the reached set only if their scene has been reached by then.
        for (const auto& s : c_.chapter.scenes) {
            for (const auto& src : routing.sourcesOf(s)) {
                auto landings = routing.step(src.candidate);
                reportStep(s, src, landings);
                if (reached.count(s.id)) visit(landings);
            }
        }
        while (!todo.empty()) { // reachability: follow the steps of every scene reached
            const SceneRecord* s = c_.chapter.find(todo.back());
            todo.pop_back();
            if (s)
                for (const auto& src : routing.sourcesOf(*s)) visit(routing.step(src.candidate));
        }
        // Asked after the starts and steps have been followed, so that it covers all of them.
        if (routing.truncated()) warn("", "has routing too branchy to follow to the end; chains were checked only in part");
        reportReach(reached, steps);
    }

    void reportStart(int step, const std::vector<Landing>& landings) {
        const std::string at = "start step " + str(step);
        auto who = check_.startedBy.find(step);
        const std::string by = who == check_.startedBy.end() ? "" : " (" + who->second + " starts the chapter here)";
        // Several landings can give the same text; the set lets each message through once.
        std::set<std::string> said;
        for (const auto& l : landings) {
            std::string what;
            // With nothing passed through, the start step itself has no scene; otherwise a scene
            // on the way led to the missing one.
            if (l.kind == Landing::Kind::Missing)
                what = l.through.empty() ? "names no scene" : "leads to scene " + str(l.target) + ", which does not exist";
            if (l.kind == Landing::Kind::ConditionCurrent) what = "leads to Condition scene " + str(l.target) + ", which start-up would make current (it matches a Condition start only once)";
            if (l.kind == Landing::Kind::Checklist) what = "leads to 0 before any scene is shown";
            if (!what.empty() && said.insert(what).second) problem(at, what + by);
        }
    }

    void reportStep(const SceneRecord& s, const ChapterRouting::Source& src, const std::vector<Landing>& landings) {
        std::set<std::string> said;
        for (const auto& l : landings) {
            std::string what;
            const std::string by = "the step by " + src.label + " (to " + str(src.candidate) + ")";
            if (l.kind == Landing::Kind::ConditionCurrent)
                what = by + " ends at Condition scene " + str(l.target) +
                       ", which would become current: it is reached against the list order; list it after the scenes that lead to it";
            if (l.kind == Landing::Kind::UntestedPathSpecial)
                what = by + " reaches PathSpecial scene " + str(l.target) +
                       " after its place in the list, so it plays without its once-only test; list it after the scenes that lead to it";
            // Only the fall back to scene 1 is reported here; a missing target that a record or
            // nextId names has been reported by checkTarget.
            if (l.kind == Landing::Kind::Missing && l.fallback && l.target == 1)
                what = by + ": when no record matches, the step goes to scene 1, which does not exist";
            if (!what.empty() && said.insert(what).second) problem(sceneWhere(s.id), what);
        }
    }

    void reportReach(const std::set<int>& reached, const std::vector<int>& steps) {
        std::string starts;
        for (int s : steps) starts += (starts.empty() ? "" : ", ") + str(s);
        bool ending = false;
        for (const auto& s : c_.chapter.scenes) {
            // An ending counts only when it is reached, so a chapter whose one PassThruToNewScene
            // is cut off gets this warning and the problem below.
            if (!reached.count(s.id)) warn(sceneWhere(s.id), "is never reached from the start steps (" + starts + ")");
            else if (s.sceneType == "PassThruToNewScene") ending = true;
        }
        // Not said for a chapter without scenes, which run() has already reported.
        if (!c_.chapter.scenes.empty() && !ending) problem("", "no ending scene (PassThruToNewScene) can be reached from the start steps (" + starts + ")");
    }

    const ChapterFile& c_;
    const ChapterCheck& check_;
    Findings& f_;
    std::optional<std::set<int>> set_;
};

} // namespace

void checkChapter(const ChapterFile& chapter, const ChapterCheck& check, Findings& findings) {
    SceneChecker(chapter, check, findings).run();
}

} // namespace storytools
