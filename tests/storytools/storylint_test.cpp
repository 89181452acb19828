// storylint on small broken chapters: each kind of fault is reported with the file, the scene and what is
// wrong, and a chapter that uses every scene type as it should draws no finding at all.
#include <fstream>

#include <gtest/gtest.h>

#include "game/investigate/crimeSceneFile.h"
#include "tests/support/TempFolder.h"

#include "tests/storytools/storyToolsFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/storylint/StoryLint.h"

namespace storytools::testing {
namespace {

// Runs lintStory() over fixture folders and over small folders written on the spot, then searches
// the findings for the faults planted there and for messages that must not appear. The LintFixture
// tests share one result, made before the first of them and freed after the last, so they may read
// it but must not change it. The other tests set their own options and run the lint themselves.
// has() decides whether an expected finding is present, and listAll() prints what was found when
// an expectation fails.
struct Expected {
    const char* file; // chapter name, or a document
    const char* where;
    const char* what; // a fragment of the message
    bool warning = false;
};

// Marks warnings with a prefix, so a finding that failed to match only because of its `warning`
// flag can be told apart in the output.
std::string listAll(const Findings& f) {
    std::string s;
    for (const auto& i : f.items()) s += (i.warning ? "warning: " : "") + i.text() + "\n";
    return s;
}

// Compares file, place and warning flag for equality and the message by fragment. An empty `where`
// therefore matches only a finding that names no place, and an entry left at the default `warning`
// does not accept a warning.
bool has(const Findings& f, const Expected& e) {
    const std::string name = e.file;
    // A bare word stands for a chapter: "BadIds" becomes "ConversationData/BadIds.json", while
    // "docs/story.md" has a slash and a dot and is used as it is. "ConversationData" has neither,
    // so it must be excepted by name or it would turn into
    // "ConversationData/ConversationData.json".
    const bool chapter = name != "ConversationData" && name.find_first_of("./") == std::string::npos;
    const std::string file = chapter ? "ConversationData/" + name + ".json" : name;
    for (const auto& i : f.items())
        if (i.file == file && i.where == e.where && i.what.find(e.what) != std::string::npos && i.warning == e.warning) return true;
    return false;
}

// The fixture chapters in tests/storytools/fixtures/lint, checked without the router and the flag contract
// (a handful of chapters cannot satisfy them), with the generated files of the good chapter only.
class LintFixture : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the folder is linted once
    // for all of them.
    static void SetUpTestSuite() {
        // What is left out matters as much as what is listed: Voice/VoiceFiles/3.ogg is absent,
        // and scene 3 of that chapter is expected to be reported for it. The folder must exist
        // before its root is put in the options below.
        resources_ = new TempResources({"Voice/GoodChapter/1.ogg", "Voice/GoodChapter/4.ogg", "Voice/GoodChapter/5.ogg",
                                        "Voice/VoiceFiles/1.ogg", "Voice/VoiceFiles/2.ogg", "Voice/RepeatA/1.ogg", "Voice/RepeatA/2.ogg", "Voice/RepeatA/3.ogg", "Voice/RepeatB/1.ogg", "Voice/RepeatB/2.ogg", "Voice/RepeatB/3.ogg", "Voice/Presence/1.ogg", "Voice/Presence/2.ogg", "Voice/Presence/3.ogg", "Voice/Presence/4.ogg", "Voice/Presence/5.ogg", "Fx/One.jpg", "Fx/Two.jpg"});
        LintOptions o;
        o.source = fixtures("lint");
        o.resources = resources_->root();
        o.guide = fixtures("lint") / "story.md";
        o.router = false;
        o.contract = false;
        o.crimeScenes = false;
        result_ = new LintResult(lintStory(o));
    }
    // The pointers are not reset, which does no harm because SetUpTestSuite assigns both before
    // any test reads them, also when the suite is repeated.
    static void TearDownTestSuite() {
        delete result_;
        delete resources_;
    }
    static TempResources* resources_;
    static LintResult* result_;
};
// Null until SetUpTestSuite has run, so they may be used only from inside the suite's tests.
TempResources* LintFixture::resources_ = nullptr;
LintResult* LintFixture::result_ = nullptr;

TEST_F(LintFixture, ReportsEachKindOfFault) {
    // A scene may be listed more than once, as scene 2 of ConditionOrder is, when it must draw
    // several findings. An empty place means the fault belongs to the whole chapter. For the
    // guide, `file` is the document and `where` the chapter's heading.
    const Expected cases[] = {
        {"UnknownType", "scene 1", "unknown sceneType \"Narration\""},
        {"UnknownType", "scene 2", "has no sceneType"},
        {"MissingKeys", "scene 1", "has no voiceFile"},
        {"MissingKeys", "scene 2", "has no conditionTable"},
        {"MissingKeys", "scene 3", "has no nextId"},
        {"MissingKeys", "scene 4", "has no imageId"},
        {"MissingKeys", "scene 5", "conditionTable is empty"},
        {"BadIds", "scene 1", "nextId goes to scene 99, which does not exist"},
        {"BadIds", "scene 2", "used by more than one scene"},
        {"BadIds", "scene 3", "answer 2 (line C) has no record with qID 2"},
        {"BadIds", "scene 4", "record 1 goes to scene 50, which does not exist"},
        {"ImageOutside", "scene 1", "picture 7 is not in the chapter's image set"},
        {"NoImageSet", "", "has no image set in ConversationData/imageSets.json"},
        {"VoiceFiles", "scene 1", "should be \"Voice/VoiceFiles/1.ogg\""},
        {"VoiceFiles", "scene 2", "leaves the resource folder"},
        {"VoiceFiles", "scene 3", "voice clip Voice/VoiceFiles/3.ogg does not exist"},
        {"Checklist", "scene 1", "goes to 0, the question checklist, which only the interview chapters have"},
        {"LongLine", "scene 1", "line A is "},
        {"BackChain", "scene 1", "ends at Condition scene 2, which would become current"},
        {"BackOnceOnly", "scene 1", "reaches PathSpecial scene 2 after its place in the list"},
        {"ConditionOrder", "scene 2", "record 2 (qID 2) is never tried"},
        {"ConditionOrder", "scene 2", "record 3 has qID 5, outside 1..3"},
        {"ConditionOrder", "scene 3", "record 1 has qID 2"},
        {"NotJson", "", "not a JSON object"},
        {"NoEnding", "", "no ending scene (PassThruToNewScene) can be reached"},
        {"LaterRecord", "scene 1", "record 2 sets flags that are never set"},
        {"StartCondition", "start step 1", "leads to Condition scene 2, which start-up would make current"},
        {"docs/story.md", "BadIds", "Sets lists NotThere, which is not among the flags its scenes set", true},
        {"docs/story.md", "Ghost", "there is no file ConversationData/Ghost.json", true},
        {"Presence", "scene 1", "Kyler speaks, but picture 11 neither shows them nor lists them as heard"},
        {"Presence", "scene 3", "picture 13 shows \"mackay\", whom the guide has away here"},
        {"Presence", "scene 4", "picture 14 shows \"moore\" standing, whom the guide has dead here"},
        {"Presence", "scene 5", "picture 15 shows \"holly\" standing, whom the guide has dead here"},
        {"RepeatA", "scene 1", "the line \"We meet again at the old pier.\" is repeated word for word in RepeatB scene 1", true},
    };
    const Findings& f = result_->findings;
    // Goes on after a miss, so one run names every expected finding that is absent.
    for (const auto& e : cases) EXPECT_TRUE(has(f, e)) << e.file << ": " << e.where << ": " << e.what << "\nfound:\n" << listAll(f);
}

TEST_F(LintFixture, ShortLinesAndCatchPhrasesMayRecur) {
    // Absence alone would prove little, but the RepeatA case in ReportsEachKindOfFault shows that
    // the check for repeated lines did run on this same result.
    for (const auto& i : result_->findings.items()) {
        EXPECT_EQ(i.what.find("Thank you."), std::string::npos) << i.text();
        EXPECT_EQ(i.what.find("go to work"), std::string::npos) << i.text();
    }
}

TEST_F(LintFixture, TheHeardTheDeadLyingAndTheLivingBeforeTheirDeathPass) {
    for (const auto& i : result_->findings.items()) {
        if (i.file != "ConversationData/Presence.json") continue;
        EXPECT_NE(i.where, "scene 2") << i.text(); // Kyler is heard on the phone
        EXPECT_EQ(i.what.find("\"moore\" lying"), std::string::npos) << i.text();
        // Scene 4 does have a finding, the one about "moore" standing, so only a mention of holly
        // is ruled out here. She is expected to be reported in scene 5.
        EXPECT_FALSE(i.where == "scene 4" && i.what.find("holly") != std::string::npos) << i.text();
    }
}

// Sections of the guide under other headings (the investigations, say) describe no chapter file.
TEST_F(LintFixture, SectionsOutsideTheChaptersListAreNotChapters) {
    // Findings about the guide carry the section's heading in `where`, as "Ghost" does, so a
    // section wrongly taken for a chapter would show up under its own heading.
    for (const auto& i : result_->findings.items()) EXPECT_NE(i.where, "Notes outside the chapters") << i.text();
}

TEST_F(LintFixture, AGoodChapterDrawsNoFinding) {
    // Without measured widths this test would pass with one check fewer, so it fails instead.
    ASSERT_TRUE(result_->widthsMeasured) << "the DejaVu face is needed for the width check";
    // The second condition catches findings filed under another document, such as the guide, that
    // name the chapter as their place.
    for (const auto& i : result_->findings.items())
        EXPECT_FALSE(i.file == "ConversationData/GoodChapter.json" || i.where == "GoodChapter") << i.text();
}

// A chapter and a picture table nested far too deep are reported like any unreadable file, never a crash.
TEST(LintHostileFiles, DeepNestingIsReportedNotFollowed) {
    tamsel::testing::TempFolder source("lint-deep");
    // 80000 levels, far past the limit of 64 named in the message below. A reader that called
    // itself once per level could run out of stack here.
    const std::string deep = std::string(80000, '[') + std::string(80000, ']');
    fs::create_directories(source.path() / "ConversationData");
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the lint opens it.
    std::ofstream(source.path() / "ConversationData" / "Deep.json") << "{\"scenes\": " << deep << "}";
    std::ofstream(source.path() / "ConversationData" / "imageSets.json") << "{\"pictures\": " << deep << "}";
    LintOptions o;
    o.source = source.path();
    o.widths = false;
    o.router = false;
    o.contract = false;
    const auto result = lintStory(o);
    EXPECT_TRUE(has(result.findings, {"ConversationData/imageSets.json", "", "nests deeper than 64 levels"}))
        << listAll(result.findings);
    bool chapterSaid = false;
    // Matched without the place, which has() would insist on; only the file and the reason matter
    // here.
    for (const auto& i : result.findings.items())
        chapterSaid = chapterSaid || (i.file == "ConversationData/Deep.json" && i.what.find("nests deeper") != std::string::npos);
    EXPECT_TRUE(chapterSaid) << listAll(result.findings);
}

// A PathSpecial that one step's skip passes through and the same step makes current: what follows it is
// reached (the follow-up line of an interview, listed before the scene that leads to it).
TEST(LintReach, AScenePassedThroughAndThenShownIsFollowed) {
    tamsel::testing::TempFolder source("lint-reach");
    fs::create_directories(source.path() / "ConversationData");
    // Scene 1 leads to 5, 5 back to 2, and 2 has both a record going to 4 and a nextId of 3.
    // Nothing else leads to scene 3, so if scene 2 were counted only as passed through, scene 3
    // would be reported as never reached.
    std::ofstream(source.path() / "ConversationData" / "Reach.json") << R"({"scenes": [
        {"id": 1, "sceneType": "BasicContinue", "imageId": 1, "bodyTextA": "One.", "voiceFile": "Voice/Reach/1.ogg", "nextId": 5, "conditionTable": [{}]},
        {"id": 2, "sceneType": "PathSpecial", "imageId": 1, "bodyTextA": "Two.", "voiceFile": "Voice/Reach/2.ogg", "nextId": 3,
         "conditionTable": [{"qID": 1, "gotoId": 4, "addVariables": [{"var": "Once"}]}]},
        {"id": 3, "sceneType": "BasicContinue", "imageId": 1, "bodyTextA": "Three.", "voiceFile": "Voice/Reach/3.ogg", "nextId": 4, "conditionTable": [{}]},
        {"id": 4, "sceneType": "PassThruToNewScene", "exitType": 0, "exitLoadName": ""},
        {"id": 5, "sceneType": "BasicContinue", "imageId": 1, "bodyTextA": "Five.", "voiceFile": "Voice/Reach/5.ogg", "nextId": 2, "conditionTable": [{}]}]})";
    LintOptions o;
    o.source = source.path();
    o.widths = o.router = o.contract = o.searches = o.crimeScenes = o.facts = false;
    const auto result = lintStory(o);
    // Looks for this one message only; other findings about the little chapter do not fail the
    // test.
    for (const auto& i : result.findings.items()) EXPECT_EQ(i.what.find("never reached"), std::string::npos) << i.text();
}

