// The scene of every crime-scene investigation and shooting sequence. It builds the display groups and the
// curtain, hands them with the investigation's crime-scene file and settings to the investigation manager,
// charges two game minutes for each tap that takes time (at most 60 a visit) and leaves for the router by
// the exit sign, a direct exit or after a video. How it left is all the router reads: `currentScene`
// unchanged, or "failedInvestigate" after a video.
#pragma once

#include <string>

#include "engine/core/EventBus.h"
#include "engine/display/Shapes.h"
#include "engine/media/Video.h"
#include "engine/core/SceneManager.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;
class InvestigateManager;

class InvestigateScene : public engine::Scene {
public:
    static constexpr int kMinutesPerTap = 2;
    static constexpr int kMaxMinutes = 60;
    static constexpr int kLeaveMs = 1000;

    explicit InvestigateScene(GameContext& context);
    ~InvestigateScene() override;

    void create() override;
    void exit() override;

    bool leaving() const { return leaving_; }
    int minutesCharged() const { return minutes_; }
    const engine::RectPtr& curtain() const { return curtain_; }

    // The three ways out (the manager's hooks).
    void onExitSign();
    void directExit();
    void playVideo(const std::string& path);
    // What the platform reports about the playing video: an error shows the alert, the end leaves.
    void onVideoEvent(const engine::VideoEvent& event);

private:
    void onTap(double x, double y);
    void goToRouter();

    GameContext& ctx_;
    InvestigateManager& manager_;
    Screen screen_;
    engine::GroupPtr pictureGroup_, overlayGroup_, uiGroup_;
    engine::RectPtr curtain_;
    bool leaving_ = false;
    bool videoPlaying_ = false;
    bool left_ = false;
    int minutes_ = 0;
    engine::ListenerId tapListener_ = 0;
};

} // namespace tamsel
