// The investigation views are drawn as the rooms the crime-scene files lead through: a door marked "Kitchen"
// opens on a kitchen, not on the room it was touched in.
#include <gtest/gtest.h>

#include <map>

#include "tools/assetgen/art/pictures/FindArt.h"
#include "tools/assetgen/art/pictures/ViewScenes.h"

using namespace assetgen;

namespace {

std::string placeOf(const std::string& file) {
    auto scene = viewScene(file);
    if (!scene) return "";
    if (auto lane = rangePlace(file)) return *lane;
    return scene->place.place;
}

TEST(ViewScenes, EachRoomOfAWalkIsItsOwnPlace) {
    struct Walk {
        const char* what;
        std::vector<const char*> files; // views that are different rooms
    };
    const Walk walks[] = {
        {"the training flat",
         {"shootingRange/MainRoom_00001.jpg", "shootingRange/MainRoom_00002.jpg", "shootingRange/MainRoom_00003.jpg",
          "shootingRange/MainRoom_00004.jpg", "shootingRange/MainRoom_00005.jpg", "shootingRange/MainRoom_00006.jpg",
          "shootingRange/MainRoom_00007.jpg", "shootingRange/MainRoom_00008.jpg", "shootingRange/MainRoom_00000.jpg",
          "shootingRange/MainRoom_00009.jpg"}},
        {"the hotel", {"Hotel/HotelLobby.jpg", "Hotel/DoorChoice.jpg", "Hotel/DoorStairsChoice.jpg",
                       "Hotel/ElevatorA.jpg", "Hotel/ElevatorHallway.jpg"}},
        {"the burnt warehouse", {"InvestigateMooreWarehouse/OutsideA.jpg", "InvestigateMooreWarehouse/OutsideB.jpg",
                                 "InvestigateMooreWarehouse/OutsideC.jpg", "InvestigateMooreWarehouse/InsideA.jpg"}},
        {"Pier 70", {"WallyWarehouse/warehouse_00000.jpg", "WallyWarehouse/warehouse_00003.jpg",
                     "WallyWarehouse/warehouse_00009.jpg"}},
    };
    for (const auto& w : walks) {
        std::map<std::string, std::string> seen;
        for (const char* file : w.files) {
            const std::string place = placeOf(file);
            ASSERT_FALSE(place.empty()) << file << " has no place";
            EXPECT_TRUE(isPlace(place)) << file << ": " << place;
            auto [it, fresh] = seen.emplace(place, file);
            EXPECT_TRUE(fresh) << w.what << ": " << file << " is drawn as " << place << ", like " << it->second;
        }
    }
    // The whole ride up inside the lift is the lift; the ladder's close view is the building's back.
    for (const char* f : {"Hotel/ElevatorA.jpg", "Hotel/ElevatorC.jpg", "Hotel/ElevatorF.jpg"})
        EXPECT_EQ(placeOf(f), "serviceLift") << f;
    EXPECT_EQ(placeOf("InvestigateMooreWarehouse/OutsideCLadder.jpg"), placeOf("InvestigateMooreWarehouse/OutsideC.jpg"));
}

} // namespace
