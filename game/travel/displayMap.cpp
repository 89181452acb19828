/*
 * Builds one of three city maps as a scene and turns a press on a marker or label into a trip or a
 * message. create() draws the map behind a cover and fills spots_, enter() refreshes the
 * interview-hours answer that presses are checked against, and exit() stops the keys, the rings
 * and the screen work. While a map is built it writes defaults for the next scene into
 * ctx_.passedData; startTrip() and startFixedTrip() later overwrite what the chosen place changes.
 * screen_.input guards this flow, so one press is handled at a time.
 */
#include "game/travel/displayMap.h"

#include "engine/core/Engine.h"
#include "game/case/iData.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"
#include "game/state/storyFlags.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/travel/mapRules.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

// The map pictures are drawn by day; from eight in the evening to six in the morning the city lies under a
// night shade, so the map agrees with the clock above it.
bool afterDark(int hour) { return hour >= 20 || hour < 6; }

constexpr const char* kSheetModule = "Map.sfmapNew";
constexpr double kMarkerScale = 1.2, kPlayerScale = 0.75, kRingScale = 0.75;
constexpr double kMessageDim = 0.85;
// Where the player marker's centre stands from the top-left corner of the marker it is on.
constexpr engine::Point kPlayerOnMarker{15, 16}, kPlayerOnHome{25, 26};

// The banner rises from below the stage into its bottom right (map 1: half size, further left). When a trip
// starts on maps 1 and 2 it fades out on its way to one height: map 1's sinks back below the stage, map 2's
// is there already.
struct BannerPath {
    // Scale and x hold for the whole slide and only y is tweened, for map 1 from 760 up to 660.
    double scale, x, fromY, toY;
};
constexpr BannerPath kBannerMap1{0.5, 850, 760, 660};
constexpr BannerPath kBannerOther{1.0, 1010, 780, 670};
// Read by startFixedTrip() with index 0 for map 1 and 1 for map 2. Map 3 has no entry because its
// trips go through startTrip(), which leaves the banner alone.
constexpr double kBannerTripY[] = {kBannerMap1.fromY, kBannerOther.toY}; // maps 1 and 2

} // namespace

DisplayMap::DisplayMap(GameContext& context) : ctx_(context), screen_(context) {}

DisplayMap::~DisplayMap() = default;

// The pointer leads into spots_, so it holds only until another spot is added. A place that map 3
// hides has no spot and gives null, just like an unknown name.
const DisplayMap::Spot* DisplayMap::spot(const std::string& place) const {
    for (const auto& s : spots_)
        if (s.place == place) return &s;
    return nullptr;
}

// The map's places give the top-left corner of a symbol at its own size; a scaled symbol keeps its centre,
// so a marker, its ring and the player marker share one centre.
engine::ImagePtr DisplayMap::frame(const std::string& name, engine::Point topLeft, double scale) {
    // sheet_ and descriptor_ must be set before this runs, which is why buildMap() loads them
    // first.
    auto image = toolkit::frameImage(ctx_.engine, sheet_, *descriptor_, name);
    image->xScale = image->yScale = scale;
    // The centre is worked out from the unscaled width: a 40 wide symbol at x 100 is centred on
    // 120 whether it is drawn at 0.5 or 1.2.
    image->x = topLeft.x + image->width / 2;
    image->y = topLeft.y + image->height / 2;
    return image;
}

// A label's plate starts where the place says, at whatever size it is drawn, so it stays beside its marker.
engine::ImagePtr DisplayMap::label(const std::string& name, engine::Point topLeft, double scale) {
    auto image = frame(name, topLeft, scale);
    // Replaces the centre that frame() set. A 200 wide plate at x 620 and scale 0.5 gets its
    // centre at 670, and being 100 wide on the stage it still begins at 620.
    image->x = topLeft.x + image->width * scale / 2;
    image->y = topLeft.y + image->height * scale / 2;
    return image;
}