// The router's starts and the flag contract, on a folder that has only three chapters.
TEST(LintRouterAndContract, ChaptersTheRouterStartsAndFlagsOnlyChaptersSet) {
    LintOptions o;
    o.source = fixtures("router");
    o.widths = false;
    // The outcomes live in a function's static, so the pointer stays valid throughout and the slow
    // probing is shared with other tests of the program.
    o.routerOutcomes = &routerOutcomes();
    o.crimeScenes = false;
    const auto result = lintStory(o);
    const Expected cases[] = {
        {"WrapUp", "start step 46", "names no scene (the router after ForkLiftRunIn (rule 26) starts the chapter here)"},
        {"TrainingFinish", "", "starts TrainingFinish at step 1, but there is no such file"},
        {"endOfDayA", "", "the router after stopWorking (its dispatch) starts endOfDayA at step 10"},
        {"CallJonathanScotch", "", "evidenceCaseReview (Unlock on the insurance page once MooreInsuranceC) starts CallJonathanScotch at step 2"},
        {"Orphan", "", "no router rule follows this chapter"},
        {"ConversationData", "", "no chapter sets WilliamsFreeA"},
        {"ConversationData", "", "no chapter sets YogaB, and it earns the achievement yoga"},
        {"WilliamsConversation", "", "no scene sets WilliamsQuestion1Complete"},
    };
    for (const auto& e : cases) EXPECT_TRUE(has(result.findings, e)) << e.file << ": " << e.what << "\nfound:\n" << listAll(result.findings);
    // A chapter the router follows with a rule needs no ResumeCase ending, and flags set elsewhere are not asked of chapters.
    for (const auto& i : result.findings.items()) {
        // The counterpart of the Orphan case above: the same message must appear for that chapter
        // and must not appear for this one.
        EXPECT_FALSE(i.file == "ConversationData/WrapUp.json" && i.what.find("no router rule") != std::string::npos) << i.text();
        EXPECT_EQ(i.what.find("sets HollyLives"), std::string::npos) << i.text();
    }
}

