// The scan screen before the run, driven through the engine: the bonus factor, the selection and its order,
// replacing depths, done depths, the meter's thresholds, the Kyler tutorial rules, Exit and bad targets.
#include "game/search/scanScreen.h"

#include <gtest/gtest.h>

#include "engine/display/Affine.h"
#include "engine/display/Image.h"
#include "tests/search/ScanFixture.h"

namespace tamsel::searchtest {
namespace {

// Flags saved before the visit, and the multiplier the screen should derive from them.
struct BonusCase {
    const char* label;
    std::vector<std::string> flags;
    double factor;
};

class ScanBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(ScanBonus, EveryChosenSearchCarriesTheFactor) {
    ScanFixture f;
    // The flags are saved before the scene is entered, so they are already in place when the
    // screen is built.
    f.open("TabMoore", GetParam().flags);
    EXPECT_DOUBLE_EQ(f.scan()->bonus(), GetParam().factor);
    f.choose(1, 'q');
    f.choose(3, 'f');
    const auto& e = f.scan()->selection().entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].id, "qb1");
    EXPECT_DOUBLE_EQ(e[0].value, 10 * GetParam().factor);
    EXPECT_DOUBLE_EQ(e[0].actual, 10 * GetParam().factor);
    EXPECT_EQ(e[1].id, "fb3");
    // Value and actual differ for this search, 70 against 90, so the factor has to reach each of
    // them separately. With both bonuses they become 45.5 and 58.5.
    EXPECT_DOUBLE_EQ(e[1].value, 70 * GetParam().factor);
    EXPECT_DOUBLE_EQ(e[1].actual, 90 * GetParam().factor);
}