void DisplayMap::create() {
    // What the scene remembers when it is loaded: the place and the last interview-hours answer.
    currentPlace_ = ctx_.fileSave->getLocation();
    canInterview_ = ctx_.passedData.canInterview.value_or(false);
    mapId_ = ctx_.passedData.mapId.value_or(3);
    // An id out of range falls back to 3 here, before anything is built, because the later code
    // tests only for 1, 2 or 3.
    if (mapId_ < 1 || mapId_ > 3) {
        ctx_.engine.console().print("displayMap: mapId " + std::to_string(mapId_) + " is no map; the general map is shown");
        mapId_ = 3;
    }
    // Presses are refused from the start, since the map is built and uncovered before the player
    // may choose. Nothing in this class sets the input back to idle; it relies on screen_ for
    // that.
    screen_.input.set(InputState::kBusy);
    buildMap();
    buildCoverAndMessages();
    slideBanner();
    // Made last because the callbacks read cover_, spots_ and currentPlace_, and cover_ is
    // dereferenced without a check.
    keys_ = std::make_unique<ScreenKeys>(
        ctx_.engine, view(),
        ScreenKeys::Setup{.controls = [this] { return keyControls(); },
                          .back = [this] { return keyBack(); },
                          .anywhere = [this] {
                              return screen_.input.value() == kMessageShown ? engine::DisplayObjectPtr(cover_) : nullptr;
                          }});
}

// The sheet, the background, the map's items and the banner.
void DisplayMap::buildMap() {
    // What is inserted later lies on top: background, night shade, rings, items, player, banner
    // and finally the group with the cover and messages.
    descriptor_ = &ctx_.sheets->get(kSheetModule);
    sheet_ = ctx_.engine.graphics().newImageSheet(descriptor_->imageFile(), descriptor_->getSheet());
    view().insert(ctx_.engine.graphics().newImage(mapId_ == 1 ? "Map/Map1.jpg" : "Map/Map2.jpg", 0, 0));
    // Without an hour the map takes 8, which is daytime. The shade goes in right after the
    // background, so it darkens the picture but not the markers, labels or banner.
    if (afterDark(ctx_.passedData.time24Hour.value_or(8))) {
        auto shade = ctx_.engine.graphics().newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
        shade->fill = {12, 10, 40, 130};
        shade->name = "nightShade";
        view().insert(shade);
    }
    ringGroup_ = std::make_shared<engine::Group>();
    itemGroup_ = std::make_shared<engine::Group>();
    topGroup_ = std::make_shared<engine::Group>();
    view().insert(ringGroup_);
    view().insert(itemGroup_);
    // Created before the map's own items because buildMap1() to buildMap3() move it. The corner
    // position (0, 0) stays if map 3 finds no spot for the agent.
    player_ = frame("Player", {0, 0}, kPlayerScale);
    view().insert(player_);
    if (mapId_ == 1) buildMap1();
    else if (mapId_ == 2) buildMap2();
    else buildMap3();
    banner_ = frame("SelectLocation", {0, 0}, mapId_ == 1 ? kBannerMap1.scale : kBannerOther.scale);
    view().insert(banner_);
}

// The cover fading from black, and the two messages above it.
void DisplayMap::buildCoverAndMessages() {
    view().insert(topGroup_);
    cover_ = screen_.cover(*topGroup_);
    cover_->setTouchListener([this](const engine::TouchEvent& e) { return onCoverTouch(e); });
    auto message = [&](const char* text) {
        const engine::TextOptions o{.text = text, .x = 240, .y = 330, .wrapWidth = 800, .fontSize = 24, .bold = true,
                                    .align = engine::TextAlign::Center};
        auto t = ctx_.engine.graphics().newText(o);
        // Both texts are made once and stay transparent; showMessage() and onCoverTouch() only
        // fade them in and out.
        t->alpha = 0;
        topGroup_->insert(t);
        return t;
    };
    closedText_ = message(kClosedMessage);
    hoursText_ = message(kHoursMessage);
    screen_.arrive(*topGroup_, {.time = 1500, .delay = 100});
}

