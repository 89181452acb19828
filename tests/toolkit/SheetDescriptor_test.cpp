// Sheet descriptors: frame lookup by exact name, the sheet record read from the data beside the image, and
// the fallback for missing or bad data (frames that keep their picture size and draw nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/console/Console.h"
#include "engine/io/Files.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetVocabulary.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using tamsel::toolkit::findSheet;
using tamsel::toolkit::SheetDescriptor;
using tamsel::toolkit::SheetLibrary;

// Checks what a descriptor takes from its fixed list of frame names and what it takes from the
// JSON beside the image. Descriptors are built over a resource folder and a console, and the tests
// compare the record from getSheet() with expected rectangles while counting console lines, since
// a rejected sheet or frame shows up there and not as an error. The ready-made data under this
// path serves one test; others write their own JSON to a temporary folder or leave it out, and the
// last test reads the build's resources.
const fs::path kFixtures = fs::path(TAMSEL_FIXTURE_DIR) / "toolkit" / "fixtures";

// The first four numbers are the place in the packed image. The last four say where those pixels
// sit in the full picture and how large that picture is.
engine::FrameRect trimmedRect(int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    return {x, y, w, h, true, sx, sy, sw, sh};
}

void expectRect(const engine::FrameRect& got, const engine::FrameRect& want) {
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.trimmed, want.trimmed);
    // The source fields count only for a trimmed frame, so an untrimmed expectation can be written
    // with four numbers.
    if (want.trimmed) {
        EXPECT_EQ(got.sourceX, want.sourceX);
        EXPECT_EQ(got.sourceY, want.sourceY);
        EXPECT_EQ(got.sourceWidth, want.sourceWidth);
        EXPECT_EQ(got.sourceHeight, want.sourceHeight);
    }
}

// Draws nothing but keeps the picture size of the vocabulary.
void expectEmpty(const engine::FrameRect& f, int logicalWidth, int logicalHeight) {
    // The product is 0 as soon as either side is 0, so the check does not fix which side the
    // fallback clears.
    EXPECT_EQ(f.width * f.height, 0);
    EXPECT_EQ(f.logicalWidth(), logicalWidth);
    EXPECT_EQ(f.logicalHeight(), logicalHeight);
}

// Member order matters here: root_ is initialised from temp_, so temp_ must stay declared before
// it. GoogleTest builds a new fixture object for each test, so neither files nor console lines
// carry over from one test to the next.
class SheetDescriptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Echo off keeps expected complaints out of the test output; the tests still read them
        // through lines().
        console_.setEcho(false);
        // write() does not make folders, and its stream fails silently when one is missing. A test
        // that writes to another folder must create it first, or its data will look like a missing
        // file.
        fs::create_directories(root_ / "Warehouse");
        fs::create_directories(root_ / "UI");
    }

    void write(const std::string& relative, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a descriptor reads it.
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    engine::Console console_;
    tamsel::testing::TempFolder temp_{"sheets"};
    fs::path root_ = temp_.path();
};

TEST_F(SheetDescriptorTest, ReadsTheFixtureSheet) {
    engine::ResourceFolder folder(kFixtures);
    SheetDescriptor wally(*findSheet("Warehouse.shootWally"), folder, console_);
    const engine::SheetRecord& sheet = wally.getSheet();
    EXPECT_EQ(sheet.sheetContentWidth, 512);
    EXPECT_EQ(sheet.sheetContentHeight, 1024);
    // An assertion that stops the test, because the lines below index three frames.
    ASSERT_EQ(sheet.frames.size(), 3u);
    expectRect(sheet.frames[0], trimmedRect(0, 0, 300, 200, 100, 50, 1024, 768));
    expectRect(sheet.frames[1], trimmedRect(300, 0, 64, 60, 288, 150, 640, 360));
    expectRect(sheet.frames[2], trimmedRect(0, 200, 120, 120, 580, 300, 1280, 720));
    EXPECT_TRUE(console_.lines().empty());
    // The same address from a second call shows that the record is kept and not built again.
    EXPECT_EQ(&wally.getSheet(), &sheet) << "read once";
    // Frame numbers start at 1 while the vector starts at 0: Target is number 3 and its rectangle
    // is frames[2].
    EXPECT_EQ(wally.getFrameIndex("Target"), 3);
    EXPECT_EQ(wally.module(), "Warehouse.shootWally");
    EXPECT_EQ(wally.imageFile(), "Warehouse/shootWally.png");
}

