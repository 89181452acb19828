// The scan rules without the screen: gauge levels at their edges, the surge table at its edges, and the
// estimate's words.
#include "game/search/scanModel.h"

#include <gtest/gtest.h>

namespace tamsel::scan {
namespace {

TEST(ScanModel, GaugeLevelsAtTheirEdges) {
    // Upper bounds are inclusive: 10 still gives level10 and 10.5 already gives level20. Anything
    // past 100 falls to levelMax.
    const std::pair<double, const char*> cases[] = {{0, "level10"},  {10, "level10"},  {10.5, "level20"},
                                                    {30, "level30"}, {95, "level100"}, {100, "level100"},
                                                    {101, "levelMax"}};
    for (auto [v, seq] : cases) EXPECT_EQ(gaugeSequenceFor(v), seq) << v;
}

TEST(ScanModel, SurgesTakeTheFirstMatchingRow) {
    struct Case {
        int level, roll, surge;
    };
    // Neighbouring rolls pin the edges: at level 2 a 99 surges by 20 and a 98 by 10. High rolls
    // also satisfy the lower rows, so the strongest row has to be tried first. Level 1 stays at 0
    // even on a roll of 100.
    const Case cases[] = {{1, 100, 0}, {2, 99, 20}, {2, 98, 10}, {2, 90, 5},  {2, 60, 0},  {3, 97, 20},
                          {3, 81, 10}, {3, 50, 0},  {4, 91, 30}, {4, 71, 10}, {4, 41, 5},  {5, 91, 40},
                          {5, 61, 10}, {5, 40, 0},  {6, 81, 50}, {6, 51, 10}, {6, 31, 5},  {6, 30, 0}};
    for (const auto& c : cases) EXPECT_EQ(surgeFor(c.level, c.roll), c.surge) << c.level << " " << c.roll;
}

TEST(ScanModel, EstimateWordsAndMinutes) {
    EXPECT_EQ(describeEstimate(4).text, "Est. 4 hours");
    EXPECT_EQ(describeEstimate(4).minutesToAdvance, 240);
    const auto e = describeEstimate(nextEstimate(4.0, 3, 60, 2));
    EXPECT_EQ(e.text, "Est. 3 hours - 14 minutes");
    // Text and minutes must agree: 3 * 60 + 14 = 194.
    EXPECT_EQ(e.minutesToAdvance, 194);
    EXPECT_DOUBLE_EQ(nextEstimate(std::nullopt, 1, 60, 1), 4);
    EXPECT_DOUBLE_EQ(nextEstimate(2.0, 40, 60, 6), 2.0) << "past 30 ticks a change no longer moves it";
    EXPECT_EQ(describeEstimate(1).text, "Est. 1 hour");
    // A sixtieth is not exact in binary, so cutting the fraction off instead of rounding could
    // lose the minute. The singular wording is checked as well.
    EXPECT_EQ(describeEstimate(1 + 1.0 / 60).text, "Est. 1 hour - 1 minute");
    EXPECT_EQ(describeEstimate(0.5).text, "Est. 0 hours - 30 minutes");
}

TEST(ScanModel, SelectionKeepsOneEntryANodeInChoosingOrder) {
    Selection s;
    s.choose(1, 'q', 10, 10);
    s.choose(2, 'f', 80, 40);
    s.choose(1, 'q', 10, 10);
    EXPECT_EQ(s.size(), 2u);
    EXPECT_EQ(s.entries()[0].id, "qb1") << "choosing the same depth again keeps its place";
    // A different depth removes the node's old entry and appends the new one, leaving fb2 first
    // and fb1 last.
    s.choose(1, 'f', 40, 30);
    EXPECT_EQ(s.entries().back().id, "fb1");
    // The argument is added to the entries' values: 5 + 80 + 40 = 125. The actual figures are
    // summed apart from them: 40 + 30 = 70.
    EXPECT_DOUBLE_EQ(s.load(5), 125);
    EXPECT_DOUBLE_EQ(s.totalActual(), 70);
    // The node's "b" is left out of the stored id, so fb2 becomes Kylerf2.
    EXPECT_EQ(searchIdentifier("Kyler", s.entries()[0]), "Kylerf2");
}

} // namespace
} // namespace tamsel::scan
