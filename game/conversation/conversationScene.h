// The scene that plays a chapter: full-screen pictures that change through black, up to five lines revealed
// one after another with a drop shadow, answers chosen by holding them for a second, the interview checklist,
// videos, and a pause. The chapter interpreter (storyControl) decides what comes next; this scene carries it
// out through the interpreter's five hooks and reports completions back. It leaves for "gameLoop".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/media/Video.h"
#include "engine/scene/SceneManager.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;
class StoryControl;
class TextBoxCheckList;

class ConversationScene : public engine::Scene {
public:
    static constexpr int kFadeMs = 500;
    static constexpr int kHoldMs = 1000;
    static constexpr double kHighlightRest = 0.15;
    static constexpr double kHighlightHeld = 0.8;

    explicit ConversationScene(GameContext& context);
    ~ConversationScene() override;

    void create() override;
    void enter() override;
    void exit() override;
    void destroy() override;

    // Scene state and display items, for tests.
    bool dialogueMode() const { return dialogueMode_; }
    bool textFinished() const { return textFinished_; }
    bool checklistOpen() const { return checklistOpen_; }
    bool videoPlaying() const { return videoPlaying_; }
    bool leaveAfterVideo() const { return leaveAfterVideo_; }
    bool isPaused() const { return paused_; }
    int64_t revealStartedAt() const { return revealStartedAt_; } // engine ms, -1 before the first reveal
    const std::map<int, engine::ImagePtr>& pictures() const { return pictures_; }
    const engine::DisplayObjectPtr& shownPicture() const { return shown_; }
    const engine::ImagePtr& highlight(int answer) const { return highlights_.at(answer - 1); }
    const engine::TextPtr& line(int index) const { return lines_.at(index); }     // 0 = A .. 4 = E
    const engine::TextPtr& shadow(int index) const { return shadows_.at(index); } // 0 = A .. 4 = E
    const engine::DisplayObjectPtr& pauseIcon() const { return pauseIcon_; }
    const engine::DisplayObjectPtr& playIcon() const { return playIcon_; }
    const engine::DisplayObjectPtr& pausedCaption() const { return pausedCaption_; }
    const engine::RectPtr& curtain() const { return curtain_; }
    TextBoxCheckList* checklist() const { return checklist_.get(); }

    // What the platform reports about the playing video: an error shows the alert, the end goes on.
    void onVideoEvent(const engine::VideoEvent& event);

private:
    // The interpreter's hooks.
    void showSceneImage();
    void playSceneVideo();
    void setDialogueMode(bool on);
    void leaveChapter(int kind);
    void interviewQuestions();

    void createDisplay();
    void attachHandlers();
    void onCurtainOpaque();
    void onPictureShown();
    void buildLines();
    void reveal();
    void clearLines();
    void cancelReveal();
    void darkenForVideo();
    void playVideo();
    void onVideoEnded();
    void leave();
    bool onHighlightTouch(int answer, const engine::TouchEvent& ev);
    void chooseAnswer(int answer);
    void stopHold(int answer);
    void onTap();
    void togglePause();
    void onChecklistClosed();

    engine::DisplayObjectPtr newIcon(const char* frame, double x, double y);

    GameContext& ctx_;
    Screen screen_;
    StoryControl& story_;
    std::map<int, engine::ImagePtr> pictures_;
    engine::DisplayObjectPtr shown_;
    engine::ImagePtr next_;
    int pictureWait_ = 0; // counts picture changes, so a wait for pixels that came too late is dropped
    std::array<engine::ImagePtr, 4> highlights_;
    engine::GroupPtr textGroup_;
    std::array<engine::TextPtr, 5> lines_, shadows_;
    engine::DisplayObjectPtr pauseIcon_, playIcon_, pausedCaption_;
    engine::RectPtr curtain_; // the screen's cover: pictures change through black
    engine::GroupPtr checklistGroup_, popupGroup_;
    std::unique_ptr<TextBoxCheckList> checklist_;

    bool dialogueMode_ = false;
    bool textFinished_ = false;
    bool checklistOpen_ = false;
    bool videoPlaying_ = false;
    bool leaveAfterVideo_ = false;
    bool paused_ = false;
    bool left_ = false;

    engine::TimerId revealTimer_ = 0;
    std::vector<engine::TransitionId> revealFades_;
    int64_t revealStartedAt_ = -1;
    std::array<engine::TransitionId, 4> holdFades_{};
    std::array<engine::TimerId, 4> holdTimers_{};
    engine::TimerId videoDelay_ = 0;
    engine::ListenerId tapListener_ = 0;
};

} // namespace tamsel
