// storygraph's DOT: the scenes of a chapter with an edge for every step and what takes it, and the
// router's map with returns to the case gathered in one hub and unwritten chapters marked.
#include <gtest/gtest.h>

#include "tests/storytools/storyToolsFixture.h"
#include "tools/storygraph/StoryGraph.h"
#include "tools/storylint/StoryData.h"

namespace storytools::testing {
namespace {

TEST(StoryGraph, ChapterScenesWithTheirSteps) {
    Findings f;
    const auto file = fixtures("lint") / "ConversationData" / "GoodChapter.json";
    const auto c = readChapter("GoodChapter", "ConversationData/GoodChapter.json", readFile(file), f);
    // Stop here on an invalid chapter, or the edges below would fail as well and bury the cause.
    ASSERT_TRUE(c.chapter.valid);
    // The {1} lists the steps the chapter is started at; it comes out as the edge from "start 1"
    // to scene 1.
    const std::string dot = chapterDot("GoodChapter", c.chapter, {1});
    // Each fragment is looked for anywhere in the text, so the order of the edges is free. Both
    // answers of scene 2 lead to scene 3 and must stay two edges, told apart by their labels.
    for (const char* edge : {
             "\"start 1\" -> \"1\";",
             "\"1\" -> \"2\";",
             "\"2\" -> \"3\" [label=\"answer 1: Left.\"];",
             "\"2\" -> \"3\" [label=\"answer 2: Right.\"];",
             "\"3\" -> \"5\" [label=\"1: GoodChoice\"];",
             "\"3\" -> \"4\" [label=\"2: otherwise\"];",
             "\"4\" -> \"5\";",
             "\"5\" -> \"6\" [label=\"already GoodOnce\"];",
         })
        EXPECT_NE(dot.find(edge), std::string::npos) << edge << "\n" << dot;
    EXPECT_NE(dot.find("\"3\" [shape=diamond"), std::string::npos);
    EXPECT_EQ(dot.find("no match"), std::string::npos) << "a Condition with a default record never falls back to 1";
}

TEST(StoryGraph, ChecklistMissingScenesAndFallback) {
    Findings f;
    // readChapter works on the text it is handed, so no X.json need exist. The one record of scene
    // 1 needs A set and B not set, and scene 2 goes on to 9, an id no scene has.
    const auto c = readChapter("X", "ConversationData/X.json", std::string(R"({"scenes": [
        {"id": 1, "sceneType": "Condition", "conditionTable": [{"qID": 1, "gotoId": 0, "equalsVars": [{"var": "A"}],
                                                              "notEqualsVars": [{"var": "B"}]}]},
        {"id": 2, "sceneType": "BasicContinue", "imageId": 1, "nextId": 9, "voiceFile": "v", "conditionTable": [{}]}]})"), f);
    const std::string dot = chapterDot("X", c.chapter, {1});
    EXPECT_NE(dot.find("\"1\" -> \"0\" [label=\"1: A & !B\"];"), std::string::npos) << dot;
    // The only record of scene 1 has conditions and can fail, so the fallback to scene 1 is drawn
    // as well.
    EXPECT_NE(dot.find("\"1\" -> \"1\" [label=\"no match\"];"), std::string::npos) << dot;
    EXPECT_NE(dot.find("\"0\" [shape=tab"), std::string::npos) << dot;
    EXPECT_NE(dot.find("\"9\" [shape=octagon, color=red"), std::string::npos) << dot;
}

TEST(StoryGraph, RouterMapFromTheProbe) {
    // The second argument names the chapters taken to have a file. TrainingFinish is not among
    // them, which is why its node is expected in red at the end.
    const std::string dot = routerDot(routerOutcomes(), {"ForkLiftRunIn", "WrapUp", "HelpDeskNew"});
    // Rule 26 takes ForkLiftRunIn to WrapUp by two edges, one under HollyLives and one at step 46,
    // so edges between the same two chapters must not be merged.
    for (const char* edge : {
             "\"ForkLiftRunIn\" -> \"WrapUp\" [label=\"rule 26\\nHollyLives\"];",
             "\"ForkLiftRunIn\" -> \"WrapUp\" [label=\"rule 26, step 46\"];",
             "\"HelpDeskNew\" -> \"ResumeCase\" [label=\"rule 12\"];",
             "\"ResumeCase\" -> \"PDACaseView\" [label=\"dispatch\"];",
             "\"TrainingFinish\" -> \"drive:DriveMeetKylerA\" [label=\"rule 9\\n",
             "\"drive:DriveMeetKylerA\" -> \"KylerFieldMeetingA\" [label=\"rule 10\"];",
             "\"evidenceCaseReview\" -> \"CallJonathanScotch\" [label=\"Unlock on the insurance page once MooreInsuranceC, step 2\"];",
             "\"investigate:shootingHotel\" -> \"failed:shootingHotel\"",
         })
        EXPECT_NE(dot.find(edge), std::string::npos) << edge;
    // The overrides after a chapter are drawn once, from the hub, not again from every chapter.
    EXPECT_EQ(dot.find("\"HelpDeskNew\" -> \"KylerCallWilliamsFree\""), std::string::npos);
    EXPECT_NE(dot.find("\"ResumeCase\" -> \"KylerCallWilliamsFree\" [label=\"override 1\\nWilliamsFreeA\"];"), std::string::npos);
    EXPECT_NE(dot.find("\"TrainingFinish\" [shape=box, style=rounded, color=red]"), std::string::npos)
        << "a chapter the router starts without a file is marked";
}

} // namespace
} // namespace storytools::testing
