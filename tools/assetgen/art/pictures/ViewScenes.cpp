#include "tools/assetgen/art/pictures/ViewScenes.h"

#include <vector>

namespace assetgen {

namespace {

struct ViewRow {
    const char* prefix; // the start of the view's file name
    const char* place;
    const char* time;
    const char* weather;
    std::vector<FigureDef> people;
    std::vector<PropPlacement> props;
};

FigureDef person(const char* who, const char* pose, float x, float y, float scale, const char* expression = "neutral") {
    return figureAt(who, pose, expression, x, y, scale);
}

PropPlacement prop(const char* kind, float x, float y, float scale = 1, bool behind = false) {
    PropPlacement p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.scale = scale;
    p.behind = behind;
    return p;
}

// Longer prefixes first where one starts another ("OutsideCLadder" before "Outside").
const std::vector<ViewRow>& rows() {
    static const std::vector<ViewRow> t = {
        // The burned warehouse on the Monday after the fire.
        {"InvestigateMooreWarehouse/OutsideCLadder", "dogpatchBack", "morning", "overcast", {},
         {prop("ladder", 290, 330, 0.9f)}},
        {"InvestigateMooreWarehouse/OutsideB", "dogpatchSide", "morning", "overcast", {}, {}},
        {"InvestigateMooreWarehouse/OutsideC", "dogpatchBack", "morning", "overcast", {}, {}},
        {"InvestigateMooreWarehouse/Outside", "dogpatchOutside", "morning", "overcast", {}, {}},
        {"InvestigateMooreWarehouse/InsideACloseUp", "dogpatchInside", "morning", "clear", {},
         {prop("brokenCrates", 640, 520, 1.2f)}},
        // The walk through the burnt hall: each stretch with what the fire left there, clear of the ways on.
        {"InvestigateMooreWarehouse/InsideB", "dogpatchInside", "morning", "clear", {}, {prop("brokenCrates", 360, 520)}},
        {"InvestigateMooreWarehouse/InsideC", "dogpatchInside", "morning", "clear", {}, {prop("crate", 1010, 500, 0.9f)}},
        {"InvestigateMooreWarehouse/InsideD", "dogpatchInside", "morning", "clear", {},
         {prop("brokenCrates", 560, 530, 1.2f), prop("glassShards", 640, 610)}},
        {"InvestigateMooreWarehouse/InsideE", "dogpatchInside", "morning", "clear", {}, {prop("crateStack", 300, 430, 0.9f)}},
        {"InvestigateMooreWarehouse/InsideF", "dogpatchInside", "morning", "clear", {}, {prop("brokenCrates", 300, 520, 0.8f)}},
        {"InvestigateMooreWarehouse/InsideG", "dogpatchInside", "morning", "clear", {}, {prop("workLamp", 980, 470)}},
        {"InvestigateMooreWarehouse/InsideH", "dogpatchInside", "morning", "clear", {}, {prop("crate", 420, 520)}},
        {"InvestigateMooreWarehouse/Inside", "dogpatchInside", "morning", "clear", {}, {prop("glassShards", 640, 600)}},
        // The training practical: the mock apartment after eight in the evening.
        {"shootingRange/exit", "mockApartmentDoor", "evening", "clear", {}, {}},
        {"shootingRange/SunGlasses", "tableTop", "evening", "clear", {}, {}},
        {"shootingRange/Needle", "tableTop", "evening", "clear", {}, {}},
        {"shootingRange/Lighter", "tableTop", "evening", "clear", {}, {}},
        // The flat's rooms, view by view: the way in, the living room and its sofa, the kitchen, the hallway,
        // the bedroom, the closet end and the passage back to the range.
        {"shootingRange/MainRoom_00001", "mockEntry", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom_00003", "mockSofa", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom_00004", "mockKitchen", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom_00005", "mockHallway", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom_00006", "mockBedroom", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom_00007", "mockClosetHall", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom_00008", "mockPassage", "evening", "clear", {}, {}},
        {"shootingRange/MainRoom", "mockApartment", "evening", "clear", {}, {}},
        // The Larkin Grand at night, working up to the fourteenth floor.
        {"Hotel/HotelEntrance", "hotelFront", "night", "clear", {}, {}},
        {"Hotel/HotelLobby", "hotelLobby", "night", "clear", {}, {}},
        {"Hotel/DoorStairsChoice", "hotelStairwell", "night", "clear", {}, {}},
        {"Hotel/DoorChoice", "hotelServiceHall", "night", "clear", {}, {}},
        {"Hotel/ElevatorShaftView", "hotelStairwell", "night", "clear", {}, {}},
        {"Hotel/ElevatorHallway", "hotelCorridor", "night", "clear", {}, {}},
        {"Hotel/Elevator", "serviceLift", "night", "clear", {}, {}}, // A to F: the ride up inside the lift
        // Down the fourteenth floor's hall: a cart left out, a chair, and room service outside the suite.
        {"Hotel/HotelHall00001", "hotelCorridor", "night", "clear", {}, {prop("serviceCart", 1010, 560, 0.7f)}},
        {"Hotel/HotelHall00003", "hotelCorridor", "night", "clear", {}, {prop("chair", 300, 560, 0.8f)}},
        {"Hotel/HotelHall00004", "hotelCorridor", "night", "clear", {}, {prop("serviceCart", 880, 540, 0.6f)}},
        {"Hotel/HotelHall", "hotelCorridor", "night", "clear", {}, {}},
        // Holly's house after the 911 call: the way in, the forced window, the hall, Moore in the kitchen.
        {"InvestigateHollyHouse/HollyHouseNight_00000", "hollyHouseOutside", "night", "clear", {}, {}},
        {"InvestigateHollyHouse/HollyHouseNight_00001", "hollyPorch", "night", "clear", {}, {}},
        {"InvestigateHollyHouse/HollyHouseNight_00002", "hollyLivingRoom", "night", "clear", {},
         {prop("glassShards", 640, 600)}},
        {"InvestigateHollyHouse/HollyHouseNight_00004", "hollyKitchen", "night", "clear",
         {person("moore", "lying", 480, 600, 0.8f)}, {}},
        {"InvestigateHollyHouse/HollyHouseNight_", "hollyHall", "night", "clear", {}, {}},
        // Pier 70 at night: the yard, then the forgery line inside.
        {"WallyWarehouse/warehouse_00000", "pierOutside", "night", "clear", {}, {}},
        {"WallyWarehouse/warehouse_00001", "pierOutside", "night", "clear", {}, {}},
        {"WallyWarehouse/warehouse_00002", "pierOutside", "night", "clear", {}, {}},
        {"WallyWarehouse/TamselReading", "pierWarehouse", "night", "clear",
         {[] {
             FigureDef f = person("tamsel", "holding", 1080, 240, 1.2f, "worried");
             f.holding = "papers";
             return f;
         }()},
         {}},
        {"WallyWarehouse/warehouse_00009", "pierOfficeWall", "night", "clear", {}, {}},
        // Along the forgery line, what stands between the stacks at each stretch.
        {"WallyWarehouse/warehouse_00003", "pierWarehouse", "night", "clear", {}, {prop("forklift", 230, 520, 0.8f)}},
        {"WallyWarehouse/warehouse_00005", "pierWarehouse", "night", "clear", {}, {prop("fuelBarrel", 1050, 520)}},
        {"WallyWarehouse/warehouse_00006", "pierWarehouse", "night", "clear", {}, {prop("crateStack", 250, 430, 0.9f)}},
        {"WallyWarehouse/warehouse_00007", "pierWarehouse", "night", "clear", {}, {prop("workLamp", 980, 470)}},
        {"WallyWarehouse/", "pierWarehouse", "night", "clear", {}, {}},
    };
    return t;
}

} // namespace

std::optional<PictureDef> viewScene(const std::string& file) {
    for (const auto& r : rows()) {
        if (file.rfind(r.prefix, 0) != 0) continue;
        PictureDef s;
        s.place = {r.place, r.time, r.weather};
        s.people = r.people;
        s.props = r.props;
        return s;
    }
    return std::nullopt;
}

} // namespace assetgen
