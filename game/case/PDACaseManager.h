// The case screen's manager: fills the layer and tab lists, handles every touch (portraits, the three
// tabs of the chosen person, Evidence, Travel, Stop Working), runs the unfolding and folding of the tab
// sets through the game's tween library, opens the question checklist over the screen, applies the Kyler
// case's arrangements and leaves by `caseExit`. Input state: 0 free, 1 busy, 2 leaving for a search.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/media/Audio.h"
#include "game/case/gyroUtility.h"
#include "game/case/iData.h"
#include "game/screen/Screen.h"
#include "game/screen/Subtitles.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

struct GameContext;
class TextBoxCheckList;
namespace toolkit { class SheetDescriptor; }

// One person's tab set: the group, the tab name ("TabHolly"), its centre, and what addUIData adds.
struct PDATab {
    engine::GroupPtr group;
    std::string name;
    engine::Point centre;
    engine::SpritePtr ring;
    engine::ImagePtr nameTab, interviewTab, searchTab;
};

// What the scene hands over, in the order the manager uses it.
struct PDACaseSetup {
    const toolkit::SheetDescriptor* descriptor = nullptr;
    engine::ImageSheetPtr sheet;
    std::vector<PDALayer>* layers = nullptr;
    std::vector<PDATab>* tabs = nullptr;
    std::vector<engine::SpriteSequence> ringSequences;
    engine::GroupPtr searchFadeGroup, spareGroup;
    std::function<void(const std::string& scene)> leave;
    engine::GroupPtr coverGroup; // holds the black cover
    engine::GroupPtr checklistGroup, popupGroup;
    engine::GroupPtr subtitleGroup; // the voice lines' words, under the cover
};

class PDACaseManager {
public:
    static constexpr int kUnfoldMs = 1400; // until the search tab has turned into place
    static constexpr int kPhotoButtonDelayMs = 4000;

    explicit PDACaseManager(GameContext& context);
    ~PDACaseManager();
    PDACaseManager(const PDACaseManager&) = delete;
    PDACaseManager& operator=(const PDACaseManager&) = delete;

    void initialize(PDACaseSetup setup);
    const Subtitles& subtitles() const { return subtitles_; }
    void addUIData(const engine::ImageSheetPtr& sheet);
    // The portraits' touch handler; a touch outside a portrait's painted part falls through.
    bool onCharSelect(const engine::TouchEvent& event);
    // Stops every tween, timer, voice line and gyroscope feed (the scene's exit).
    void shutDown();

    // For tests and the driver.
    int inputState() const { return screen_.input.value(); }
    int chosenTab() const { return chosen_; }
    bool portraitsLocked() const { return locked_; }
    int kylerArrangement() const { return arrangement_; }
    const engine::ImagePtr& evidenceButton() const { return evidence_; }
    const engine::ImagePtr& travelButton() const { return travel_; }
    const engine::ImagePtr& stopWorkingButton() const { return stopWorking_; }
    const GyroUtility& gyro() const { return gyro_; }
    bool checklistOpen() const;

private:
    engine::ImagePtr frameImage(const std::string& frame, double x, double y);
    void buildTab(PDATab& tab);
    void addButtons();
    void applyKylerArrangement();
    void playVoice(const std::string& path);
    void unfold(PDATab& tab);
    void fold(PDATab& tab);
    void fadeTab(const engine::ImagePtr& image, int delay, double fromRotation, bool in);
    bool onInterview(const PDATab& tab, const engine::TouchEvent& event);
    bool onSearch(const PDATab& tab, const engine::TouchEvent& event);
    bool onButton(const char* exit, const engine::TouchEvent& event);
    void onChecklistClosed();
    void leave();
    void departIntoBlack();
    void ease(const engine::DisplayObjectPtr& object, toolkit::TweenParams params);

    GameContext& ctx_;
    Screen screen_;
    Subtitles subtitles_;
    PDACaseSetup setup_;
    GyroUtility gyro_;
    bool hasGyro_ = false;
    int gyroListener_ = 0;
    int chosen_ = 0;
    bool locked_ = false;
    int arrangement_ = 0;
    bool arrivalFreesInput_ = true;
    engine::ImagePtr evidence_, travel_, stopWorking_;
    engine::SoundHandle voice_;
    int voiceChannel_ = 0;
    std::unique_ptr<TextBoxCheckList> checklist_;
};

} // namespace tamsel
