// Screenshots of the art kept with the tests: every place once and every person with two expressions,
// written under build/screenshots/art/ to be looked at by eye. The test checks that each one rendered
// and that the people stand out from the place behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tools/assetgen/art/figures/Figures.h"
#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/art/pictures/PictureDef.h"
#include "tools/assetgen/art/places/Places.h"

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

// Beside the resource folder: with resources in build/resources the pictures go to
// build/screenshots/art. The macro must not end in a slash, or parent_path() would only strip that
// slash.
const fs::path kShots = fs::path(TAMSEL_RESOURCE_DIR).parent_path() / "screenshots" / "art";

// The time and weather each place is usually seen in.
PlaceDef typical(const std::string& place) {
    // Holds only the places that differ from the default; one without an entry is drawn by day in
    // clear weather.
    static const std::map<std::string, std::pair<const char*, const char*>> t = {
        {"tamselBedroom", {"dawn", "clear"}},   {"hotelFront", {"night", "clear"}},
        {"pierOutside", {"night", "clear"}},    {"cemetery", {"morning", "rain"}},
        {"goldenGate", {"sunset", "clear"}},    {"car", {"night", "clear"}},
        {"park", {"morning", "fog"}},           {"cafeOutside", {"morning", "fog"}},
        {"dogpatchOutside", {"day", "fire"}},   {"dogpatchInside", {"night", "fire"}},   {"hollyBathroom", {"night", "clear"}},
        {"hollyBedroom", {"night", "clear"}},   {"hollyHall", {"night", "clear"}},
        {"rangeLobby", {"evening", "clear"}},   {"surveillanceVan", {"evening", "clear"}},
    };
    auto it = t.find(place);
    if (it == t.end()) return {place, "day", "clear"};
    return {place, it->second.first, it->second.second};
}

// Mean difference of the colour channels (0..255) inside a box.
double meanDifference(const Canvas& a, const Canvas& b, Box box = {0, 0, 1280, 720}) {
    // Channels run from 0 to 1 and alpha is left out. If one channel differs by 0.1 in every
    // pixel, the result is 0.1 * 255 / 3 = 8.5.
    double sum = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            Rgba p = a.get(x, y), q = b.get(x, y);
            sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
        }
    // The box's area is the divisor, so the box must not be empty. Its right and lower edges are
    // exclusive, which lets the default box cover a full 1280 by 720 canvas.
    return sum * 255 / 3 / (double(box.width()) * box.height());
}

class EveryPlace : public testing::TestWithParam<std::string> {};

// Draws the place without people, checks size and content, then saves it. Failing to draw or a
// wrong size ends the test at once, because the samples below assume a full canvas.
TEST_P(EveryPlace, IsDrawnAndWrittenAsAScreenshot) {
    PictureDef s;
    s.place = typical(GetParam());
    Canvas c;
    std::string error;
    ASSERT_TRUE(drawPictureDef(s, c, error)) << error;
    ASSERT_EQ(c.width(), 1280);
    ASSERT_EQ(c.height(), 720);
    // The place called black is exempt, as a single colour is what it should show.
    if (GetParam() != "black") {
        // A drawn place, not an empty frame: the top half holds more than one colour.
        Rgba first = c.get(10, 10);
        // Samples every 16th pixel of the top half, 80 columns by 23 rows or 1840 points, and
        // compares them with the pixel at (10, 10). More than 200, about one in nine, must differ
        // by over 0.1 summed across the three channels.
        int differ = 0;
        for (int y = 0; y < 360; y += 16)
            for (int x = 0; x < 1280; x += 16) {
                Rgba p = c.get(x, y);
                if (std::fabs(p.r - first.r) + std::fabs(p.g - first.g) + std::fabs(p.b - first.b) > 0.1f) ++differ;
            }
        EXPECT_GT(differ, 200);
    }
    EXPECT_TRUE(savePng(c, kShots / "places" / (GetParam() + ".png")));
}

// The names come from the generator's own list, so a new place is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Art, EveryPlace, testing::ValuesIn(placeNames()));

struct PersonShot {
    std::string who, place;
    std::string first, second; // two expressions
};

