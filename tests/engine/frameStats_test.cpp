// Frame statistics: every frame's work and gap written to a file with its scene, and the driver's
// "frame-stats" giving max and 99th percentile of the frames since it was last asked.
#include <sstream>

#include "EngineFixture.h"
#include "engine/backend/common/DrawSignature.h"
#include "engine/core/FrameStats.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/factory/makeEngine.h"

using namespace engine;

namespace {

// Checks three things apart: the percentile function on small tables, the figures a headless
// engine gathers while a script runs, and the fingerprint of a scene as its objects change. The
// engine clock moves only as the script tells it to, so frame counts and clock times can be
// compared exactly, while measured durations are checked by label alone.
struct PercentileCase {
    std::vector<double> values;
    double p;
    double want;
};

class PercentileTest : public ::testing::TestWithParam<PercentileCase> {};

TEST_P(PercentileTest, NearestRank) { EXPECT_EQ(percentile(GetParam().values, GetParam().p), GetParam().want); }

// Built in descending order, so the function under test has to sort and cannot just index what it
// is given.
std::vector<double> oneToHundred() {
    std::vector<double> v;
    for (int i = 100; i >= 1; --i) v.push_back(i);
    return v;
}

// Nearest rank takes the value at position ceil(p / 100 * n) of the sorted list and never
// interpolates. With three values p 50 gives ceil(1.5) = 2, the second smallest; with a hundred,
// 99 gives the 99th and 99.5 rounds up to the 100th. No values give 0, and p 0 gives the smallest.
INSTANTIATE_TEST_SUITE_P(Cases, PercentileTest,
                         ::testing::Values(PercentileCase{{}, 99, 0}, PercentileCase{{5}, 99, 5},
                                           PercentileCase{{3, 1, 2}, 50, 2}, PercentileCase{{3, 1, 2}, 100, 3},
                                           PercentileCase{{3, 1, 2}, 0, 1}, PercentileCase{oneToHundred(), 99, 99},
                                           PercentileCase{oneToHundred(), 99.5, 100}));

class FrameStatsTest : public enginetest::EngineTest {
protected:
    // Replaces the fixture's own set-up instead of extending it, because the statistics file has
    // to be in the options before the engine is made.
    void SetUp() override {
        root = temp.path();
        EngineOptions o;
        o.headless = true;
        o.resourceDir = (root / "res").string();
        o.documentsDir = (root / "doc").string();
        o.seed = 1;
        o.frameStatsFile = (root / "frames.tsv").string();
        eng = makeEngine(o);
        eng->console().setEcho(false);
    }
};

TEST_F(FrameStatsTest, FileHasAFrameALineAndTheDriverSaysWhatCameSinceItLastAsked) {
    ScriptDriver driver(*eng);
    std::istringstream script("wait 1000\nframe-stats\nwait 500\nframe-stats\n");
    std::ostringstream out, err;
    ASSERT_EQ(driver.run(script, out, err), 0) << err.str();
    std::istringstream said(out.str());
    std::string first, second;
    std::getline(said, first);
    std::getline(said, second);
    // Frame n falls at n * 1000 / 15 ms, so n = 15 lands on 1000 exactly and still belongs to the
    // first wait: 0 to 15 makes 16 frames.
    EXPECT_EQ(first.rfind("frame-stats frames 16 work max ", 0), 0u) << first; // frames 0, 66, ... 1000
    EXPECT_EQ(second.rfind("frame-stats frames 7 work max ", 0), 0u) << second; // 1066 ... 1466
    EXPECT_NE(first.find(" gap max "), std::string::npos);
    EXPECT_NE(first.find(" draw max "), std::string::npos);
    EXPECT_NE(first.find(" p99 "), std::string::npos);
    eng.reset(); // closes the file
    std::ifstream in(root / "frames.tsv");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "frame\tclockMs\tsinceStartMs\tworkMs\tdrawMs\tgapMs\tdrawn\tcomplete\tscene");
    int frames = 0;
    while (std::getline(in, line)) {
        ++frames;
        std::istringstream cols(line);
        std::string frame, clock;
        std::getline(cols, frame, '\t');
        std::getline(cols, clock, '\t');
        EXPECT_EQ(frame, std::to_string(frames));
        // Multiplying before dividing keeps the lost fractions from adding up: row 3 is 133 and
        // row 16 is 1000, where steps of 66 would give 990.
        EXPECT_EQ(std::stoll(clock), (frames - 1) * 1000 / 15);
    }
    // 16 + 7: asking for the figures empties the driver's tally but takes no rows from the file.
    EXPECT_EQ(frames, 23);
}

// The fingerprint the window compares to skip unchanged frames: every change a player could see moves it.
class SignatureTest : public enginetest::EngineTest {};

TEST_F(SignatureTest, AnyVisibleChangeMovesItAndNothingElseDoes) {
    auto& layer = eng->stage().sceneLayer();
    auto rect = eng->graphics().newRect(10, 10, 50, 50);
    engine::TextOptions o;
    o.text = "Hello";
    auto text = eng->graphics().newText(o);
    auto hidden = eng->graphics().newRect(0, 0, 5, 5);
    hidden->isVisible = false;
    layer.insert(rect);
    layer.insert(text);
    layer.insert(hidden);
    const uint64_t before = drawSignature(eng->stage().root());
    EXPECT_EQ(drawSignature(eng->stage().root()), before);
    hidden->x = 300; // hidden: draws the same
    EXPECT_EQ(drawSignature(eng->stage().root()), before);
    // The changes run in this order on one scene and are not undone. The rectangle went in first,
    // so moving it to the front really alters the drawing order, and its removal has to come last.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"x", [&] { rect->x += 1; }},
        {"alpha", [&] { rect->alpha = 0.5; }},
        {"scale", [&] { rect->xScale = 2; }},
        {"rotation", [&] { rect->rotation = 10; }},
        {"fill", [&] { rect->fill = {1, 2, 3, 255}; }},
        {"tint", [&] { rect->tint = {1, 2, 3, 255}; }},
        {"text", [&] { text->setText("Hullo"); }},
        {"text colour", [&] { text->color = {9, 9, 9, 255}; }},
        {"shown", [&] { hidden->isVisible = true; }},
        {"to front", [&] { rect->toFront(); }},
        {"removed", [&] { rect->removeSelf(); }},
    };
    for (const auto& [what, change] : changes) {
        // Taken afresh for each entry, so a change is compared with the state just before it and
        // not with the untouched scene.
        const uint64_t was = drawSignature(eng->stage().root());
        change();
        EXPECT_NE(drawSignature(eng->stage().root()), was) << what;
    }
}

} // namespace
