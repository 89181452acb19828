// The scene "DrivingDay": a six-second car ride between two places. Three road pictures take turns, the
// caption (`travelTimeText`) fades in, and the clock runs on by the trip's `travelMinutes` four times
// (at 1.25, 2.5, 3.75 and 5 seconds), so a trip costs four times its minutes. Then the screen goes black
// and hands back to the router. It takes no input.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/media/Audio.h"
#include "engine/core/SceneManager.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;

class DrivingDay : public engine::Scene {
public:
    static constexpr int kFrameMs = 100;
    static constexpr int kStepMs = 1250;
    static constexpr int kSteps = 4;
    static constexpr int kCaptionMs = 1500;
    static constexpr int kRideMs = 5000; // the cover starts to close
    static constexpr std::array<const char*, 3> kFrames = {"Map/DriveA.jpg", "Map/DriveB.jpg", "Map/DriveC.jpg"};

    explicit DrivingDay(GameContext& context);
    ~DrivingDay() override;
    void create() override;
    void exit() override;

    // For tests.
    int shownFrame() const { return shown_; } // 0..2
    int stepsTaken() const { return steps_; }
    const engine::TextPtr& caption() const { return caption_; }

private:
    void showFrame(int index);
    void clockStep();
    void finish();

    GameContext& ctx_;
    Screen screen_;
    std::array<engine::ImagePtr, 3> images_{};
    engine::TextPtr caption_;
    engine::SoundHandle car_;
    int minutes_ = 0;
    int shown_ = 0;
    int steps_ = 0;
    std::vector<engine::TimerId> timers_;
    bool left_ = false;
};

} // namespace tamsel
