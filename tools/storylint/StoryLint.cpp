/*
 * Runs the story checks in one pass and collects what they report in a single Findings. lintStory
 * loads the chapters first, then asks the router and the screens for start steps, because each
 * chapter's own check needs them. After the chapters come the checks across the whole story:
 * flags, crime scenes, guide, presence, repeated lines, pictures, facts and searches. The font
 * meter and the router outcomes are made once near the top and lent by pointer to later checks,
 * where null means they were not available.
 */
#include "tools/storylint/StoryLint.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/flow/storyRules.h"
#include "game/investigate/crimeSceneCheck.h"
#include "game/state/storyNames.h"
#include "tools/storylint/FactsCheck.h"
#include "tools/storylint/RepeatedLines.h"
#include "tools/storylint/RouterProbe.h"
#include "tools/storylint/SceneChecks.h"
#include "tools/storylint/SearchChecks.h"
#include "tools/storylint/StoryContract.h"
#include "tools/storylint/PictureLines.h"
#include "tools/storylint/PresenceChecks.h"
#include "tools/storylint/StoryGuide.h"
#include "tools/storylint/TextMeter.h"

namespace storytools {

namespace names = tamsel::names;

namespace {

std::string chapterFile(const std::string& name) { return std::string(kChapterFolder) + "/" + name + ".json"; }

// The two maps are filled together from the same starts: steps is what the checks play, startedBy
// only words the messages.
struct Starts {
    std::map<std::string, std::set<int>> steps;                 // chapter -> steps
    std::map<std::pair<std::string, int>, std::string> startedBy; // (chapter, step) -> who, for messages
};

Starts gatherStarts(const std::vector<RouterOutcome>& outcomes) {
    Starts s;
    for (const auto& r : outcomes) {
        if (r.chapter.empty()) continue;
        s.steps[r.chapter].insert(r.step);
        const std::string who = "the router after " + (r.from.empty() ? std::string("\"\"") : r.from) +
                                (r.rule.empty() ? std::string(" (its dispatch)") : " (rule " + r.rule + ")");
        // emplace keeps the first entry, so when several outcomes start the same chapter at the
        // same step only the first is named. Router outcomes are gathered before the screens and
        // win over them. An outcome with an empty from and rule 37 reads: the router after ""
        // (rule 37).
        s.startedBy.emplace(std::make_pair(r.chapter, r.step), who);
    }
    for (const auto& st : screenStarts()) {
        s.steps[st.chapter].insert(st.step);
        s.startedBy.emplace(std::make_pair(std::string(st.chapter), st.step), std::string(st.screen) + " (" + st.when + ")");
    }
    return s;
}

void checkStartedChapters(const Story& story, const Starts& starts, Findings& f) {
    for (const auto& [key, who] : starts.startedBy) {
        const auto& [chapter, step] = key;
        // Reported once per step, so a missing chapter started at steps 1 and 10 gives two
        // problems.
        if (!story.find(chapter)) f.problem(chapterFile(chapter), "", who + " starts " + chapter + " at step " + std::to_string(step) + ", but there is no such file");
    }
    for (const auto& c : story.chapters)
        if (!starts.steps.count(c.name))
            f.warn(c.file, "", "no screen and no router rule starts this chapter (played from step 1 by the checks)");
}

// A finished chapter goes to the router; without a rule of its own it must return to the case itself.
void checkRouterRules(const Story& story, Findings& f) {
    // Chapters that some rule names are the router's concern; only the others must find their own
    // way back.
    std::set<std::string> keyed;
    for (const auto& rule : tamsel::storyRules())
        for (const char* s : rule.scenes) keyed.insert(s);
    for (const auto& c : story.chapters) {
        if (!c.chapter.valid || keyed.count(c.name)) continue;
        const auto& scenes = c.chapter.scenes;
        // Both tests are needed. all_of alone also holds for a chapter with no PassThruToNewScene
        // scene, which would never return to the case; any_of alone would accept a chapter where
        // one ending resumes and another leads elsewhere.
        const bool resumes = std::any_of(scenes.begin(), scenes.end(), [](const tamsel::SceneRecord& s) {
                                 return s.sceneType == "PassThruToNewScene";
                             }) &&
                             std::all_of(scenes.begin(), scenes.end(), [](const tamsel::SceneRecord& s) {
                                 return s.sceneType != "PassThruToNewScene" ||
                                        s.exitLoadName == names::next::kResumeCase;
                             });
        if (!resumes)
            f.problem(c.file, "", "no router rule follows this chapter and not every ending has exitLoadName \"ResumeCase\"");
    }
}

void checkContract(const Story& story, Findings& f) {
    std::map<std::string, std::set<std::string>> setBy; // flag -> chapters
    for (const auto& c : story.chapters)
        for (const auto& flag : flagsSetBy(c.chapter)) setBy[flag].insert(c.name);
    for (const auto& need : contractFlags()) {
        // A flag that no chapter sets gets an empty set here, so both branches below can ask it
        // without a separate lookup. A need tied to a chapter that is not in the story is passed
        // over.
        const auto& chapters = setBy[need.flag];
        if (need.chapter.empty()) {
            if (chapters.empty()) f.problem(kChapterFolder, "", "no chapter sets " + need.flag + ", and " + need.why);
        } else if (story.find(need.chapter) && !chapters.count(need.chapter)) {
            f.problem(chapterFile(need.chapter), "", "no scene sets " + need.flag + ", and " + need.why);
        }
    }
}

// The crime-scene files against their investigations' views, sounds and slots, by the game's own loader.
void checkCrimeScenes(const fs::path& source, Findings& f) {
    // The loader asks for files by relative name, and this reader places them under the source
    // folder.
    const auto read = [&](const std::string& file) { return readFile(source / file); };
    for (const auto& c : tamsel::checkCrimeSceneFiles(read)) f.problem(c.file.empty() ? "crime-scene files" : c.file, c.where, c.what);
}

} // namespace

LintResult lintStory(const LintOptions& o) {
    LintResult result;
    Findings& f = result.findings;
    Story story = loadStory(o.source, f);

    std::unique_ptr<TextMeter> meter;
    // When the face cannot be opened, one warning is given and the meter is dropped, so later code
    // has just one test to make: null means widths are not measured.
    if (o.widths) {
        meter = std::make_unique<TextMeter>();
        if (!meter->ready()) {
            f.warn("fonts", "", "DejaVu Sans cannot be opened; line widths are not checked");
            meter.reset();
        }
    }
    result.widthsMeasured = meter != nullptr;

    Starts starts;
    // Declared outside the block below because outcomes may point into it until the end of the
    // function.
    RouterMap probed;
    const std::vector<RouterOutcome>* outcomes = nullptr;
    if (o.router) {
        if (!o.routerOutcomes) probed = probeRouter(o.resources.value_or(o.source));
        outcomes = o.routerOutcomes ? o.routerOutcomes : &probed.outcomes;
        starts = gatherStarts(*outcomes);
        checkStartedChapters(story, starts, f);
        checkRouterRules(story, f);
    }
    for (const auto& c : story.chapters) {
        ChapterCheck check;
        check.images = &story.images;
        check.resources = o.resources;
        check.meter = meter.get();
        // A chapter that nothing starts, or any chapter when the router check is off, keeps an
        // empty list of start steps.
        if (auto it = starts.steps.find(c.name); it != starts.steps.end())
            check.startSteps.assign(it->second.begin(), it->second.end());
        for (const auto& [key, who] : starts.startedBy)
            if (key.first == c.name) check.startedBy[key.second] = who;
        checkChapter(c, check, f);
        result.scenes += static_cast<int>(c.chapter.scenes.size());
    }
    result.chapters = static_cast<int>(story.chapters.size());
    if (o.contract) checkContract(story, f);
    if (o.crimeScenes) checkCrimeScenes(o.source, f);
    std::optional<StoryGuide> guide;
    if (o.guide) {
        // A guide named story.md is shown under its usual path whatever folder it was read from,
        // so findings read the same on each machine. A guide that cannot be read is reported by
        // its real path, and the run goes on without it.
        const std::string shownAs = o.guide->filename().string() == "story.md" ? "docs/story.md" : o.guide->string();
        if (auto text = readFile(*o.guide)) guide = parseStoryGuide(shownAs, *text);
        else f.warn(o.guide->string(), "", "the story guide cannot be read");
    }
    if (guide) compareGuide(*guide, story, starts.steps, f);
    checkPresence(story, guide ? &*guide : nullptr, f);
    checkRepeatedLines(story, guide ? guide->catchPhrases : std::set<std::string>{}, f);
    checkPictureLines(story, readDrawnPictures(readFile(o.source / kImageTableFile)), outcomes, f);
    if (o.facts) checkStoryFacts(story, o.source, f);
    if (o.searches) {
        SearchCheck search;
        // Borrowed from the meter, which must live until the search check is done.
        search.fonts = meter ? meter->fonts() : nullptr;
        search.outcomes = outcomes;
        checkSearchResults(gameSearchResults(), search, f);
    }
    return result;
}

} // namespace storytools