// The first name also becomes the test's name, so it must be unique and consist of letters, digits
// or underscores, as GoogleTest requires. That is why the second pupil has a name of its own.
std::vector<PersonShot> cast() {
    return {{"tamsel", "officeDesk", "neutral", "smiling"},     {"kyler", "cafeInside", "smiling", "angry"},
            {"ramesh", "briefingRoom", "neutral", "angry"},     {"moore", "mooreLivingRoom", "angry", "smiling"},
            {"holly", "hollyKitchen", "smiling", "worried"},    {"williams", "jailVisitingRoom", "hurt", "angry"},
            {"wally", "hotelSuite", "smiling", "shocked"},      {"mackay", "rameshOffice", "smiling", "neutral"},
            {"ericevans", "pierWarehouse", "smiling", "shocked"}, {"jonathan", "appraiserShop", "neutral", "worried"},
            {"barista", "cafeInside", "smiling", "neutral"},    {"guard", "jailCorridor", "neutral", "angry"},
            {"police", "hotelFront", "neutral", "worried"},     {"nurse", "clinic", "neutral", "smiling"},
            {"doorman", "hotelFront", "smiling", "neutral"},    {"goon", "pierWarehouse", "angry", "shocked"},
            {"guest", "hotelLobby", "worried", "neutral"},      {"pupil", "schoolGate", "smiling", "shocked"},
            {"pupil2", "schoolGate", "smiling", "hurt"}};
}

// GoogleTest finds this by argument type and uses it to print the parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const PersonShot& p, std::ostream* os) { *os << p.who << " " << p.first << "/" << p.second; }

class EveryPerson : public testing::TestWithParam<PersonShot> {};