// One stop a place: its label, which names it. Nothing while the cover lies over the map.
KeyFocus::Controls DisplayMap::keyControls() const {
    KeyFocus::Controls labels;
    // With the cover visible the list is empty, so the keys cannot reach a place that a touch
    // could not reach either.
    if (cover_->isVisible) return labels;
    for (const auto& s : spots_) labels.push_back(s.label);
    return KeyFocus::touchableAmong(std::move(labels));
}

// The way back to the case is the place the agent is at, when choosing it goes straight back.
engine::DisplayObjectPtr DisplayMap::keyBack() const {
    // Maps 1 and 2 offer fixed trips only, none of which leads back to the place the agent is at.
    if (mapId_ != 3) return nullptr;
    const Spot* here = spot(currentPlace_);
    // The same conditions as in onPress(): a place that would answer with a message is not offered
    // as the way back.
    if (!here || !here->open || (!mapRules::isAlwaysReachable(here->place) && !canInterview_)) return nullptr;
    return here->label;
}

void DisplayMap::enter() {
    // An unset hour counts as 8, the first interview hour. The answer is also stored in
    // passedData, where the next create() picks it up, while onPress() and keyBack() use the fresh
    // member.
    const int hour = ctx_.passedData.time24Hour.value_or(8);
    canInterview_ = mapRules::isInterviewHour(hour);
    ctx_.passedData.canInterview = canInterview_;
    if (mapId_ != 1) ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnScene);
}

void DisplayMap::exit() {
    // The keys go first because their callbacks hold this scene. Clearing ringsRun_ makes a pulse
    // that still fires return without starting another tween.
    keys_.reset();
    ringsRun_ = false;
    screen_.end();
}

void DisplayMap::slideBanner() {
    const BannerPath& path = mapId_ == 1 ? kBannerMap1 : kBannerOther;
    banner_->x = path.x;
    banner_->y = path.fromY;
    screen_.tween(banner_, {.y = path.toY, .time = 1500, .delay = 200, .easing = engine::Easing::InOutQuad});
}

DisplayMap::Spot& DisplayMap::addSpot(const std::string& place, const char* markerFrame, engine::Point marker,
                                      double markerScale, const char* labelFrame, engine::Point label,
                                      double labelScale) {
    Spot s;
    s.place = place;
    // Numbers the spots from 1 in the order they are added; buildMap3() replaces this with the
    // place's fixed slot.
    s.slot = int(spots_.size()) + 1;
    s.marker = frame(markerFrame, marker, markerScale);
    s.label = this->label(labelFrame, label, labelScale);
    itemGroup_->insert(s.marker);
    itemGroup_->insert(s.label);
    spots_.push_back(std::move(s));
    // The reference is valid only until the next addSpot(), since growing spots_ may move its
    // elements. The callers finish with one spot, ring included, before they add another.
    return spots_.back();
}

void DisplayMap::addRing(Spot& spot, engine::Point topLeft, int firstPulseMs) {
    spot.ring = frame("LocationRing", topLeft, kRingScale);
    // The ring stays unseen until its first pulse sets alpha to 1.
    spot.ring->alpha = 0;
    ringGroup_->insert(spot.ring);
    // The callback keeps its own pointer to the image and not the Spot, which may move when spots_
    // grows.
    auto ring = spot.ring;
    screen_.after(firstPulseMs, [this, ring] { pulse(ring, true); });
}

// Each finished pulse starts the next one through onComplete, so a ring repeats until ringsRun_ is
// cleared. The first grows from the ring's own 0.75 to 2 in 500 ms, later ones from 0.1 to 2 in
// 750 ms. A ring first fired at 500 ms therefore starts again at 1000 and 1750 ms.
void DisplayMap::pulse(const engine::ImagePtr& ring, bool first) {
    if (!ringsRun_) return;
    if (first) {
        ring->alpha = 1;
    } else {
        ring->xScale = ring->yScale = 0.1;
        ring->alpha = 1;
    }
    screen_.tween(ring, {.xScale = 2, .yScale = 2, .alpha = 0, .time = first ? 500 : 750,
                         .onComplete = [this, ring] { pulse(ring, false); }});
}