TEST_F(SheetDescriptorTest, UntrimmedFramesHaveTheirOwnSize) {
    // None of these frames has source fields, so each must come out untrimmed with its packed size
    // as its picture size. The last height is written 50.0 on purpose: a decimal form with a whole
    // value is accepted as 50, unlike the 64.5 in the bad data below.
    write("UI/startMenu.json", R"({"width":512,"height":1024,"frames":[
        {"name":"Cancel","x":0,"y":0,"width":117,"height":41},
        {"name":"Credits","x":0,"y":41,"width":338,"height":131},
        {"name":"New","x":0,"y":172,"width":338,"height":131},
        {"name":"Okay","x":0,"y":303,"width":260,"height":49},
        {"name":"Resume","x":0,"y":352,"width":338,"height":131},
        {"name":"Support","x":0,"y":483,"width":338,"height":131},
        {"name":"erase_","x":0,"y":614,"width":498,"height":50.0}]})");
    engine::ResourceFolder folder(root_);
    SheetDescriptor menu(*findSheet("UI.startMenu"), folder, console_);
    const auto& frames = menu.getSheet().frames;
    ASSERT_EQ(frames.size(), 7u);
    expectRect(frames[3], {0, 303, 260, 49});
    expectRect(frames[6], {0, 614, 498, 50});
    EXPECT_TRUE(console_.lines().empty());
}

