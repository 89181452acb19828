// The start menu's title picture and the city maps: the menu's buttons read against the picture, and every
// place the map screen marks stands on land on both maps.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/travel/mapRules.h"
#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/art/pictures/MenuMapPictures.h"

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(TAMSEL_RESOURCE_DIR).parent_path() / "screenshots" / "art";

float luminance(Rgba p) { return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b; }

float meanLuminance(const Canvas& c, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) sum += luminance(c.get(x, y));
    return float(sum / (((x1 - x0 + 1) / 2) * ((y1 - y0 + 1) / 2)));
}

// Water is clearly bluer than red on both maps; land, parks and streets are not.
bool isWater(Rgba p) { return p.b - p.r > 0.12f; }

TEST(TitlePicture, KeepsTheButtonColumnDarkAndShowsTheTitle) {
    Canvas c = drawTitlePicture();
    ASSERT_EQ(c.width(), 1280);
    ASSERT_EQ(c.height(), 720);
    EXPECT_TRUE(savePng(c, kShots / "menu" / "title.png"));
    // The column the four buttons slide into (338 wide around x 300, from y 105 to 655).
    const float column = meanLuminance(c, 131, 105, 469, 655);
    EXPECT_LT(column, 0.22f);
    // The sunset over the bay is the bright part of the picture, beyond the column.
    EXPECT_GT(meanLuminance(c, 860, 300, 1160, 460), column + 0.15f);
    // The white name stands out on the dusk sky.
    int white = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 716; x < 1160; ++x)
            if (luminance(c.get(x, y)) > 0.92f) ++white;
    EXPECT_GT(white, 4000);
}

struct Marker {
    const char* what;
    float x, y; // top-left corner of the marker as the map screen places it
    float w, h; // the marker's size in the map sheet
};

std::vector<Marker> markers() {
    std::vector<Marker> v = {
        {"coffee shop (map 1)", 518, 320, 30, 30},  {"warehouse (map 1)", 630, 490, 30, 30},
        {"warehouse (map 2)", 590, 480, 30, 30},    {"office (map 2)", 510, 280, 30, 30},
        {"home (map 2)", 335, 90, 44, 39},
    };
    for (const auto& p : tamsel::mapRules::generalMapPlaces()) {
        const bool home = std::string(p.name) == tamsel::mapRules::kHome;
        v.push_back({p.name, float(p.marker.x), float(p.marker.y), home ? 44.0f : 30.0f, home ? 39.0f : 30.0f});
    }
    return v;
}

TEST(CityMap, EveryMarkedPlaceStandsOnLandByDayAndInTheEvening) {
    for (bool evening : {false, true}) {
        Canvas c = drawCityMapPicture(evening);
        ASSERT_EQ(c.width(), 1280);
        EXPECT_TRUE(savePng(c, kShots / "menu" / (evening ? "map2.png" : "map1.png")));
        for (const auto& m : markers()) {
            const int cx = int(m.x + m.w / 2), cy = int(m.y + m.h / 2);
            EXPECT_FALSE(isWater(c.get(cx, cy))) << m.what << (evening ? " in the evening" : " by day");
        }
        // The ocean, the strait under the bridge and the bay are water.
        EXPECT_TRUE(isWater(c.get(40, 400)));
        EXPECT_TRUE(isWater(c.get(300, 185)));
        EXPECT_TRUE(isWater(c.get(1060, 600)));
    }
}

} // namespace