// The shipped crime-scene files with one record broken in the training's: the lint names file and record.
TEST(LintCrimeScenes, ABrokenRecordIsNamedAndTheShippedFilesAreClean) {
    tamsel::testing::TempFolder folder("lint-crime");
    const fs::path shipped = fs::path(TAMSEL_SOURCE_DIR) / "resources";
    // Works on copies, because one of the files is overwritten further down.
    for (const auto& inv : tamsel::investigations()) fs::copy_file(shipped / inv.file, folder.path() / inv.file);
    LintOptions o;
    o.source = folder.path();
    o.router = o.contract = o.widths = false;
    o.facts = false; // the crime-scene files' texts against the story's facts are the facts check's own test
    // The folder holds crime-scene files and no chapters, so findings about ConversationData and
    // the fonts are set aside before the rest is judged.
    auto crimeOnly = [](const Findings& all) {
        std::vector<Finding> out;
        for (const auto& i : all.items())
            if (i.file.find("ConversationData") == std::string::npos && i.file != "fonts") out.push_back(i);
        return out;
    };
    // Run before anything is broken, which ties the findings below to the change made next. The
    // second lint, in the message, runs only if the expectation fails.
    EXPECT_TRUE(crimeOnly(lintStory(o).findings).empty()) << listAll(lintStory(o).findings);

    // Opening the stream empties the file, so this single item replaces all the records it had.
    // Its nextId of 17 leads nowhere.
    std::ofstream(folder.path() / "shootingTraining.json")
        << R"({"items": [{"id": 1, "x": 10, "y": 100, "x1": 60, "y1": 200, "nextId": 17}]})";
    const auto result = lintStory(o);
    // Items are counted from 0 in the list, so the record whose id is 1 is named "item 0".
    EXPECT_TRUE(has(result.findings, {"shootingTraining.json", "item 0", "leads to no view"})) << listAll(result.findings);
    bool unset = false;
    // The flag went missing along with the replaced records. Here the whole message is compared,
    // not a fragment, so any change to its wording must be made here too.
    for (const auto& i : result.findings.items())
        unset = unset || (i.file == "crime-scene files" && i.what == "no crime-scene file sets TrainInvest1, which the game reads");
    EXPECT_TRUE(unset) << listAll(result.findings);
}

} // namespace
} // namespace storytools::testing