// Bad data: each case names the frames (1 TamselBack 1024x768, 2 MuzzleFlare 640x360, 3 Target 1280x720)
// that must come out empty and how many console lines it takes.
TEST_F(SheetDescriptorTest, BadDataFallsBackFrameByFrame) {
    const std::string tamsel = R"({"name":"TamselBack","x":0,"y":0,"width":300,"height":200,"sourceX":100,)"
                               R"("sourceY":50,"sourceWidth":1024,"sourceHeight":768})";
    const std::string muzzle = R"({"name":"MuzzleFlare","x":300,"y":0,"width":64,"height":60,"sourceX":288,)"
                               R"("sourceY":150,"sourceWidth":640,"sourceHeight":360})";
    // The packed image is 512 x 1024 in every document made here, which is the limit the frame
    // rectangles are held against.
    auto doc = [](const std::string& frames) { return R"({"width":512,"height":1024,"frames":[)" + frames + "]}"; };
    // Supplies just the name, so a case can leave out or spoil any other field of the third frame.
    auto target = [](const std::string& fields) { return R"({"name":"Target",)" + fields + "}"; };
    const std::string goodTarget =
        R"("x":0,"y":200,"width":120,"height":120,"sourceX":580,"sourceY":300,"sourceWidth":1280,"sourceHeight":720)";

    // `empty` holds frame numbers counted from 1, and `lines` is the exact number of console
    // lines, so a complaint too many fails as surely as one too few.
    struct Case {
        const char* what;
        std::optional<std::string> text; // nothing: no file at all
        std::set<int> empty;
        size_t lines;
    };
    // A fault in the document as a whole empties all three frames for one line; a fault in one
    // frame leaves its neighbours intact. A name in the wrong case costs two lines, one for the
    // unknown "target" and one for the missing "Target". Worked limits: x 450 + width 120 = 570
    // passes the image width 512, and sourceX 1200 + 120 = 1320 passes the picture width 1280.
    // MuzzleFlare has both a negative x and a fractional width, yet takes one line.
    const Case cases[] = {
        {"no file", std::nullopt, {1, 2, 3}, 1},
        {"not JSON", std::string("{\"width\":512,"), {1, 2, 3}, 1},
        {"an array", std::string("[1,2,3]"), {1, 2, 3}, 1},
        {"no frames", std::string(R"({"width":512,"height":1024})"), {1, 2, 3}, 1},
        {"frames not a list", std::string(R"({"width":512,"height":1024,"frames":{}})"), {1, 2, 3}, 1},
        {"no width", std::string(R"({"height":1024,"frames":[]})"), {1, 2, 3}, 1},
        {"reordered", doc(target(goodTarget) + "," + muzzle + "," + tamsel), {}, 0},
        {"Target missing", doc(tamsel + "," + muzzle), {3}, 1},
        {"unknown extra frame", doc(tamsel + "," + muzzle + "," + target(goodTarget) +
                                    R"(,{"name":"Ghost","x":0,"y":0,"width":1,"height":1})"), {}, 1},
        {"nameless frame", doc(tamsel + "," + muzzle + "," + target(goodTarget) + R"(,{"x":0},7)"), {}, 2},
        {"name differs in case", doc(tamsel + "," + muzzle + "," +
                                     R"({"name":"target","x":0,"y":200,"width":120,"height":120,"sourceX":580,)"
                                     R"("sourceY":300,"sourceWidth":1280,"sourceHeight":720})"), {3}, 2},
        {"repeated name keeps the first", doc(tamsel + "," + muzzle + "," + target(goodTarget) + "," +
                                              target(R"("x":1,"y":1,"width":1,"height":1)")), {}, 1},
        {"some source fields only", doc(tamsel + "," + muzzle + "," +
                                        target(R"("x":0,"y":200,"width":120,"height":120,"sourceX":580)")), {3}, 1},
        {"outside the packed image", doc(tamsel + "," + muzzle + "," +
                                         target(R"("x":450,"y":200,"width":120,"height":120,"sourceX":580,)"
                                                R"("sourceY":300,"sourceWidth":1280,"sourceHeight":720)")), {3}, 1},
        {"kept pixels outside the picture", doc(tamsel + "," + muzzle + "," +
                                                target(R"("x":0,"y":200,"width":120,"height":120,"sourceX":1200,)"
                                                       R"("sourceY":300,"sourceWidth":1280,"sourceHeight":720)")),
         {3}, 1},
        {"wrong picture size", doc(tamsel + "," + muzzle + "," +
                                   target(R"("x":0,"y":200,"width":120,"height":120,"sourceX":580,)"
                                          R"("sourceY":300,"sourceWidth":1024,"sourceHeight":768)")), {3}, 1},
        {"untrimmed but smaller than its picture", doc(tamsel + "," + muzzle + "," +
                                                       target(R"("x":0,"y":200,"width":120,"height":120)")), {3}, 1},
        {"negative and fractional numbers", doc(tamsel + "," +
                                                R"({"name":"MuzzleFlare","x":-3,"y":0,"width":64.5,"height":60,)"
                                                R"("sourceX":288,"sourceY":150,"sourceWidth":640,"sourceHeight":360})" +
                                                "," + target(goodTarget)), {2}, 1},
        {"text for a number", doc(tamsel + "," + muzzle + "," +
                                  target(R"("x":"0","y":200,"width":120,"height":120,"sourceX":580,)"
                                         R"("sourceY":300,"sourceWidth":1280,"sourceHeight":720)")), {3}, 1},
    };
    // In frame number order, not file order, so the "reordered" case must give the same
    // rectangles.
    const engine::FrameRect good[] = {trimmedRect(0, 0, 300, 200, 100, 50, 1024, 768),
                                      trimmedRect(300, 0, 64, 60, 288, 150, 640, 360),
                                      trimmedRect(0, 200, 120, 120, 580, 300, 1280, 720)};
    const int logical[][2] = {{1024, 768}, {640, 360}, {1280, 720}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console_.clear();
        // Removes the previous case's file, so a case without text finds none wherever it stands
        // in the table.
        fs::remove(root_ / "Warehouse/shootWally.json");
        if (c.text) write("Warehouse/shootWally.json", *c.text);
        engine::ResourceFolder folder(root_);
        // A new descriptor for each case, since one that has already read its sheet would return
        // the old record.
        SheetDescriptor wally(*findSheet("Warehouse.shootWally"), folder, console_);
        const engine::SheetRecord& sheet = wally.getSheet();
        EXPECT_EQ(sheet.frames.size(), 3u);
        // A stopping assertion would leave the whole test and hide the remaining cases; skipping
        // also keeps the indexing below in range.
        if (sheet.frames.size() != 3) continue; // the next case still runs
        // The sheet size must be positive even when there is no file to take it from.
        EXPECT_GT(sheet.sheetContentWidth, 0);
        EXPECT_GT(sheet.sheetContentHeight, 0);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE("frame " + std::to_string(n));
            if (c.empty.count(n)) expectEmpty(sheet.frames[n - 1], logical[n - 1][0], logical[n - 1][1]);
            else expectRect(sheet.frames[n - 1], good[n - 1]);
        }
        EXPECT_EQ(console_.lines().size(), c.lines);
        for (const auto& line : console_.lines()) EXPECT_NE(line.find("Warehouse/shootWally.json"), std::string::npos);
        // Asking again must not repeat the complaints: the fallback record is kept just like a
        // good one.
        wally.getSheet();
        EXPECT_EQ(console_.lines().size(), c.lines) << "reported once";
    }
}