// Sets the player's centre, not its corner: marker corner (518, 320) with offset (15, 16) gives
// (533, 336).
void DisplayMap::placePlayerOn(engine::Point markerTopLeft, engine::Point offset) {
    player_->x = markerTopLeft.x + offset.x;
    player_->y = markerTopLeft.y + offset.y;
}

void DisplayMap::buildMap1() {
    // The coffee shop is where the agent stands. Its marker and label go straight into the group
    // and not into spots_, so they get no touch listener and are no stop for the keys.
    auto coffeeMarker = frame("Location", {518, 320}, 0.5);
    auto coffeeLabel = label("CoffeeShop", {428, 350}, 1);
    itemGroup_->insert(coffeeMarker);
    itemGroup_->insert(coffeeLabel);
    placePlayerOn({518, 320}, kPlayerOnMarker);
    player_->xScale = player_->yScale = 0.5;
    Spot& warehouse = addSpot("CoffeeToWarehouse", "Location", {630, 490}, 1, "MooresWarehouse", {660, 490}, 1);
    addRing(warehouse, {628, 488}, 500);
    PassedData& d = ctx_.passedData;
    // Map 1 has a single destination, so the whole trip is written here and startFixedTrip() only
    // has to save the location.
    d.nextSceneType = names::next::kInvestigate;
    d.currentInvestigate = "mooreWarehouse";
    d.nextScene = names::kInvestigateScene;
    d.nextSceneId = 1;
    d.travelTimeText = "Traveling to Moore's Warehouse...";
    d.travelMinutes = ctx_.engine.random().between(5, 12);
    for (size_t i = 0; i < spots_.size(); ++i) {
        // The listeners hold an index and not a reference, and are attached once all spots are in,
        // so the index stays right.
        spots_[i].marker->setTouchListener([this, i](const engine::TouchEvent& e) { return onPress(i, e); });
        spots_[i].label->setTouchListener([this, i](const engine::TouchEvent& e) { return onPress(i, e); });
    }
}

void DisplayMap::buildMap2() {
    auto warehouseMarker = frame("Location", {590, 480}, 0.5);
    auto warehouseLabel = label("MooresWarehouse", {620, 480}, 0.5);
    itemGroup_->insert(warehouseMarker);
    itemGroup_->insert(warehouseLabel);
    placePlayerOn({590, 480}, kPlayerOnMarker);
    Spot& office = addSpot("WarehouseToFBI", "Location", {510, 280}, 0.75, "FBIOffice", {390, 240}, 1);
    // The ring's corner lies 2 pixels up and left of the marker's; the turned home marker below
    // needs 4 right and 5 down instead. buildMap3() applies the same offsets.
    addRing(office, {508, 278}, 500);
    Spot& home = addSpot("WarehouseToHome", "OffMap", {335, 90}, 0.75, "TamselsHome", {410, 80}, 1);
    home.marker->rotation = -25;
    addRing(home, {339, 95}, 600);
    PassedData& d = ctx_.passedData;
    d.nextSceneType = names::next::kResumeCase;
    d.nextSceneId = 1;
    d.nextScene = "InvestMooreWarehouse";
    for (size_t i = 0; i < spots_.size(); ++i) {
        spots_[i].marker->setTouchListener([this, i](const engine::TouchEvent& e) { return onPress(i, e); });
        spots_[i].label->setTouchListener([this, i](const engine::TouchEvent& e) { return onPress(i, e); });
    }
}

