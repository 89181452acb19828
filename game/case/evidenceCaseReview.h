// The scene "evidenceCaseReview": pages through the evidence of the current case, one page at a time (a
// picture, its text and, for a line of inquiry, a row of up to three lock slots). A page whose next step
// waits offers Unlock in place of EXIT, which starts the chapter that carries out the step; EXIT returns to
// the case screen. Entering always clears the "new evidence" flag.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/media/Audio.h"
#include "engine/core/SceneManager.h"
#include "game/screen/Screen.h"
#include "game/screen/ScreenKeys.h"
#include "game/screen/Subtitles.h"
#include "game/state/passedData.h"

namespace tamsel {

struct GameContext;
namespace toolkit { class SheetDescriptor; }

class EvidenceCaseReview : public engine::Scene {
public:
    static constexpr double kRestTextX = 668, kRestPictureX = 660;
    static constexpr std::array<double, 3> kSlotX = {538, 638, 738};
    static constexpr double kSlotY = 580;

    explicit EvidenceCaseReview(GameContext& context);
    ~EvidenceCaseReview() override;
    void create() override;
    void exit() override;

    // For tests.
    int currentPage() const { return page_; }
    int pageCount() const { return int(pages_.size()); }
    int inputState() const { return screen_.input.value(); }
    ScreenKeys* keys() { return keys_.get(); }
    bool pulsing() const { return pulsing_; }
    const std::string& chapterToStart() const { return chapter_; }
    const engine::ImagePtr& leftArrow() const { return left_; }
    const engine::ImagePtr& rightArrow() const { return right_; }
    const engine::ImagePtr& exitButton() const { return exit_; }
    const engine::ImagePtr& unlockButton() const { return unlock_; }
    // Slot s (0..2): locked backing, locked icon, cleared backing, cleared icon.
    const std::array<engine::ImagePtr, 4>& slot(int s) const { return slots_.at(s); }

private:
    enum Part { LockedBG, Locked, ClearedBG, Cleared };

    const toolkit::SheetDescriptor& sheetFor(const std::string& image);
    engine::ImagePtr frame(const std::string& name, double x, double y);
    void loadPages();
    void openSheet();
    void buildButtons();
    void buildPageAndLockRow();
    void explainBeforeThePhoto();
    void showClockAndFrame();
    void buildPage(double textFrom, double pictureFrom, int time, int delay);
    void showLockRow();
    void fadeSlotPart(int slot, Part part, int delay);
    void pulse(const engine::ImagePtr& backing, bool down);
    void setArrowVisibility();
    void fadeArrowsIn(int delay);
    bool onArrow(int step, const engine::TouchEvent& event);
    bool onExit(const engine::TouchEvent& event);
    bool onUnlock(const engine::TouchEvent& event);
    void unlock();
    void stopVoice();

public:
    const Subtitles& subtitles() const { return subtitles_; }

private:

    GameContext& ctx_;
    Screen screen_;
    Subtitles subtitles_;
    std::vector<EvidenceRecord> pages_;
    int page_ = 1;
    bool pulsing_ = false;
    std::string chapter_;
    bool arrivalFreesInput_ = true;

    engine::ImageSheetPtr sheet_;
    const toolkit::SheetDescriptor* descriptor_ = nullptr;
    engine::GroupPtr pageGroup_, lockGroup_, coverGroup_;
    engine::ImagePtr left_, right_, exit_, unlock_;
    engine::TextPtr text_;
    engine::ImagePtr picture_;
    std::array<std::array<engine::ImagePtr, 4>, 3> slots_{};
    engine::SoundHandle voice_;
    int voiceChannel_ = 0;
    std::unique_ptr<ScreenKeys> keys_; // arrows, Unlock and EXIT; Back is EXIT
};

} // namespace tamsel