// No JSON is written in this test, so the numbers can come only from the built-in frame lists.
TEST_F(SheetDescriptorTest, FrameIndexIsExactCase) {
    engine::ResourceFolder folder(root_);
    SheetLibrary sheets(folder, console_);
    struct Case {
        const char* module;
        const char* name;
        std::optional<int> number;
    };
    // A number belongs to its sheet: TabMoore is 43 in one and 40 in another. Pause and pause are
    // different names, and part of a name, such as Williams for Williams(CityJail), finds nothing.
    const Case cases[] = {
        {"Hotel.HotelShooting", "SparkGunShot_00006", 10},
        {"shootingRange.shootingRangeTraining", "SparkGunShot_00006", 10},
        {"Warehouse.shootWally", "Target", 3},
        {"UI.UISprites", "pause", 14},
        {"UI.UISprites", "Pause", std::nullopt},
        {"ScanSearch.WarehouseSearchScan", "Pause", 38},
        {"ScanSearch.WarehouseSearchScan", "pause", std::nullopt},
        {"Map.sfmapNew", "Williams(CityJail)", 15},
        {"Map.sfmapNew", "Haight-Ashbury-Clinic", 3},
        {"Map.sfmapNew", "Williams", std::nullopt},
        {"evidenceUI.CaseKyler", "EXIT", 3},
        {"evidenceUI.CaseKyler", "Exit", std::nullopt},
        {"ScanSearch.WarehouseSearchScan", "TabMoore", 43},
        {"PDAMooreData.PDAMaKay", "TabMoore", 40},
        {"PDAMooreData.PDAMaKay", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const SheetDescriptor* d = sheets.find(c.module);
        ASSERT_NE(d, nullptr) << c.module;
        EXPECT_EQ(d->getFrameIndex(c.name), c.number) << c.module << " " << c.name;
    }
    // Reading a sheet here would leave a line, because its data file does not exist.
    EXPECT_TRUE(console_.lines().empty()) << "lookups read no data";
}

TEST_F(SheetDescriptorTest, LibraryHoldsTheTenSheetsAndFallsBackToTheInterfaceSheet) {
    engine::ResourceFolder folder(root_);
    SheetLibrary sheets(folder, console_);
    for (const auto& vocab : tamsel::toolkit::allSheets()) {
        const SheetDescriptor* d = sheets.find(vocab.module);
        ASSERT_NE(d, nullptr) << vocab.module;
        EXPECT_EQ(d->imageFile(), vocab.imageFile);
        // find() and get() must hand out the same object, so a sheet read through one is already
        // read for the other.
        EXPECT_EQ(&sheets.get(vocab.module), d);
    }
    EXPECT_TRUE(console_.lines().empty());
    // find() answers an unknown or wrongly cased module with null and no console line; the count
    // of one below belongs to get() alone.
    EXPECT_EQ(sheets.find("UI.uisprites"), nullptr);
    // get() returns a reference, so it needs a sheet to fall back on, and it names the module
    // asked for in the console.
    EXPECT_EQ(sheets.get("Nowhere.sheet").module(), "UI.UISprites");
    ASSERT_EQ(console_.lines().size(), 1u);
    EXPECT_NE(console_.lines()[0].find("Nowhere.sheet"), std::string::npos);
}

// The generated sheet data of the build: every frame present, of its picture size, inside its image.
TEST(GeneratedSheets, EveryDescriptorReadsCleanly) {
    engine::ResourceFolder folder(TAMSEL_RESOURCE_DIR);
    // One file stands for the whole set: without it the test is skipped, but once it exists a
    // missing or bad sheet is a failure.
    if (!folder.exists("UI/UISprites.json")) GTEST_SKIP() << "no generated sheet data in " << TAMSEL_RESOURCE_DIR;
    engine::Console console;
    console.setEcho(false);
    SheetLibrary sheets(folder, console);
    for (const auto& vocab : tamsel::toolkit::allSheets()) {
        SCOPED_TRACE(vocab.module);
        const engine::SheetRecord& sheet = sheets.get(vocab.module).getSheet();
        // Must stop on a mismatch, since the frames are indexed by number below.
        ASSERT_EQ(sheet.frames.size(), vocab.frames.size());
        for (const auto& f : vocab.frames) {
            const engine::FrameRect& r = sheet.frames[f.number - 1];
            EXPECT_EQ(r.logicalWidth(), f.width) << f.name;
            EXPECT_EQ(r.logicalHeight(), f.height) << f.name;
            // The size checks above also pass for an empty fallback frame, which keeps its picture
            // size; the area tells a real frame from that one.
            EXPECT_GT(r.width * r.height, 0) << f.name << " draws nothing";
        }
    }
    // Turns each console line into a failure of its own, so the output shows what was wrong with
    // which sheet.
    for (const auto& line : console.lines()) ADD_FAILURE() << line;
    // The bullet hole is a 24 x 20 mark inside a full-screen picture.
    for (const char* module : {"Hotel.HotelShooting", "shootingRange.shootingRangeTraining"}) {
        const SheetDescriptor& d = sheets.get(module);
        // getFrameIndex() gives an optional number counted from 1, hence the dereference and the -
        // 1.
        const engine::FrameRect& hole = d.getSheet().frames[*d.getFrameIndex("BulletHole") - 1];
        EXPECT_TRUE(hole.trimmed) << module;
        EXPECT_EQ(hole.width, 24) << module;
        EXPECT_EQ(hole.height, 20) << module;
    }
}

} // namespace