void DisplayMap::buildMap3() {
    PassedData& d = ctx_.passedData;
    d.nextScene.reset();
    // Defaults that startTrip() may leave standing: choosing the warehouse changes the type but
    // keeps this nextScene and nextSceneId.
    d.nextSceneType = names::next::kResumeCase;
    d.nextSceneId = 1;
    d.nextScene = "InvestMooreWarehouse";
    ctx_.iData->checkForInterviews("MooreWarehouse");
    // Read only after checkForInterviews() has run. An absent list counts as empty, which closes
    // the places that depend on interviews.
    const std::vector<std::string> interviews = d.activeMapLocationsI.value_or(std::vector<std::string>{});
    const FileSave& save = *ctx_.fileSave;

    bool playerPlaced = false;
    int slot = 0;
    for (const auto& place : mapRules::generalMapPlaces()) {
        // Counted before the hidden places are skipped, so a slot belongs to a place and not to
        // its position on screen. With Holly's house hidden the warehouse still has slot 3,
        // although it is the second spot.
        ++slot;
        if (place.shownBy && !save.checkVariable(std::string(place.shownBy))) continue;
        // One side is made a std::string so that the text is compared; two plain char pointers
        // would compare addresses.
        const bool home = std::string(place.name) == mapRules::kHome;
        const bool open = mapRules::isOpen(place.name, save, interviews);
        const char* markerFrame = home ? "OffMap" : open ? "Location" : "LocationNonActive";
        Spot& s = addSpot(place.name, markerFrame, place.marker, kMarkerScale, place.labelFrame, place.label, 1);
        s.slot = slot;
        s.open = open;
        if (home) s.marker->rotation = -25;
        // A ring marks a place where a press starts a trip at once, not one that would answer with
        // a message.
        if (open && (mapRules::isAlwaysReachable(place.name) || canInterview_)) {
            const engine::Point at = home ? engine::Point{place.marker.x + 4, place.marker.y + 5}
                                          : engine::Point{place.marker.x - 2, place.marker.y - 2};
            // The slots start their rings 100 ms apart, slot 1 at 500 ms and slot 7 at 1100 ms.
            addRing(s, at, 400 + 100 * slot);
        }
        if (currentPlace_ == place.name) {
            // At the office the player's centre comes to (505, 296), at home to (350, 111).
            placePlayerOn(place.marker, home ? kPlayerOnHome : kPlayerOnMarker);
            playerPlaced = true;
        }
    }
    // Reported only for a name the rules do not know. A known place that is hidden at the moment
    // also leaves the player at the corner, but without a message.
    if (!playerPlaced && !mapRules::findPlace(currentPlace_))
        ctx_.engine.console().print("displayMap: the location \"" + currentPlace_ +
                                    "\" is no place of the map; the agent is shown at the corner and trips take 7 minutes a step");
    for (size_t i = 0; i < spots_.size(); ++i) {
        spots_[i].marker->setTouchListener([this, i](const engine::TouchEvent& e) { return onPress(i, e); });
        spots_[i].label->setTouchListener([this, i](const engine::TouchEvent& e) { return onPress(i, e); });
    }
}

// Returns true in every case, so ignored phases and refused presses count as handled too.
bool DisplayMap::onPress(size_t index, const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Began) return true;
    // Must come after the phase test; otherwise the end of a touch could take the input as well.
    if (!screen_.input.take()) return true;
    const Spot& s = spots_[index];
    if (mapId_ != 3) {
        startFixedTrip(s);
        return true;
    }
    // Tested before the hours, so a place that is finished says so at night too instead of
    // inviting the player to return by day.
    if (!s.open) {
        showMessage(closedText_);
        return true;
    }
    if (!mapRules::isAlwaysReachable(s.place) && !canInterview_) {
        showMessage(hoursText_);
        return true;
    }
    startTrip(s.place);
    return true;
}

void DisplayMap::stopRings() { ringsRun_ = false; }

