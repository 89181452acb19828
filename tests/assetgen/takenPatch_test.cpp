// The picture of a view without a find the agent takes away: the build writes it beside the view, the game
// centres it on the find's area. It must show the place without the keycard, meet the view without a seam,
// and leave the view itself showing the card.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/investigate/findWords.h"
#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/art/pictures/Pictures.h"

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

constexpr const char* kLobby = "Hotel/HotelLobby.jpg";
constexpr int kLobbyView = 2, kShiftX = 130, kShiftY = -20;

// The lobby's hot spots as the build reads them from the hotel's crime-scene file.
std::vector<HotSpot> lobbySpots() {
    std::ifstream in(fs::path(TAMSEL_SOURCE_DIR) / "resources/InvestHotelWally.json");
    const nlohmann::json file = nlohmann::json::parse(in);
    std::vector<HotSpot> out;
    for (const auto& item : file["items"]) {
        if (item.value("id", 0) != kLobbyView) continue;
        HotSpot h{item.value("x", 0.0f) + kShiftX, item.value("y", 0.0f) + kShiftY, item.value("x1", 0.0f) + kShiftX,
                  item.value("y1", 0.0f) + kShiftY, HotSpot::Find, item.value("label", ""), item.value("art", ""),
                  item.value("SaveId", "")};
        out.push_back(h);
    }
    return out;
}

// Mean difference of the colour channels (0..1) over a box of two pictures, `b` offset by (bx, by).
double meanDiff(const Canvas& a, const Canvas& b, Box box, int bx = 0, int by = 0) {
    double sum = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            Rgba p = a.get(x, y), q = b.get(x - bx, y - by);
            sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
        }
    return sum / (3.0 * box.width() * box.height());
}

TEST(TakenPatch, ShowsTheLobbyWithoutTheKeycardAndLeavesTheViewAsItWas) {
    const auto spots = lobbySpots();
    auto card = std::find_if(spots.begin(), spots.end(), [](const HotSpot& h) { return h.art == "keycard"; });
    ASSERT_NE(card, spots.end());
    ASSERT_TRUE(tamsel::takenAway(card->saveId)) << card->saveId << " is taken away by its words";
    const fs::path dir(TAMSEL_RESOURCE_DIR);
    auto view = loadImage(dir / kLobby);
    auto patch = loadImage(dir / tamsel::takenPatchFile(kLobby, card->saveId));
    ASSERT_TRUE(view && patch) << "the build writes " << tamsel::takenPatchFile(kLobby, card->saveId);

    // Placed as the game places it: centred on the card's area, holding all of it.
    const Box area{int(card->x0), int(card->y0), int(card->x1), int(card->y1)};
    ASSERT_GE(patch->width(), area.width());
    ASSERT_GE(patch->height(), area.height());
    const int left = area.x0 - (patch->width() - area.width()) / 2;
    const int top = area.y0 - (patch->height() - area.height()) / 2;
    EXPECT_GT(meanDiff(*view, *patch, area, left, top), 0.05) << "the card is gone inside its area";

    // Its outer ring is the view's own pixels (the JPEG's rounding aside): no seam where it meets the view.
    const Box whole{left, top, left + patch->width(), top + patch->height()};
    const Box ring{whole.x0, whole.y0, whole.x1, whole.y0 + 3};
    EXPECT_LT(meanDiff(*view, *patch, ring, left, top), 0.02);

    // The view still shows the card, as drawn with every hot spot.
    const Canvas drawn = drawInvestigationView(kLobby, spots);
    EXPECT_LT(meanDiff(*view, drawn, area), 0.03) << "the view is drawn with the card, as before";
    const Canvas without = drawInvestigationView(kLobby, spots, int(card - spots.begin()));
    EXPECT_LT(meanDiff(*patch, without, {0, 0, patch->width(), patch->height()}, -left, -top), 0.01);
}

// Only finds the agent takes away get a patch; those only looked at keep the dim mark.
TEST(TakenPatch, OnlyTakenFindsHaveOne) {
    EXPECT_TRUE(tamsel::takenAway("HotelKeycard"));
    for (const char* looked : {"TrainInvest1", "MWInvest2", "PierShippingLogs", "HollyHouseBackDoor", "NoSuchFlag"})
        EXPECT_FALSE(tamsel::takenAway(looked)) << looked;
    EXPECT_EQ(tamsel::takenPatchFile("Hotel/HotelLobby.jpg", "HotelKeycard"), "Hotel/HotelLobby_HotelKeycard_taken.png");
    // Every patch the build wrote is of a find taken away, and the keycard's is among them.
    int patches = 0;
    for (const auto& e : fs::recursive_directory_iterator(TAMSEL_RESOURCE_DIR)) {
        const std::string name = e.path().filename().string(), tail = "_taken.png";
        if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0) continue;
        const std::string rest = name.substr(0, name.size() - tail.size());
        EXPECT_TRUE(tamsel::takenAway(rest.substr(rest.rfind('_') + 1))) << e.path();
        ++patches;
    }
    EXPECT_GE(patches, 1);
}

} // namespace
