// The case screen through the engine: who can be chosen, the tab sets' unfolding and folding against the
// input state, the buttons and where they lead, the Kyler case's arrangements and the tilt parallax.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/case/caseScreenFixture.h"

namespace tamsel::testing {
namespace {

// --- who can be chosen --------------------------------------------------------------------------------

struct ChooseCase {
    const char* label;
    std::vector<const char*> flags;
    // Saved through saveSearchData, separately from the plain flags. The names matter: Kylerq6 is
    // the quick search and Kylerf6 the full one.
    std::vector<const char*> searchFlags;
    bool kylerCase;
    // Layer numbers are not tab numbers: layer 2 (Holly) leads to tab 1, layer 4 (Moore or Kyler)
    // to tab 2 and layer 3 (Williams) to tab 3.
    int layer;       // the portrait touched
    bool shown;      // whether that portrait is on screen at all
    int chosenAfter; // the tab entry chosen, 0 for none
};

class ChoosePerson : public ::testing::TestWithParam<ChooseCase> {};

// The touch is sent even to a hidden portrait, so a row with shown false also proves that an
// invisible portrait chooses nothing.
TEST_P(ChoosePerson, OnlyShownAndFreePortraitsUnfoldTheirTabs) {
    const auto& c = GetParam();
    CaseScreenGame g;
    for (const char* f : c.flags) g.flag(f);
    for (const char* f : c.searchFlags) g.save().saveSearchData(f);
    if (c.kylerCase) g.data().currentInvestigate = "KylerCase";
    g.open("PDACaseView");
    const auto& portrait = g.layer(c.layer);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->isVisible, c.shown);
    g.touch(*portrait);
    EXPECT_EQ(g.pda().manager().chosenTab(), c.chosenAfter);
}

// The Kyler rows show that visible does not mean free. Without KylerPhotoPublished the portrait is
// on screen but a touch leaves the tab at 0; with the photo, a quick search and unseen evidence it
// is locked again; with the photo alone the touch chooses tab 2.
const ChooseCase kChooseCases[] = {
    {"MooreWithoutHolly", {"MooreActive"}, {}, false, 4, true, 2},
    {"HollyHiddenUntilActive", {"MooreActive"}, {}, false, 2, false, 0},
    {"HollyOnceActive", {"MooreActive", "HollyActive"}, {}, false, 2, true, 1},
    {"WilliamsHiddenUntilActive", {"MooreActive", "HollyActive"}, {}, false, 3, false, 0},
    {"WilliamsOnceActive", {"MooreActive", "WilliamsActive"}, {}, false, 3, true, 3},
    {"KylerLockedBeforeThePhoto", {}, {}, true, 4, true, 0},
    {"KylerLockedWithNewEvidence", {"KylerPhotoPublished", "EvidenceNew"}, {"Kylerq6"}, true, 4, true, 0},
    {"KylerFreeOtherwise", {"KylerPhotoPublished"}, {}, true, 4, true, 2},
    {"MacKayTakesNoTouch", {"MooreActive"}, {}, false, 5, true, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, ChoosePerson, ::testing::ValuesIn(kChooseCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- unfolding and folding ----------------------------------------------------------------------------

class TabSets : public ::testing::Test {
protected:
    CaseScreenGame g{{"MooreActive", "HollyActive", "WilliamsActive"}};
    void SetUp() override { g.open("PDACaseView"); }
    // 0 means the screen takes touches, 1 that it is busy unfolding tabs or showing the checklist,
    // and 2 that a search tab has been chosen and the screen is leaving.
    int input() { return g.pda().manager().inputState(); }
};

// The times add up from the touch: 330, 730, 1130, 1470 and 2370 ms. Each of the first three looks
// shortly after one tab has begun to appear and before the next one has, so a change to the delays
// must keep each start inside its window.
TEST_F(TabSets, UnfoldSearchThenInterviewThenNameAndFreeTheInputAt1400) {
    g.touch(*g.layer(4));
    const PDATab& moore = g.tab(2);
    EXPECT_EQ(moore.name, "TabMoore");
    EXPECT_EQ(input(), 1);
    EXPECT_EQ(moore.ring->alpha, 1);
    g.advance(330);
    EXPECT_GT(moore.searchTab->alpha, 0);
    EXPECT_EQ(moore.interviewTab->alpha, 0);
    g.advance(400); // 730
    EXPECT_GT(moore.interviewTab->alpha, 0);
    EXPECT_EQ(moore.nameTab->alpha, 0);
    g.advance(400); // 1130
    EXPECT_GT(moore.nameTab->alpha, 0);
    EXPECT_EQ(input(), 1) << "busy until the search tab has turned into place";
    // 70 ms past the 1400 at which the input is freed. Only the search tab must have finished
    // turning by now; the name tab is still allowed to move and is checked 900 ms later.
    g.advance(340); // 1470
    EXPECT_EQ(input(), 0);
    EXPECT_NEAR(moore.searchTab->rotation, 0, 1e-6);
    EXPECT_NEAR(moore.searchTab->xScale, 1, 1e-6);
    g.advance(900);
    EXPECT_NEAR(moore.nameTab->rotation, 0, 1e-6);
    EXPECT_NEAR(moore.nameTab->xScale, 1, 1e-6);
}

TEST_F(TabSets, TheSamePersonTwiceChangesNothingAnotherFoldsTheFirstAway) {
    g.touch(*g.layer(4));
    // Longer than the whole unfolding, so the second touch meets a free screen and is not merely
    // dropped as busy.
    g.advance(2400);
    g.touch(*g.layer(4));
    // Still 0 straight after the touch: choosing the same person again starts no new unfolding,
    // which would have set it to 1.
    EXPECT_EQ(input(), 0);
    EXPECT_EQ(g.pda().manager().chosenTab(), 2);
    EXPECT_EQ(g.tab(2).searchTab->alpha, 1);

    g.touch(*g.layer(2));
    EXPECT_EQ(g.pda().manager().chosenTab(), 1);
    // Long enough for both movements, the first set folding away and the second unfolding.
    g.advance(2400);
    for (const auto& o : {g.tab(2).searchTab, g.tab(2).interviewTab, g.tab(2).nameTab}) {
        EXPECT_EQ(o->alpha, 0) << o->name;
        // A folded tab rests at a tenth of its width and fully transparent, the state from which
        // it can unfold again.
        EXPECT_NEAR(o->xScale, 0.1, 1e-6) << o->name;
    }
    EXPECT_EQ(g.tab(2).ring->alpha, 0);
    EXPECT_EQ(g.tab(1).searchTab->alpha, 1);
    EXPECT_EQ(g.tab(1).nameTab->alpha, 1);
}

TEST_F(TabSets, TouchesWhileBusyAreIgnored) {
    g.touch(*g.layer(4));
    g.advance(300);
    g.touch(*g.layer(2)); // still unfolding
    EXPECT_EQ(g.pda().manager().chosenTab(), 2);
    // The button is pressed while the tabs are still unfolding, and its result is not asserted.
    // The 1000 ms that follow are more than the 700 an exit is given in CaseExits, so an exit
    // started by mistake would show as another scene.
    g.touchNamed("Travel");
    g.advance(1000);
    EXPECT_EQ(g.sceneName(), "PDACaseView");
}

TEST_F(TabSets, TheInterviewTabOpensTheChecklistAndItsBackFreesTheScreen) {
    g.touch(*g.layer(2));
    g.advance(2500);
    // The minutes may not be set yet, so both readings fall back to 0 and the difference of five
    // holds either way.
    const int minutesBefore = g.data().minutes.value_or(0);
    g.touch(*g.tab(1).interviewTab);
    EXPECT_TRUE(g.pda().manager().checklistOpen());
    EXPECT_EQ(input(), 1);
    EXPECT_EQ(g.data().minutes.value_or(0), minutesBefore + 5) << "opening the checklist costs five minutes";
    // Gives the checklist time to arrive, since its Back text must be there to be tapped.
    g.advance(6000);
    ASSERT_TRUE(g.tapText("Back"));
    g.advance(3000);
    EXPECT_EQ(input(), 0);
    EXPECT_FALSE(g.pda().manager().checklistOpen());
}

// --- the buttons and where they lead ------------------------------------------------------------------

struct ExitCase {
    const char* label;
    std::vector<const char*> flags;
    // Runs on the opened case screen and has to start the exit itself. An ASSERT inside returns
    // from this function only, so the test body goes on and the scene check then fails as well.
    std::function<void(CaseScreenGame&)> act;
    const char* scene;
    std::function<void(CaseScreenGame&)> check;
};

class CaseExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CaseExits, LeaveByCaseExitWithTheirFields) {
    const auto& c = GetParam();
    CaseScreenGame g;
    for (const char* f : c.flags) g.flag(f);
    // Set for every row although only StopWorking depends on it: without it that button stays
    // hidden and cannot be pressed.
    g.data().canQuitWork = true;
    g.open("PDACaseView");
    c.act(g);
    // Covers the fade to black and the change of scene.
    g.advance(700);
    EXPECT_EQ(g.sceneName(), c.scene);
    c.check(g);
}

// The Kyler rows switch the case inside act, after the screen has opened once, so they enter
// PDACaseView again for the new case to take effect and wait 600 ms. The StopWorking row adds the
// home location because the button is not shown elsewhere in the Moore case.
const ExitCase kExitCases[] = {
    {"Travel", {"MooreActive"}, [](CaseScreenGame& g) { ASSERT_TRUE(g.touchNamed("Travel")); }, "displayMap",
     [](CaseScreenGame& g) {
         EXPECT_EQ(g.data().caseExit, "ShowMap");
         EXPECT_EQ(g.data().mapId, 3);
     }},
    {"StopWorking", {"MooreActive", "LOC:TamselHome"}, [](CaseScreenGame& g) { ASSERT_TRUE(g.touchNamed("StopWorking")); },
     "conversationScene", // the router ends the day at once
     [](CaseScreenGame& g) {
         EXPECT_EQ(g.data().caseExit, "StopWorking");
         // The last entry is already conversationScene, so the one before it shows that the exit
         // went through gameLoop.
         EXPECT_EQ(g.engine().scenes().history().at(g.engine().scenes().history().size() - 2), "gameLoop");
     }},
    {"EvidenceMoore", {"MooreActive", "MWInvest2"}, [](CaseScreenGame& g) { ASSERT_TRUE(g.touchNamed("EvidenceNew")); },
     "evidenceCaseReview",
     [](CaseScreenGame& g) {
         EXPECT_EQ(g.data().evidenceId, 1);
         // Stops before the data is looked into, because evidenceData is empty until an exit to
         // the review fills it.
         ASSERT_TRUE(g.data().evidenceData);
         EXPECT_EQ(g.data().evidenceData->at(1).spriteName, "FireStart");
     }},
    {"EvidenceKyler", {"KylerPhotoPublished"},
     [](CaseScreenGame& g) {
         g.data().currentInvestigate = "KylerCase";
         g.gotoScene("PDACaseView");
         g.advance(600);
         ASSERT_TRUE(g.touchNamed("Evidence"));
     },
     "evidenceCaseReview",
     [](CaseScreenGame& g) {
         ASSERT_TRUE(g.data().evidenceData);
         EXPECT_EQ(g.data().evidenceData->at(0).spriteName, "KylerPhoto");
         EXPECT_EQ(g.data().evidenceSpriteData, "evidenceUI/CaseKyler.png");
     }},
    {"SearchTab", {"MooreActive"},
     [](CaseScreenGame& g) {
         g.touch(*g.layer(4));
         // Past the 1400 ms of the unfolding; an earlier touch on the search tab would be ignored.
         g.advance(1500);
         g.touch(*g.tab(2).searchTab);
         EXPECT_EQ(g.pda().manager().inputState(), 2);
     },
     "B3scanATest",
     [](CaseScreenGame& g) {
         EXPECT_EQ(g.data().caseExit, "ShowSearch");
         EXPECT_EQ(g.data().searchTarget, "TabMoore");
     }},
    {"KylerSearchTab", {"KylerPhotoPublished"},
     [](CaseScreenGame& g) {
         g.data().currentInvestigate = "KylerCase";
         g.gotoScene("PDACaseView");
         g.advance(600);
         g.touch(*g.layer(4));
         g.advance(1500);
         g.touch(*g.tab(2).interviewTab); // Kyler's interview tab opens nothing
         EXPECT_FALSE(g.pda().manager().checklistOpen());
         // The input must stay free here, or the touch on the search tab that follows would be
         // dropped and the scene would not change.
         EXPECT_EQ(g.pda().manager().inputState(), 0);
         g.touch(*g.tab(2).searchTab);
     },
     "B3scanATest", [](CaseScreenGame& g) { EXPECT_EQ(g.data().searchTarget, "TabKyler"); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, CaseExits, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Stop Working and the Evidence button -------------------------------------------------------------

struct StopCase {
    const char* label;
    const char* location;
    // Three states matter: true, false and not decided yet. An empty value has to hide the button
    // just as false does.
    std::optional<bool> canQuitWork;
    bool shown;
};

class StopWorking : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopWorking, ShownOnlyAtHomeWhenWorkMayEnd) {
    const auto& c = GetParam();
    CaseScreenGame g{{"MooreActive"}};
    g.save().saveLocation(c.location);
    g.data().canQuitWork = c.canQuitWork;
    // A late hour in every row shows that the clock alone does not bring the button up: at 23 the
    // office row still hides it.
    g.data().time24Hour = 23;
    g.open("PDACaseView");
    EXPECT_EQ(g.pda().manager().stopWorkingButton()->isVisible, c.shown);
}

const StopCase kStopCases[] = {
    {"HomeAndMayQuit", "TamselHome", true, true},
    {"HomeButMayNot", "TamselHome", false, false},
    {"HomeNoAnswerYet", "TamselHome", std::nullopt, false},
    {"OfficeAtAnyHour", "FBIOffice", true, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, StopWorking, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Follows the flag through a full round trip. MWInvest1 raises EvidenceNew, the button takes that
// name, entering the review clears the flag, and the button is called Evidence once the case
// screen has been built again.
TEST(EvidenceButton, ShowsNewUntilTheReviewIsVisited) {
    CaseScreenGame g{{"MooreActive", "MWInvest1"}}; // an evidence-bearing flag raises EvidenceNew
    ASSERT_TRUE(g.hasFlag("EvidenceNew"));
    g.open("PDACaseView");
    EXPECT_EQ(g.pda().manager().evidenceButton()->name, "EvidenceNew");
    ASSERT_TRUE(g.touchNamed("EvidenceNew"));
    // Runs until the scene is reached, at most 1000 ms, so the flag is checked right after the
    // arrival.
    ASSERT_TRUE(g.runUntilScene("evidenceCaseReview", 1000));
    EXPECT_FALSE(g.hasFlag("EvidenceNew"));
    g.advance(1500);
    ASSERT_TRUE(g.touchNamed("EXIT"));
    ASSERT_TRUE(g.runUntilScene("PDACaseView", 1000));
    g.advance(600);
    EXPECT_EQ(g.pda().manager().evidenceButton()->name, "Evidence");
}

// --- the Kyler case -----------------------------------------------------------------------------------

struct KylerCase {
    const char* label;
    std::vector<const char*> flags;
    std::vector<const char*> searchFlags;
    // Numbered from 1 in the order the conditions are tried; the first that matches wins.
    int arrangement;
    const char* voice;
    bool locked;
    bool stopWorkingShown; // at the office with work allowed to end
};

class KylerArrangements : public ::testing::TestWithParam<KylerCase> {};

// Besides the arrangement itself, each row checks what follows from it: the lock on the portraits,
// the hidden Travel button, Stop Working, the voice line and the moment the Evidence button
// appears.
TEST_P(KylerArrangements, FirstMatchingRowLocksHidesTravelAndSpeaks) {
    const auto& c = GetParam();
    CaseScreenGame g;
    for (const char* f : c.flags) g.flag(f);
    for (const char* f : c.searchFlags) g.save().saveSearchData(f);
    // A search result raises EvidenceNew; the row says whether it is still unseen.
    if (std::find(c.flags.begin(), c.flags.end(), std::string("EvidenceNew")) == c.flags.end()) g.save().removeData("EvidenceNew");
    g.save().saveLocation("FBIOffice");
    g.data().canQuitWork = true;
    g.data().currentInvestigate = "KylerCase";
    // Entered without advancing the clock, so the checks below see the screen as it is on arrival,
    // with the voice line just started.
    g.gotoScene("PDACaseView");
    const auto& m = g.pda().manager();
    EXPECT_EQ(m.kylerArrangement(), c.arrangement);
    EXPECT_EQ(m.inputState(), 0) << "free as soon as the voice line starts";
    EXPECT_EQ(m.portraitsLocked(), c.locked);
    EXPECT_FALSE(m.travelButton()->isVisible);
    EXPECT_EQ(m.stopWorkingButton()->isVisible, c.stopWorkingShown);
    // Path and group must match on the same sound; the right file played in another group would
    // not follow the voices' volume.
    bool speaking = false;
    for (const auto& p : g.engine().audio().playing())
        speaking = speaking || (p.path == c.voice && p.group == engine::AudioGroup::Voices);
    EXPECT_TRUE(speaking) << c.voice << ", at the voices' volume";
    // Only the first arrangement holds the Evidence button back. It is still invisible at 3900 ms
    // and fully visible by 5100; in the others it is there from the start.
    if (c.arrangement == 1) {
        EXPECT_EQ(m.evidenceButton()->alpha, 0);
        g.advance(3900);
        EXPECT_EQ(m.evidenceButton()->alpha, 0) << "not before the fourth second";
        g.advance(1200);
        EXPECT_EQ(m.evidenceButton()->alpha, 1);
    } else {
        EXPECT_EQ(m.evidenceButton()->alpha, 1);
    }
}

// The second row satisfies the conditions of arrangement 2, with Kylerq6 and EvidenceNew, but the
// missing photo is tried first and gives 1. Work may end and the place is the office in all rows,
// yet only arrangement 3, where the evidence is seen and the full search not done, shows Stop
// Working.
const KylerCase kKylerCases[] = {
    {"BeforeThePhoto", {}, {}, 1, "ConversationAudio/TVO1.ogg", true, false},
    {"BeforeThePhotoEvenWithSearches", {"EvidenceNew"}, {"Kylerq6"}, 1, "ConversationAudio/TVO1.ogg", true, false},
    {"NewEvidenceAfterQuickSearch", {"KylerPhotoPublished", "EvidenceNew"}, {"Kylerq6"}, 2, "ConversationAudio/TVO4.ogg", true, false},
    {"SeenQuickSearchNoFull", {"KylerPhotoPublished"}, {"Kylerq6"}, 3, "ConversationAudio/TVO41.ogg", true, true},
    {"AfterTheFullSearch", {"KylerPhotoPublished"}, {"Kylerq6", "Kylerf6"}, 4, "ConversationAudio/TVO2.ogg", false, false},
    {"NoSearchYet", {"KylerPhotoPublished"}, {}, 4, "ConversationAudio/TVO2.ogg", false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, KylerArrangements, ::testing::ValuesIn(kKylerCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The Kyler case takes presses while its arrival still fades out: the departure's black never lifts again,
// so the lit screen does not flash before the evidence review.
// The Kyler case's spoken tutorial is written too (on by default, off in the settings), between the buttons,
// and its words go with the screen; the evidence review's line the same.
TEST(KylerArrangement, TheVoiceLinesAreWrittenUnlessSubtitlesAreOff) {
    for (bool on : {true, false}) {
        CaseScreenGame g;
        // Set before the scene is entered, because the line starts with the screen.
        g.ctx().settings.showSubtitles = on;
        g.data().currentInvestigate = "KylerCase";
        g.gotoScene("PDACaseView");
        const auto& words = g.pda().manager().subtitles();
        if (!on) {
            EXPECT_FALSE(words.showing());
            continue;
        }
        // rfind with position 0 looks at the start of the text only, so a result of 0 means that
        // it begins with these words.
        EXPECT_EQ(words.shownText().rfind("My PDA, with Kyler's file on it.", 0), 0u) << words.shownText();
        const auto box = words.box()->stageBounds();
        // The lower edge of the box must stay on the 720-high stage.
        EXPECT_LE(box.y + box.height, 720);
        // No photo is published here, so this is arrangement 1 and its Evidence button needs these
        // five seconds before it can be pressed.
        g.advance(5000);
        ASSERT_TRUE(g.touchNamed("Evidence"));
        ASSERT_TRUE(g.runUntilScene("evidenceCaseReview", 1500));
        g.advance(100);
        EXPECT_EQ(g.review().subtitles().shownText().rfind("Here's the photo Kyler sent.", 0), 0u)
            << g.review().subtitles().shownText();
    }
}

// Records the black cover's alpha from the press until the scene changes and demands that it never
// falls.
TEST(KylerArrangement, AnEarlyPressGoesStraightIntoBlack) {
    CaseScreenGame g{{"KylerPhotoPublished"}};
    g.data().currentInvestigate = "KylerCase";
    g.gotoScene("PDACaseView");
    // Half of the 600 ms other tests wait after entering, so the press comes during the arrival
    // fade.
    g.advance(300);
    const auto* cover = g.find("cover");
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(g.touchNamed("Evidence"));
    // Despite its name this is a rising floor: it starts at the alpha of the press and is lifted
    // to the highest value seen so far.
    double lowest = cover->alpha;
    for (int t = 0; t < 1200 && g.sceneName() == "PDACaseView"; t += 10) {
        g.advance(10);
        // The cover belongs to the case screen, so it is not read again once the scene has
        // changed.
        if (g.sceneName() != "PDACaseView") break;
        ASSERT_TRUE(cover->isVisible) << "at " << t << " ms after the press";
        // The small allowance absorbs rounding, so an alpha that merely stands still does not
        // fail.
        EXPECT_GE(cover->alpha + 1e-9, lowest) << "at " << t << " ms after the press";
        lowest = std::max(lowest, cover->alpha);
    }
    EXPECT_TRUE(g.runUntilScene("evidenceCaseReview", 1000));
}

TEST(KylerArrangement, TheVoiceLineStopsWhenTheScreenIsLeft) {
    CaseScreenGame g{{"KylerPhotoPublished"}};
    g.data().currentInvestigate = "KylerCase";
    g.open("PDACaseView");
    ASSERT_TRUE(g.touchNamed("Evidence"));
    ASSERT_TRUE(g.runUntilScene("evidenceCaseReview", 1000));
    // With the photo published and no search made the screen is in arrangement 4, whose line is
    // TVO2; it must be gone from the playing sounds on arrival at the review.
    for (const auto& p : g.engine().audio().playing()) EXPECT_NE(p.path, "ConversationAudio/TVO2.ogg");
}

// --- the parallax through the screen -------------------------------------------------------------------

TEST(CaseParallax, StrongTiltMovesEachPortraitAtMost50FromItsPlace) {
    CaseScreenGame g{{"MooreActive", "HollyActive", "WilliamsActive"}};
    g.open("PDACaseView");
    // The four portraits, layers 2 to 5; the background in layer 1 is not among them.
    EXPECT_EQ(g.pda().manager().gyro().registered(), 4u);
    // One reading of 10 moves a layer by 10 times its own factor: 4.2 for Holly, a factor of 0.42,
    // and the full 10 for MacKay.
    g.engine().gyroscope().feed(10, -10);
    EXPECT_NEAR(g.layer(2)->x, 640 + 4.2, 1e-9) << "Holly drifts least";
    EXPECT_NEAR(g.layer(5)->x, 640 + 10, 1e-9) << "MacKay, registered fourth, at 1.0";
    // Repeated strong readings would carry the layers far away if they simply added up. The limit
    // holds each at 640 + 50 = 690, whatever its factor.
    for (int i = 0; i < 50; ++i) g.engine().gyroscope().feed(400, 400);
    for (int n = 2; n <= 5; ++n) {
        EXPECT_DOUBLE_EQ(g.layer(n)->x, 690) << n;
        EXPECT_DOUBLE_EQ(g.layer(n)->y, 490) << n;
    }
    EXPECT_DOUBLE_EQ(g.layer(1)->x, 640) << "the background never moves";
}

TEST(CaseScreen, AMissingPortraitFrameLeavesTheScreenWorking) {
    // The sheet lacks no frame in the generated resources, so ask the case data for a sheet without them.
    CaseScreenGame g{{"MooreActive"}};
    g.open("PDACaseView");
    // Five entries counted from 0, so layers[3] below is the portrait the other tests reach as
    // layer 4.
    std::vector<PDALayer> layers(5);
    // This sheet holds no portraits, so looking up Moore's frame has to fail. The failure must end
    // in a console message and an empty image, not in a crash.
    const auto& ui = g.ctx().sheets->get("UI.UISprites");
    g.ctx().iData->getPDAImageData("", ui, nullptr, layers, nullptr);
    EXPECT_TRUE(g.consoleSaid("has no frame Moore"));
    EXPECT_FALSE(layers[3].image);
}

} // namespace
} // namespace tamsel::testing