// Two bonuses add their reductions instead of multiplying: 1 - 0.25 - 0.10 = 0.65, where a product
// would give 0.675. A flag earned on Holly leaves Moore's searches at full load.
INSTANTIATE_TEST_SUITE_P(Flags, ScanBonus,
                         ::testing::Values(BonusCase{"none", {}, 1},
                                           BonusCase{"ten", {"TabMooreBonus10"}, 0.9},
                                           BonusCase{"twentyFive", {"TabMooreBonus25"}, 0.75},
                                           BonusCase{"both", {"TabMooreBonus25", "TabMooreBonus10"}, 0.65},
                                           BonusCase{"otherPerson", {"TabHollyBonus25"}, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// The choices are made in the listed order, and pairs is the number of meter rings expected at
// full opacity afterwards.
struct MeterCase {
    const char* label;
    std::vector<std::string> flags;
    std::vector<std::pair<int, char>> choices;
    int pairs;
};

class ScanMeter : public ::testing::TestWithParam<MeterCase> {};

TEST_P(ScanMeter, PairsShowAboveTheirThresholds) {
    ScanFixture f;
    f.open("TabMoore", GetParam().flags);
    EXPECT_EQ(f.pairsShown(), 0);
    EXPECT_FALSE(f.scan()->startArmed());
    for (auto [node, depth] : GetParam().choices) f.choose(node, depth);
    // pairsShown counts a ring only once its alpha has reached 1, so a ring still fading in would
    // be missed without this wait.
    f.game.advance(2000);
    EXPECT_EQ(f.pairsShown(), GetParam().pairs);
    EXPECT_TRUE(f.scan()->startArmed());
}

// The cases sit close to the thresholds. A load of 25 (10 + 15) shows one pair and 26 shows two.
// The 26 is reached through the bonuses, as 40 * 0.65, and 40 itself still shows two while 45
// shows three.
INSTANTIATE_TEST_SUITE_P(
    Loads, ScanMeter,
    ::testing::Values(MeterCase{"load25", {}, {{1, 'q'}, {5, 'q'}}, 1},
                      MeterCase{"load26", {"TabMooreBonus25", "TabMooreBonus10"}, {{1, 'f'}}, 2},
                      MeterCase{"load40", {}, {{1, 'f'}}, 2}, MeterCase{"load45", {}, {{6, 'q'}, {5, 'q'}}, 3},
                      MeterCase{"load100", {}, {{3, 'q'}, {6, 'q'}, {2, 'q'}}, 5},
                      MeterCase{"load115", {}, {{3, 'q'}, {6, 'q'}, {2, 'q'}, {5, 'q'}}, 6}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ScanSelection, ALaterDepthReplacesTheEarlierAtTheEnd) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(1, 'q');
    f.choose(2, 'q');
    // Choosing a depth closes its node, so b1 must be opened again before its other slice can be
    // touched.
    f.openNode(1);
    f.tapFull(1);
    f.game.advance(3000);
    const auto& e = f.scan()->selection().entries();
    ASSERT_EQ(e.size(), 2u);
    // The changed node loses its first place, so qb2 moves up and fb1 joins at the end.
    EXPECT_EQ(e[0].id, "qb2");
    EXPECT_EQ(e[1].id, "fb1");
    EXPECT_FALSE(f.shows("quickb1")) << "the replaced quick slice went";
    EXPECT_FALSE(f.shows("quickGaugeb1"));
    EXPECT_TRUE(f.shows("fullb1"));
    EXPECT_TRUE(f.shows("fullGaugeb1"));
    EXPECT_TRUE(f.shows("quickb2")) << "b2 keeps its chosen slice";
    // Replacing a depth keeps the node's line, unlike cancelling, which removes it.
    EXPECT_TRUE(f.shows("lineb1"));
}

TEST(ScanSelection, OpeningAnotherNodeClosesTheFirstAndKeepsItsChoice) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(1, 'f');
    f.openNode(2);
    EXPECT_EQ(f.scan()->openNode(), 2);
    f.openNode(2); // the open node again: nothing
    EXPECT_EQ(f.scan()->openNode(), 2);
    f.tapQuick(2);
    f.game.advance(1500);
    EXPECT_TRUE(f.shows("fullb1")) << "b1 stays in the full list";
    EXPECT_TRUE(f.shows("quickb2"));
    EXPECT_FALSE(f.shows("cancelb2"));
    // Making a choice closes the node, and 0 stands for no open node.
    EXPECT_EQ(f.scan()->openNode(), 0);
}

TEST(ScanSelection, CancelDropsTheNodeAndItsLineAndRedrawsTheMeter) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(3, 'q');
    f.choose(6, 'q');
    EXPECT_EQ(f.pairsShown(), 4);
    // The cancel slice is present only while its node is open, so every cancel needs the node
    // opened first.
    f.openNode(3);
    f.tapCancel(3);
    f.game.advance(3000);
    ASSERT_EQ(f.scan()->selection().size(), 1u);
    EXPECT_EQ(f.scan()->selection().entries()[0].id, "qb6");
    EXPECT_FALSE(f.shows("quickb3"));
    EXPECT_FALSE(f.shows("lineb3"));
    // Only b6's quick load of 30 is left, which lies between the 26 and 40 that also show two
    // pairs.
    EXPECT_EQ(f.pairsShown(), 2);
    f.openNode(6);
    f.tapCancel(6);
    f.game.advance(3000);
    EXPECT_EQ(f.pairsShown(), 0);
    EXPECT_TRUE(f.scan()->selection().empty());
    // The selection was filled and then emptied, so this covers a start button that had been armed
    // before, not just one never armed.
    f.pressStart();
    EXPECT_FALSE(f.scan()->running()) << "nothing chosen: start does nothing";
}

TEST(ScanSelection, TouchesDuringTheOpeningAreIgnored) {
    ScanFixture f;
    f.open("TabMoore");
    auto c = ScanFixture::centre(1);
    f.game.tap(c.x, c.y);
    // openNode would wait 1400 ms. Stopping at 300 puts the next tap in the middle of the opening.
    f.game.advance(300);
    f.tapQuick(1);
    f.game.advance(50);
    EXPECT_TRUE(f.scan()->selection().empty());
    f.game.advance(1200);
    f.tapQuick(1);
    // Checked without advancing the clock: the entry is stored by the tap itself, not when the
    // slice's animation ends.
    EXPECT_EQ(f.scan()->selection().size(), 1u);
}

TEST(ScanSelection, DoneDepthsCannotBeChosen) {
    // Marks Moore's quick search on node 1 and full search on node 6 as done, with an entry of
    // another person mixed in.
    ScanFixture f(quietOptions({"Mooreq1", "Mooref6", "Hollyq2"}));
    f.open("TabMoore");
    EXPECT_TRUE(f.shows("xFinishedSlice"));
    f.openNode(1);
    EXPECT_TRUE(f.shows("quickDoneb1"));
    f.tapQuick(1);
    f.game.advance(500);
    EXPECT_TRUE(f.scan()->selection().empty());
    // The refused quick tap leaves the node open, so the full slice can be touched without opening
    // it again.
    f.tapFull(1);
    f.game.advance(1500);
    ASSERT_EQ(f.scan()->selection().size(), 1u);
    EXPECT_EQ(f.scan()->selection().entries()[0].id, "fb1");
    f.openNode(6);
    // The same rule with the depths swapped: the full tap is refused and the quick one right after
    // it is taken, so only qb6 is added.
    f.tapFull(6);
    f.tapQuick(6);
    f.game.advance(1500);
    EXPECT_EQ(f.scan()->selection().entries().back().id, "qb6");
    EXPECT_EQ(f.scan()->selection().size(), 2u);
}

TEST(ScanKyler, TheTutorialAllowsOnlyTheQuickSocialSearch) {
    ScanFixture f;
    // The last argument makes this the Kyler case, set before the scene is entered. The target
    // alone is not what open uses to mark it.
    f.open("TabKyler", {}, true);
    EXPECT_TRUE(f.playing("ConversationAudio/TVO21.ogg"));
    f.game.advance(13500);
    EXPECT_TRUE(f.shows("Click here on Social Database"));
    // Other nodes still open during the tutorial. The refusal comes when a slice is chosen, with a
    // clip of its own.
    f.openNode(1);
    f.tapQuick(1);
    f.game.advance(100);
    EXPECT_TRUE(f.playing("ConversationAudio/TVO213.ogg"));
    EXPECT_FALSE(f.playing("ConversationAudio/TVO21.ogg")) << "one clip at a time";
    EXPECT_TRUE(f.scan()->selection().empty());
    f.openNode(6);
    f.tapFull(6);
    f.game.advance(500);
    EXPECT_TRUE(f.playing("ConversationAudio/TVO212.ogg"));
    EXPECT_TRUE(f.scan()->selection().empty());
    EXPECT_TRUE(f.shows("Click the center button"));
    // Refusing the full search keeps b6 open, so the quick slice is within reach at once.
    f.tapQuick(6);
    f.game.advance(500);
    EXPECT_TRUE(f.playing("ConversationAudio/TVO3.ogg"));
    ASSERT_EQ(f.scan()->selection().size(), 1u);
    EXPECT_DOUBLE_EQ(f.scan()->selection().entries()[0].value, 15);
}

TEST(ScanKyler, AfterTheQuickSocialRunTheFullOneIsAllowedWithoutTutorialClips) {
    // A stored Kylerq6 is what tells this visit apart from the tutorial one. The case itself is
    // still the Kyler case.
    ScanFixture f(quietOptions({"Kylerq6"}));
    f.open("TabKyler", {}, true);
    EXPECT_FALSE(f.playing("ConversationAudio/TVO21.ogg"));
    f.openNode(6);
    f.tapFull(6);
    f.game.advance(300);
    ASSERT_EQ(f.scan()->selection().size(), 1u);
    EXPECT_EQ(f.scan()->selection().entries()[0].id, "fb6");
    // In the tutorial this same tap was refused with this clip; here it adds fb6.
    EXPECT_FALSE(f.playing("ConversationAudio/TVO212.ogg"));
    f.openNode(2);
    f.tapQuick(2);
    f.game.advance(300);
    EXPECT_TRUE(f.playing("ConversationAudio/TVO213.ogg")) << "still only the social node";
    EXPECT_EQ(f.scan()->selection().size(), 1u);
}

TEST(ScanHelp, TheHelpButtonShowsAndHidesTheNodeTexts) {
    ScanFixture f;
    f.open("TabMoore");
    // The one button toggles the texts: the first tap shows them, the next hides them. The waits
    // let the change finish, since shows ignores anything transparent.
    f.game.tap(198, 670);
    f.game.advance(2500);
    EXPECT_TRUE(f.shows("Employment / areas lived / family"));
    EXPECT_TRUE(f.shows("Social Media / Comments / Web History"));
    f.game.tap(198, 670);
    f.game.advance(1500);
    EXPECT_FALSE(f.shows("Employment / areas lived / family"));
    f.game.tap(198, 670);
    f.game.advance(2500);
    f.openNode(4); // touching a node hides help
    EXPECT_FALSE(f.shows("Social Media / Comments / Web History"));
}

// What a sheet frame paints (its box is its whole source picture).
engine::Bounds painted(const engine::DisplayObject& o) {
    // Other kinds of object and untrimmed frames have no empty margin to cut away, so their stage
    // box already is the painted area.
    if (o.kind() != engine::DisplayObject::Kind::Image) return o.stageBounds();
    const auto& image = static_cast<const engine::Image&>(o);
    if (!image.source.trimmed) return o.stageBounds();
    // The source offsets and size place the painted part inside the full picture. Two opposite
    // corners are enough only while the image is not turned by an odd angle or skewed.
    const auto t = engine::stageTransform(o);
    const auto a = t.apply(image.source.sourceX, image.source.sourceY);
    const auto b = t.apply(image.source.sourceX + image.source.width, image.source.sourceY + image.source.height);
    // A mirrored image swaps its corners. Corners at x 300 and 250 must still give x 250 and width
    // 50, or the overlap test would go wrong.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What a text draws: its widest line (its box is as wide as its wrap).
engine::Bounds drawn(const engine::Text& t) {
    // Measures the lines after wrapping and replaces only the width. The left edge stays that of
    // the box, so the result suits left-aligned text.
    double widest = 0;
    for (const auto& line : t.lines()) widest = std::max(widest, t.fonts()->textWidth(line, t.fontSize(), t.bold()));
    auto b = t.stageBounds();
    b.width = widest;
    return b;
}

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    // Strict comparisons, so boxes that merely touch do not overlap: spans 0 to 10 and 10 to 20
    // count as clear.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each help text stands below its node, inside the frame; the bottom row's keep clear of Help and Exit.
TEST(ScanHelp, EveryNodeTextStandsBelowItsNodeAndClearOfTheButtons) {
    ScanFixture f;
    f.open("TabMoore");
    auto* s = f.scan();
    // Help is not switched on here: the texts are measured where they are laid out, without being
    // shown first.
    const auto help = painted(*s->helpButton()), exit = painted(*s->exitButton());
    for (int n = 1; n <= 6; ++n) {
        const auto b = drawn(*s->helpText(n));
        EXPECT_GT(b.y, ScanFixture::centre(n).y + 40) << "text " << n << " below its node";
        // The frame runs from x 128 to 1152. With a margin of 14 the text must stay within 142 to
        // 1138, give or take half a pixel.
        EXPECT_GE(b.x, 128 + 14 - 0.5) << n;
        EXPECT_LE(b.x + b.width, 128 + 1024 - 14 + 0.5) << n;
        EXPECT_LE(b.y + b.height, 706) << n;
        EXPECT_FALSE(overlap(b, help)) << "text " << n << " over Help";
        EXPECT_FALSE(overlap(b, exit)) << "text " << n << " over Exit";
        // Starting at n + 1 compares each pair once and never a text with itself.
        for (int m = n + 1; m <= 6; ++m) EXPECT_FALSE(overlap(b, drawn(*s->helpText(m)))) << n << " and " << m;
    }
    // An open bottom node's slices reach the buttons' strip: Exit is drawn over them and still takes touches.
    f.openNode(6);
    // Later children are drawn above earlier ones, so position in this list decides what covers
    // what.
    const auto& kids = s->exitButton()->parent()->children();
    size_t exitAt = 0, sliceAt = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        if (kids[i] == s->exitButton()) exitAt = i;
        // Keeps the highest position among the full slices, since Exit has to be above the topmost
        // one.
        if (kids[i]->name.rfind("full", 0) == 0) sliceAt = std::max(sliceAt, i);
    }
    EXPECT_GT(exitAt, sliceAt);
    // Taps near Exit's upper right corner instead of its middle. Reaching the case screen proves
    // the button got the touch although a node is open.
    f.game.tap(exit.x + exit.width - 20, exit.y + 12);
    f.game.advance(800);
    EXPECT_EQ(f.game.sceneName(), "PDACaseView");
}

// The tutorial's spoken words are written, and its centre hint keeps off the meter's rings and the words.
TEST(ScanKyler, TheTutorialIsWrittenAndItsHintKeepsOffTheMeter) {
    ScanFixture f;
    f.open("TabKyler", {}, true);
    // Only the beginning is compared, so the rest of the subtitle can change freely.
    EXPECT_EQ(f.scan()->subtitles().shownText().rfind("The search screen.", 0), 0u) << f.scan()->subtitles().shownText();
    f.game.advance(13500);
    f.openNode(6);
    f.tapQuick(6);
    f.game.advance(3000);
    EXPECT_EQ(f.scan()->subtitles().shownText().rfind("Quick social search selected.", 0), 0u);
    // Numbers 1 to 6 are the nodes' texts; 9 is the hint about the centre button.
    const auto hint = drawn(*f.scan()->helpText(9));
    ASSERT_TRUE(f.shows("Click the center button"));
    EXPECT_FALSE(overlap(hint, f.scan()->subtitles().box()->stageBounds()));
    for (int k = 1; k <= 6; ++k) {
        auto* ring = f.game.find("ring" + std::to_string(k));
        // A light load leaves some rings undrawn, and those are skipped. For the others, y grows
        // downwards, so the hint's bottom edge may at most touch the ring's painted top.
        if (ring) EXPECT_LE(hint.y + hint.height, painted(*ring).y) << "ring " << k;
    }
}

TEST(ScanExit, ExitDropsTheSelectionAndReturnsToTheCase) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(3, 'q');
    const int before = f.clockMinutes();
    f.game.tap(1018, 670);
    // Carries out the pending scene change without advancing time, so the clock comparison below
    // sees only what Exit itself did.
    f.game.engine().scenes().processPending();
    EXPECT_EQ(f.game.sceneName(), "PDACaseView");
    EXPECT_TRUE(f.game.save().searchFlags().empty());
    EXPECT_EQ(f.clockMinutes(), before);
    // Enters the scene directly instead of through open, so the target and clock left from the
    // first visit are kept and only the selection may be new.
    f.game.gotoScene("B3scanATest");
    f.game.advance(600);
    EXPECT_TRUE(f.scan()->selection().empty()) << "a new visit starts anew";
}

