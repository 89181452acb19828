// The scene "displayMap": a map of the city on which the player chooses where to go. Map 1 is the first
// arrival in the second case (coffee shop to warehouse only), map 2 the way back from the warehouse (to the
// office or home), map 3 the general case map, whose places open and close with the flags and the hour.
// Choosing a place records the new location, the trip's minutes and the next scene, then hands over to
// "DrivingDay"; choosing the place the agent is at goes straight back to the case. Presses count when the
// touch begins. Input state: 0 idle, 1 busy, 2 a message is shown (a tap anywhere dismisses it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/core/SceneManager.h"
#include "game/screen/Screen.h"
#include "game/screen/ScreenKeys.h"

namespace tamsel {

struct GameContext;
namespace toolkit { class SheetDescriptor; }

class DisplayMap : public engine::Scene {
public:
    static constexpr int kMessageShown = 2;
    static constexpr const char* kClosedMessage = "No need to go here - Action completed at this location.";
    static constexpr const char* kHoursMessage = "You can only go here between the hours of 8 AM and 7 PM";

    // One pressable place: its marker, label and pulse ring (null when it has none).
    struct Spot {
        std::string place;  // the place name, or the trip of maps 1 and 2 ("CoffeeToWarehouse")
        int slot = 0;
        bool open = true;
        engine::ImagePtr marker, label, ring;
    };

    explicit DisplayMap(GameContext& context);
    ~DisplayMap() override;
    void create() override;
    void enter() override;
    void exit() override;

    // For tests.
    int mapId() const { return mapId_; }
    int inputState() const { return screen_.input.value(); }
    bool canInterview() const { return canInterview_; }
    const std::vector<Spot>& spots() const { return spots_; }
    const Spot* spot(const std::string& place) const;
    const engine::ImagePtr& player() const { return player_; }
    const engine::ImagePtr& banner() const { return banner_; }
    const engine::TextPtr& closedMessage() const { return closedText_; }
    const engine::TextPtr& hoursMessage() const { return hoursText_; }
    ScreenKeys* keys() { return keys_.get(); }

private:
    engine::ImagePtr frame(const std::string& name, engine::Point topLeft, double scale);
    engine::ImagePtr label(const std::string& name, engine::Point topLeft, double scale);
    Spot& addSpot(const std::string& place, const char* markerFrame, engine::Point marker, double markerScale,
                  const char* labelFrame, engine::Point label, double labelScale);
    void addRing(Spot& spot, engine::Point topLeft, int firstPulseMs);
    void placePlayerOn(engine::Point markerTopLeft, engine::Point offset);
    void buildMap();
    void buildCoverAndMessages();
    void buildMap1();
    void buildMap2();
    void buildMap3();
    void slideBanner();
    void pulse(const engine::ImagePtr& ring, bool first);
    bool onPress(size_t index, const engine::TouchEvent& event);
    void startTrip(const std::string& place);
    void startFixedTrip(const Spot& spot);
    void showMessage(const engine::TextPtr& message);
    bool onCoverTouch(const engine::TouchEvent& event);
    void stopRings();
    KeyFocus::Controls keyControls() const;
    engine::DisplayObjectPtr keyBack() const;

    GameContext& ctx_;
    Screen screen_;
    int mapId_ = 3;
    std::string currentPlace_;
    bool canInterview_ = false;
    bool ringsRun_ = true;

    engine::ImageSheetPtr sheet_;
    const toolkit::SheetDescriptor* descriptor_ = nullptr;
    engine::GroupPtr ringGroup_, itemGroup_, topGroup_;
    std::vector<Spot> spots_;
    engine::ImagePtr player_, banner_;
    engine::RectPtr cover_;
    engine::TextPtr closedText_, hoursText_, shownText_;
    std::unique_ptr<ScreenKeys> keys_;
};

} // namespace tamsel