// Draws the empty place first, then the same place with the person once per expression, so a
// difference can only come from the figure or the face. A last picture with both expressions is
// made for the eye alone.
TEST_P(EveryPerson, ShowsTwoExpressionsThatDiffer) {
    const PersonShot& p = GetParam();
    PictureDef s;
    s.place = typical(p.place);
    Canvas bare;
    std::string error;
    ASSERT_TRUE(drawPictureDef(s, bare, error)) << error;
    Canvas faces[2];
    for (int i = 0; i < 2; ++i) {
        PictureDef one = s;
        FigureDef f;
        f.who = p.who;
        f.expression = i ? p.second : p.first;
        f.x = 640;
        f.y = 250;
        one.people = {f};
        ASSERT_TRUE(drawPictureDef(one, faces[i], error)) << error;
        // The box is 160 by 230 pixels around the figure at x 640. An average difference above 20
        // of 255 shows that the person is there and does not melt into the background.
        EXPECT_GT(meanDifference(faces[i], bare, {560, 190, 720, 420}), 20.0) << "the figure hardly shows";
    }
    // The faces differ between the two expressions.
    EXPECT_GT(meanDifference(faces[0], faces[1], {590, 210, 690, 300}), 1.0);
    PictureDef both = s;
    for (int i = 0; i < 2; ++i) {
        FigureDef f;
        f.who = p.who;
        f.expression = i ? p.second : p.first;
        // The two figures stand left and right of the middle and face opposite ways, so they do
        // not cover each other in the saved picture.
        f.x = i ? 900 : 380;
        f.facing = i ? -1 : 1;
        both.people.push_back(f);
    }
    Canvas c;
    ASSERT_TRUE(drawPictureDef(both, c, error)) << error;
    EXPECT_TRUE(savePng(c, kShots / "people" / (p.who + "_" + p.first + "_" + p.second + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Art, EveryPerson, testing::ValuesIn(cast()),
                         [](const auto& info) { return info.param.who; });

} // namespace

#include <fstream>

#include "tools/assetgen/art/pictures/Pictures.h"

namespace {

// The pictures of the story's key moments, drawn from the real table as the generator draws them.
// TAMSEL_ART_ALL=1 draws every picture of the table instead (for a full look by eye).
std::vector<std::string> keyPictures() {
    // Read while the tests are being registered, so the variable must be set before the program
    // starts. Only the exact value 1 counts; any other text gives the short list.
    if (const char* all = std::getenv("TAMSEL_ART_ALL"); all && std::string(all) == "1") {
        std::ifstream in(fs::path(TAMSEL_SOURCE_DIR) / "resources/ConversationData/imageSets.json");
        auto j = nlohmann::json::parse(in);
        std::vector<std::string> ids;
        for (const auto& [k, v] : j["pictures"].items()) ids.push_back(k);
        return ids;
    }
    return {"4", "10", "26", "30", "63", "127", "162", "163", "166", "170", "186", "189", "209", "210", "211"};
}

class KeyPicture : public testing::TestWithParam<std::string> {};

TEST_P(KeyPicture, IsDrawnFromItsDescriptionWithoutSlips) {
    // Parsed once and shared by all pictures of the run. The table is const, so looking up an id
    // does not add it; ids in the short list must therefore exist in the file.
    static const nlohmann::json table = [] {
        std::ifstream in(fs::path(TAMSEL_SOURCE_DIR) / "resources/ConversationData/imageSets.json");
        return nlohmann::json::parse(in);
    }();
    const auto& entry = table["pictures"][GetParam()];
    // Stops here with the id in the message, so a picture without a description is not reported as
    // a drawing error.
    ASSERT_TRUE(hasPictureDef(entry)) << "picture " << GetParam() << " has no description";
    Canvas c;
    std::vector<std::string> problems;
    std::string error;
    ASSERT_TRUE(drawChapterPicture(entry, c, problems, error)) << error;
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. Drawing may succeed and still report problems, which fail the test too.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(savePng(c, kShots / "pictures" / (GetParam() + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Art, KeyPicture, testing::ValuesIn(keyPictures()));

} // namespace

#include "tools/assetgen/art/pictures/ViewScenes.h"

namespace {

// One view of each search, drawn as its place; every one of them has a place of its own.
class SearchView : public testing::TestWithParam<std::string> {};

// Checks that the view has a scene before drawing it, then draws it with one find spot from (560,
// 300) to (720, 420) so that the picture also shows how a spot sits in the place.
TEST_P(SearchView, IsDrawnAsItsPlace) {
    ASSERT_TRUE(viewScene(GetParam())) << GetParam() << " has no place";
    std::vector<HotSpot> spots = {{560, 300, 720, 420, HotSpot::Find, ""}};
    Canvas c = drawInvestigationView(GetParam(), spots);
    std::string name = GetParam();
    // The folder becomes part of the file name, so all views lie in one folder:
    // Hotel/HotelLobby.jpg is saved as Hotel_HotelLobby.png.
    std::replace(name.begin(), name.end(), '/', '_');
    EXPECT_TRUE(savePng(c, kShots / "views" / (name.substr(0, name.rfind('.')) + ".png")));
}

// The values are view paths and contain slashes and dots, so the tests keep GoogleTest's numbered
// names instead of being named after them.
INSTANTIATE_TEST_SUITE_P(Art, SearchView,
                         testing::Values("InvestigateMooreWarehouse/OutsideCLadder.jpg",
                                         "InvestigateMooreWarehouse/InsideB.jpg", "shootingRange/MainRoom_00003.jpg",
                                         "Hotel/HotelLobby.jpg", "Hotel/HotelHall00002.jpg",
                                         "InvestigateHollyHouse/HollyHouseNight_00000.jpg",
                                         "InvestigateHollyHouse/HollyHouseNight_00004.jpg",
                                         "WallyWarehouse/warehouse_00001.jpg", "WallyWarehouse/TamselReadingA.jpg"));

} // namespace

namespace {

// The shooting backgrounds, whose targets sit where the shooting files put them.
TEST(ShootingBackgrounds, AreDrawnAsTheirPlacesWithTheTargetsInPlace) {
    // Counts the matches, because the loop skips other pictures silently: a renamed or missing
    // background would otherwise pass without being drawn.
    int drawn = 0;
    for (const auto& p : fixedPictures()) {
        const std::string name = p.path;
        if (name != "Hotel/WallBarrels.jpg" && name != "Warehouse/WallyShootBG.jpg" &&
            name != "WallyWarehouse/BarrelShoot.jpg")
            continue;
        Canvas c = p.draw();
        ASSERT_EQ(c.width(), 1280) << name;
        // Drops the folder and the ending, so Hotel/WallBarrels.jpg becomes WallBarrels.png. The
        // three names differ without their folders, so none overwrites another.
        std::string shot = name.substr(name.find('/') + 1);
        EXPECT_TRUE(savePng(c, kShots / "shooting" / (shot.substr(0, shot.rfind('.')) + ".png")));
        ++drawn;
    }
    EXPECT_EQ(drawn, 3);
    // The wire the player must hit in the hotel is where the shooting file expects it: red at x 303.
    for (const auto& p : fixedPictures())
        if (p.path == "Hotel/WallBarrels.jpg") {
            // Only one pixel is tested, so a wire moved away from (303, 330) fails even if it is
            // still red. Red must exceed green by 0.3 on the 0 to 1 scale, which grey or white
            // cannot do.
            Rgba wire = p.draw().get(303, 330);
            EXPECT_GT(wire.r, wire.g + 0.3f);
        }
}

} // namespace
