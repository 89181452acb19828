// Game time and the clock overlay. Time lives in day/time24Hour/minutes of the passed-data record and only
// moves when something calls adjustTime. The hour runs up to 24 (the hour after 23, still the same day)
// before it rolls over. The overlay lives in its own stage layer above every scene and is never destroyed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "game/screen/Screen.h"
#include "game/state/gameTime.h"

namespace tamsel {

struct GameContext;
struct PassedData;

class DisplayClock {
public:
    explicit DisplayClock(GameContext& context);
    ~DisplayClock();
    DisplayClock(const DisplayClock&) = delete;
    DisplayClock& operator=(const DisplayClock&) = delete;

    static constexpr const char* kLayerName = "clock";
    // Places of the normal copies (x of the icon's centre and of the text's centre) per mode.
    static constexpr double kIconX[3] = {898, 928, 1048};
    static constexpr double kTextX[3] = {928, 1048, 1168};
    static constexpr double kIconY = 45, kTextY = 30;

    // The clock's start-up steps: UI sheet, clock layer, the three events, the overlay built and hidden.
    void startUp();

    void showClock(engine::Group& layer);
    void setClockDisplay(int mode); // 1, or anything else for mode 2
    void refreshClock();
    int adjustTime(int minutes);
    // adjustTime, then the clock shown in mode 2: the services record's adjustTime.
    void adjustTimeShown(int minutes);
    void unHideClock();
    void hideClock();

    // The text for the record's time; sets 08:00 on day 1 first when the hour is absent.
    std::string clockText();

    // For tests and the driver's dump.
    std::string shownText() const;
    bool isShown() const; // the normal text is faded in (or fading in)
    int mode() const { return mode_; }
    const engine::ImagePtr& icon() const { return icon_; }
    const engine::TextPtr& text() const { return text_; }
    const engine::ImagePtr& iconShadow() const { return iconShadow_; }
    const engine::TextPtr& textShadow() const { return textShadow_; }

private:
    void showInMode(int mode); // what names::clockEvent::kShowOnCase / kShowOnScene do
    void place();
    std::array<engine::DisplayObjectPtr, 4> items() const; // drawing order: each shadow under its copy

    GameContext& ctx_;
    Screen screen_; // the overlay's fades
    engine::GroupPtr group_;
    engine::ImagePtr icon_, iconShadow_;
    engine::TextPtr text_, textShadow_;
    int mode_ = 0; // 0 until a mode is set: the first-built places
    bool shown_ = false;
    std::vector<engine::ListenerId> listeners_;
};

} // namespace tamsel
