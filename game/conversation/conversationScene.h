// The scene that plays a chapter: full-screen pictures that change through black, up to five lines revealed
// one after another with a drop shadow, answers chosen by holding them for a second, the interview checklist,
// videos, and a pause. The chapter interpreter (storyControl) decides what comes next; this scene carries it
// out through the interpreter's five hooks and reports completions back. It leaves for "gameLoop".
// The player's comfort options, the hold cue and hint, the settings from the pause and the keys are in
// conversationComfort.cpp; with every option off the scene keeps its designed times.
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
#include "engine/core/SceneManager.h"
#include "game/screen/KeyFocus.h"
#include "game/screen/Screen.h"
#include "game/settings/settingsScreen.h"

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
    static constexpr double kHighlightPicked = 0.5; // tap-to-choose: the answer waiting for its second tap
    static constexpr int kHintMs = 4000;
    static constexpr double kPausedX = 880, kPausedY = 84; // the "PAUSED" caption's centre
    static constexpr double kCueStart = 0.06; // the hold cue's fill at the touch itself
    static constexpr int kCueLingerMs = 300;  // a cue let go early stays this long before it fades
    static constexpr const char* kHoldHint = "Hold to choose";
    static constexpr const char* kTapHint = "Tap, then tap again to choose";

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
    // What the player's comfort and the keys add, for tests.
    const engine::RectPtr& holdCue(int answer) const { return holdCues_.at(answer - 1); }
    const engine::TextPtr& hint() const { return hintText_; }
    const engine::TextPtr& caption() const { return captionText_; }
    const engine::DisplayObjectPtr& settingsButton() const { return settingsButton_; }
    const SettingsScreen& settings() const { return settings_; }
    const KeyFocus* keyFocus() const { return focus_.get(); }
    int pickedAnswer() const { return pickedAnswer_; }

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
    void finishReveal();
    void goOn();
    bool samePictureStays() const;
    void showCaption();
    void showHint(bool again = false); // again: after an answer let go too soon
    void createComfortItems();
    void darkenForVideo();
    void playVideo();
    void onVideoEnded();
    void leave();
    bool onHighlightTouch(int answer, const engine::TouchEvent& ev);
    void chooseAnswer(int answer);
    void pickAnswer(int answer);
    void showCue(int answer, double filled); // the cue along the answer's row, `filled` 0..1 of its length
    void stopHold(int answer);
    void onTap();
    void togglePause();
    void openSettings();
    void onChecklistClosed();
    bool onKey(const engine::KeyEvent& event);
    bool focusKey(const KeyFocus::Controls& controls, const engine::KeyEvent& event);
    KeyFocus::Controls answerControls() const;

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
    std::array<engine::RectPtr, 4> holdCues_; // a bar filling along an answer's row while it is held
    engine::RoundedRectPtr hintBox_, captionBox_;
    engine::TextPtr hintText_, captionText_;
    std::map<int, std::string> descriptions_;
    engine::DisplayObjectPtr settingsButton_;
    engine::TextPtr settingsLabel_;
    engine::GroupPtr settingsLayer_;
    SettingsScreen settings_;
    std::unique_ptr<KeyFocus> focus_;
    std::weak_ptr<engine::DisplayObject> pressed_; // the control a held key is pressing
    engine::ListenerId keyListener_ = 0;
    engine::GroupPtr checklistGroup_, popupGroup_;
    std::unique_ptr<TextBoxCheckList> checklist_;

    bool dialogueMode_ = false;
    bool textFinished_ = false;
    bool checklistOpen_ = false;
    bool videoPlaying_ = false;
    bool leaveAfterVideo_ = false;
    bool paused_ = false;
    bool left_ = false;
    bool linesUp_ = false; // this scene's lines are built and being (or done being) revealed
    bool finishOnArrival_ = false; // tap to finish: a tap came while the scene was changing
    int pickedAnswer_ = 0;

    engine::TimerId revealTimer_ = 0;
    std::vector<engine::TransitionId> revealFades_;
    int64_t revealStartedAt_ = -1;
    std::array<engine::TransitionId, 4> holdFades_{};
    std::array<engine::TimerId, 4> holdTimers_{};
    engine::ListenerId tapListener_ = 0;
};

} // namespace tamsel