void DisplayMap::startTrip(const std::string& place) {
    PassedData& d = ctx_.passedData;
    // Compared with the place known since create(). currentPlace_ is not updated when a trip
    // starts, so travelRange() below still gets the starting point.
    const bool here = place == currentPlace_;
    if (!here) ctx_.fileSave->saveLocation(place);
    const auto range = mapRules::travelRange(currentPlace_, place);
    // For the place the agent is at no pair matches, and the range is the default 7 to 7.
    d.travelMinutes = ctx_.engine.random().between(range.low, range.high);
    if (auto dest = mapRules::destinationFor(place, ctx_.fileSave->checkVariable(std::string(flags::kHollyActive)))) {
        d.nextSceneType = dest->nextSceneType;
        // Only a conversation names its chapter here; another type keeps the nextScene that
        // buildMap3() wrote.
        if (dest->nextSceneType == names::next::kConversation) {
            d.nextScene = dest->chapter;
            d.nextSceneId = 1;
        }
        d.travelTimeText = dest->caption;
        playMusicTrack(ctx_, dest->music);
    }
    stopRings();
    screen_.depart(*topGroup_, {.time = 1000, .then = [this, here] {
                                    // The destination above was written even when the agent stays,
                                    // so its scene type is put back to resuming just before the
                                    // scene changes.
                                    if (here) ctx_.passedData.nextSceneType = names::next::kResumeCase;
                                    ctx_.engine.scenes().gotoScene(here ? names::kGameLoop : names::kDrivingDay);
                                }});
}

void DisplayMap::startFixedTrip(const Spot& spot) {
    PassedData& d = ctx_.passedData;
    double dx = -8, dy = 40;
    // The place of a fixed trip is a trip name, so the location to save is spelled out in each
    // branch. The last branch is the trip home, the only one left on maps 1 and 2.
    if (spot.place == "CoffeeToWarehouse") {
        ctx_.fileSave->saveLocation("MooresWarehouse");
    } else if (spot.place == "WarehouseToFBI") {
        ctx_.fileSave->saveLocation("FBIOffice");
        d.nextSceneType = names::next::kConversation;
        d.nextScene = "AtFBIDay";
        d.nextSceneId = 1;
        d.travelTimeText = "Traveling to FBI San Francisco Office...";
        d.travelMinutes = ctx_.engine.random().between(7, 10);
        dx = -30, dy = 70;
    } else {
        ctx_.fileSave->saveLocation("TamselHome");
        d.nextSceneType = names::next::kConversation;
        d.nextScene = "AtHomeDay";
        d.nextSceneId = 1;
        d.travelTimeText = "Traveling to Home (Marin)...";
        d.travelMinutes = ctx_.engine.random().between(15, 25);
        dx = -30, dy = 70;
    }
    screen_.tween(banner_, {.alpha = 0, .time = 1400, .delay = 200});
    screen_.tween(banner_, {.y = kBannerTripY[mapId_ == 1 ? 0 : 1], .time = 1500});
    stopRings();
    // Clearing ringsRun_ only prevents the next pulse; hiding the rings also removes one that is
    // still growing.
    for (const auto& s : spots_)
        if (s.ring) s.ring->isVisible = false;
    // The marker sets off as a hint of the trip. The move takes 2000 ms but the departure 1000, so
    // the scene does not wait for it to end.
    screen_.tween(player_, {.x = player_->x + dx, .y = player_->y + dy, .time = 2000});
    screen_.leaveTo(*topGroup_, names::kDrivingDay, {.time = 1000});
}

// The input stays busy while the cover dims and becomes kMessageShown only when that is done, so a
// tap in the first second does not dismiss the message.
void DisplayMap::showMessage(const engine::TextPtr& message) {
    shownText_ = message;
    screen_.tween(message, {.alpha = 1, .time = 500, .replace = true});
    // The cover stays under the messages: the map shows through it, dimmed.
    screen_.depart(*topGroup_, {.alpha = kMessageDim, .time = 1000, .inPlace = true,
                                .then = [this] { screen_.input.set(kMessageShown); }});
}

bool DisplayMap::onCoverTouch(const engine::TouchEvent& event) {
    if (screen_.input.value() != kMessageShown) return true;
    if (event.phase != engine::TouchPhase::Ended) return true; // a tap: press and release
    // Set before the fades begin, so a second tap during them fails the first test and cannot
    // start them again.
    screen_.input.set(InputState::kBusy);
    screen_.tween(shownText_, {.alpha = 0, .time = 500, .replace = true});
    screen_.arrive(*topGroup_, {.delay = 500, .inPlace = true});
    return true;
}

} // namespace tamsel
