// The views and sounds of every investigation and shooting sequence.
#include "game/case/iDataTables.h"

namespace tamsel::caseTables {

namespace {
// Short names for values that repeat in the view table. They are passed on as plain strings, so NA
// and None are two different values: a test for one does not catch the other, and the overlay
// column holds both, with None in view 6 of "mooreWarehouse". Gravel is the one name that differs
// in spelling from its value, "WalkGravel".
constexpr std::string_view Dust = "Dust", NA = "NA", None = "", WalkA = "WalkA", Gravel = "WalkGravel";
}

// key, view, image, overlay, footsteps, voice
const std::vector<ViewRow>& viewRows() {
    // View numbers start at 1 for each key and rise without gaps, from a single view for the three
    // later shooting scenes to 16 for "hotelWally". getImageSFXData keeps table order, so the
    // first record it returns is view 1 only while the rows stay sorted. The number is not the one
    // in the file name: view 1 of "shootingTraining" shows MainRoom_00000, and view 11 of
    // "investigateWallyW" shows warehouse_00011, with 00010 left out. A voice file may serve
    // several views, as PT4.ogg does for views 3, 5 and 12 of the training.
    static const std::vector<ViewRow> rows = {
        {"mooreWarehouse", 1, "InvestigateMooreWarehouse/OutsideA.jpg", NA, WalkA, "ConversationAudio/PMW1.ogg"},
        {"mooreWarehouse", 2, "InvestigateMooreWarehouse/OutsideB.jpg", NA, WalkA, None},
        {"mooreWarehouse", 3, "InvestigateMooreWarehouse/OutsideC.jpg", NA, WalkA, None},
        {"mooreWarehouse", 4, "InvestigateMooreWarehouse/OutsideCLadder.jpg", NA, WalkA, "ConversationAudio/PMW2.ogg"},
        {"mooreWarehouse", 5, "InvestigateMooreWarehouse/InsideA.jpg", Dust, WalkA, None},
        {"mooreWarehouse", 6, "InvestigateMooreWarehouse/InsideACloseUp.jpg", None, Gravel, "ConversationAudio/PMW3.ogg"},
        {"mooreWarehouse", 7, "InvestigateMooreWarehouse/InsideB.jpg", Dust, Gravel, None},
        {"mooreWarehouse", 8, "InvestigateMooreWarehouse/InsideC.jpg", Dust, Gravel, None},
        {"mooreWarehouse", 9, "InvestigateMooreWarehouse/InsideD.jpg", Dust, Gravel, "ConversationAudio/PMW4.ogg"},
        {"mooreWarehouse", 10, "InvestigateMooreWarehouse/InsideE.jpg", Dust, Gravel, None},
        {"mooreWarehouse", 11, "InvestigateMooreWarehouse/InsideF.jpg", Dust, Gravel, None},
        {"mooreWarehouse", 12, "InvestigateMooreWarehouse/InsideG.jpg", Dust, Gravel, None},
        {"mooreWarehouse", 13, "InvestigateMooreWarehouse/InsideH.jpg", Dust, Gravel, "ConversationAudio/PMW5.ogg"},

        {"shootingTraining", 1, "shootingRange/MainRoom_00000.jpg", NA, WalkA, None},
        {"shootingTraining", 2, "shootingRange/MainRoom_00001.jpg", NA, WalkA, None},
        {"shootingTraining", 3, "shootingRange/MainRoom_00002.jpg", NA, WalkA, "ConversationAudio/PT4.ogg"},
        {"shootingTraining", 4, "shootingRange/MainRoom_00003.jpg", NA, WalkA, None},
        {"shootingTraining", 5, "shootingRange/MainRoom_00004.jpg", NA, WalkA, "ConversationAudio/PT4.ogg"},
        {"shootingTraining", 6, "shootingRange/MainRoom_00005.jpg", NA, WalkA, None},
        {"shootingTraining", 7, "shootingRange/MainRoom_00006.jpg", NA, WalkA, None},
        {"shootingTraining", 8, "shootingRange/MainRoom_00007.jpg", NA, WalkA, None},
        {"shootingTraining", 9, "shootingRange/MainRoom_00008.jpg", NA, WalkA, None},
        {"shootingTraining", 10, "shootingRange/MainRoom_00009.jpg", NA, WalkA, None},
        {"shootingTraining", 11, "shootingRange/MainRoom_00010.jpg", NA, WalkA, None},
        {"shootingTraining", 12, "shootingRange/MainRoom_00011.jpg", NA, WalkA, "ConversationAudio/PT4.ogg"},
        {"shootingTraining", 13, "shootingRange/exit.jpg", NA, WalkA, None},
        {"shootingTraining", 14, "shootingRange/SunGlasses.jpg", NA, WalkA, "ConversationAudio/PT7.ogg"},
        {"shootingTraining", 15, "shootingRange/Needle.jpg", NA, WalkA, "ConversationAudio/PT9.ogg"},
        {"shootingTraining", 16, "shootingRange/Lighter.jpg", NA, WalkA, "ConversationAudio/PT8.ogg"},

        {"hotelWally", 1, "Hotel/HotelEntrance.jpg", NA, WalkA, "ConversationAudio/HB1.ogg"},
        {"hotelWally", 2, "Hotel/HotelLobby.jpg", Dust, WalkA, None},
        {"hotelWally", 3, "Hotel/DoorChoice.jpg", Dust, WalkA, "ConversationAudio/HB2.ogg"},
        {"hotelWally", 4, "Hotel/ElevatorShaftView.jpg", Dust, WalkA, "ConversationAudio/HB3.ogg"},
        {"hotelWally", 5, "Hotel/DoorStairsChoice.jpg", NA, WalkA, "ConversationAudio/HB4.ogg"},
        {"hotelWally", 6, "Hotel/ElevatorA.jpg", NA, WalkA, None},
        {"hotelWally", 7, "Hotel/ElevatorB.jpg", NA, WalkA, None},
        {"hotelWally", 8, "Hotel/ElevatorC.jpg", NA, WalkA, None},
        {"hotelWally", 9, "Hotel/ElevatorD.jpg", NA, WalkA, None},
        {"hotelWally", 10, "Hotel/ElevatorF.jpg", NA, WalkA, None},
        {"hotelWally", 11, "Hotel/ElevatorHallway.jpg", NA, WalkA, "ConversationAudio/HB7.ogg"},
        {"hotelWally", 12, "Hotel/HotelHall00000.jpg", NA, WalkA, None},
        {"hotelWally", 13, "Hotel/HotelHall00001.jpg", NA, WalkA, None},
        {"hotelWally", 14, "Hotel/HotelHall00002.jpg", NA, WalkA, None},
        {"hotelWally", 15, "Hotel/HotelHall00003.jpg", NA, WalkA, None},
        {"hotelWally", 16, "Hotel/HotelHall00004.jpg", NA, WalkA, None},

        {"investigateHollyHouse", 1, "InvestigateHollyHouse/HollyHouseNight_00000.jpg", NA, WalkA, "ConversationAudio/IHH1.ogg"},
        {"investigateHollyHouse", 2, "InvestigateHollyHouse/HollyHouseNight_00001.jpg", NA, WalkA, None},
        {"investigateHollyHouse", 3, "InvestigateHollyHouse/HollyHouseNight_00002.jpg", NA, WalkA, "ConversationAudio/IHH2.ogg"},
        {"investigateHollyHouse", 4, "InvestigateHollyHouse/HollyHouseNight_00003.jpg", NA, WalkA, "ConversationAudio/IHH3.ogg"},
        {"investigateHollyHouse", 5, "InvestigateHollyHouse/HollyHouseNight_00004.jpg", NA, WalkA, "ConversationAudio/IHH5.ogg"},
        {"investigateHollyHouse", 6, "InvestigateHollyHouse/HollyHouseNight_00005.jpg", NA, WalkA, None},
        {"investigateHollyHouse", 7, "InvestigateHollyHouse/HollyHouseNight_00006.jpg", NA, WalkA, "ConversationAudio/IHH6.ogg"},

        {"investigateWallyW", 1, "WallyWarehouse/warehouse_00000.jpg", NA, WalkA, None},
        {"investigateWallyW", 2, "WallyWarehouse/warehouse_00001.jpg", NA, WalkA, None},
        {"investigateWallyW", 3, "WallyWarehouse/warehouse_00002.jpg", NA, WalkA, None},
        {"investigateWallyW", 4, "WallyWarehouse/warehouse_00003.jpg", NA, WalkA, None},
        {"investigateWallyW", 5, "WallyWarehouse/warehouse_00004.jpg", NA, WalkA, None},
        {"investigateWallyW", 6, "WallyWarehouse/warehouse_00005.jpg", NA, WalkA, None},
        {"investigateWallyW", 7, "WallyWarehouse/warehouse_00006.jpg", NA, WalkA, None},
        {"investigateWallyW", 8, "WallyWarehouse/warehouse_00007.jpg", NA, WalkA, None},
        {"investigateWallyW", 9, "WallyWarehouse/warehouse_00008.jpg", NA, WalkA, None},
        {"investigateWallyW", 10, "WallyWarehouse/warehouse_00009.jpg", NA, WalkA, None},
        {"investigateWallyW", 11, "WallyWarehouse/warehouse_00011.jpg", NA, WalkA, "ConversationAudio/IW1.ogg"},
        {"investigateWallyW", 12, "WallyWarehouse/TamselReadingA.jpg", NA, WalkA, "ConversationAudio/IW2.ogg"},
        {"investigateWallyW", 13, "WallyWarehouse/TamselReadingB.jpg", NA, WalkA, "ConversationAudio/IW3.ogg"},
        {"investigateWallyW", 14, "WallyWarehouse/TamselReadingC.jpg", NA, WalkA, "ConversationAudio/IW4.ogg"},
        {"investigateWallyW", 15, "WallyWarehouse/WarehouseIn.jpg", NA, WalkA, None},
        {"investigateWallyW", 16, "WallyWarehouse/WarehouseInB.jpg", NA, WalkA, None},

        {"shootingHotel", 1, "Hotel/WallBarrels.jpg", NA, WalkA, None},
        {"shootingWally", 1, "Warehouse/WallyShootBG.jpg", NA, WalkA, None},
        {"shootingGoon", 1, "WallyWarehouse/BarrelShoot.jpg", NA, WalkA, None},
    };
    // The same vector comes back on each call. getImageSFXData copies the rows it picks into
    // strings of its own, so what it returns can be changed without touching this table.
    return rows;
}

// set, sound number, file
const std::vector<SoundRow>& soundRows() {
    // Sound numbers count within one set and mean nothing outside it. Number 3 is WalkGravelA in
    // "walks" and "hotel" but WetPowerUpSwoosh in "heels", and that swoosh is number 5 in "walks".
    // Code that plays a sound by number therefore depends on the set its investigation uses. Each
    // row of a set is loaded for each investigation that uses the set: a row added to "walks" is
    // loaded for both "mooreWarehouse" and "shootingTraining".
    static const std::vector<SoundRow> rows = {
        {"walks", 1, "SFX/WalkHeelA.wav"},
        {"walks", 2, "SFX/WalkHeelB.wav"},
        {"walks", 3, "SFX/WalkGravelA.wav"},
        {"walks", 4, "SFX/WalkGravelB.wav"},
        {"walks", 5, "SFX/WetPowerUpSwoosh.wav"},

        {"hotel", 1, "SFX/WalkHeelA.wav"},
        {"hotel", 2, "SFX/WalkHeelB.wav"},
        {"hotel", 3, "SFX/WalkGravelA.wav"},
        {"hotel", 4, "SFX/WalkGravelB.wav"},
        {"hotel", 5, "ConversationAudio/HB5.ogg"},
        {"hotel", 6, "ConversationAudio/HB6.ogg"},

        {"heels", 1, "SFX/WalkHeelA.wav"},
        {"heels", 2, "SFX/WalkHeelB.wav"},
        {"heels", 3, "SFX/WetPowerUpSwoosh.wav"},

        {"shooting", 1, "SFX/WalkHeelA.wav"},
    };
    // Sets repeat files instead of sharing rows, so replacing WalkHeelA.wav everywhere means
    // editing four rows, one in each set.
    return rows;
}

// The link between the two tables above: it lets investigations share a sound set while each has
// its own views. It covers the same eight keys as viewRows. An investigation added there but not
// here still gets its views, with an empty sound list and no message.
const std::vector<SoundSetOf>& soundSetOf() {
    // The second column must match a set name in soundRows letter for letter. As an example,
    // "shootingGoon" leads to "shooting", which holds one sound, and "investigateWallyW" leads to
    // "heels", which holds three. Give each key one row.
    static const std::vector<SoundSetOf> rows = {
        {"mooreWarehouse", "walks"},        {"shootingTraining", "walks"}, {"hotelWally", "hotel"},
        {"investigateHollyHouse", "heels"}, {"investigateWallyW", "heels"}, {"shootingHotel", "shooting"},
        {"shootingWally", "shooting"},      {"shootingGoon", "shooting"},
    };
    return rows;
}

} // namespace tamsel::caseTables