TEST(ScanBadInput, ATargetThatIsNoTabGoesBackToTheCaseScreen) {
    // Covers a target that is absent, one naming nobody known, and a bare prefix with no name
    // after it.
    for (const std::optional<std::string>& target :
         {std::optional<std::string>{}, std::optional<std::string>{"TabNobody"}, std::optional<std::string>{"Tab"}}) {
        ScanFixture f;
        // Set by hand because open takes a plain string and could not leave the target absent.
        f.game.data().searchTarget = target;
        f.game.gotoScene("B3scanATest");
        f.game.advance(100);
        EXPECT_EQ(f.game.sceneName(), "PDACaseView") << target.value_or("(absent)");
        // The console line names the field at fault, so a bad target is reported as well as
        // survived.
        EXPECT_TRUE(f.game.console().contains("B3scanATest: searchTarget"));
    }
}

TEST(ScanBadInput, SearchListEntriesOfUnknownShapeAreKeptAndIgnored) {
    // One entry without depth or number, one numbered past the six nodes, one in the wrong case
    // and one with trailing letters.
    ScanFixture f(quietOptions({"Moore", "Mooreq9", "mooreq1", "Kylerq6extra"}));
    f.open("TabMoore");
    EXPECT_FALSE(f.shows("xFinishedSlice"));
    // Node 1's quick search can still be chosen, so "mooreq1" does not count as Mooreq1: the match
    // is case-sensitive.
    f.choose(1, 'q');
    EXPECT_EQ(f.scan()->selection().size(), 1u);
    // All four entries remain, as the screen ignores what it cannot match without removing it from
    // the saved list.
    EXPECT_EQ(f.game.save().searchFlags().size(), 4u);
}

} // namespace
} // namespace tamsel::searchtest
