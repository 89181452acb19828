// The interview checklist: an overlay listing a person's questions, one row each with a tick box, on which
// the player picks the one question to ask next. Opening it costs 5 game minutes; Back writes the choice as
// "Select:" flags and calls the close hook once everything has faded. A locked rapport row opens the unlock
// popup (textPopupGoto). One checklist at a time per instance; the owner keeps the instance alive while it
// is shown (destroying it cancels its timers and tweens and removes what it drew).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "game/case/caseRecords.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;
class TextPopupGoto;

class TextBoxCheckList {
public:
    explicit TextBoxCheckList(GameContext& context);
    ~TextBoxCheckList();
    TextBoxCheckList(const TextBoxCheckList&) = delete;
    TextBoxCheckList& operator=(const TextBoxCheckList&) = delete;

    // Opens the checklist: draws into `group`, puts the unlock popup into `popupGroup`, and calls `onClose`
    // once Back has faded everything out. An empty list shows only the heading and Back.
    void initialize(std::function<void()> onClose, const engine::GroupPtr& group,
                    const engine::GroupPtr& popupGroup, const std::string& heading,
                    std::vector<InterviewQuestion> questions);
    void initialize(std::function<void()> onClose, const engine::GroupPtr& group,
                    const engine::GroupPtr& popupGroup, const QuestionList& list) {
        initialize(std::move(onClose), group, popupGroup, list.heading, list.questions);
    }

    // Clears the choice of every row but `row` (1-based).
    void uncheckOtherBoxes(int row);
    // Paints a row box: locked, else rapport, else the stripe colour (odd rows when `stripe` is true).
    static void setRectColor(engine::Rect& box, bool stripe, bool isLocked, bool isRapport);

    // What the checklist holds, for its owner and for tests.
    bool isOpen() const { return open_; }
    int inputState() const { return screen_.input.value(); }
    bool requiredFirstLock() const { return requiredFirstLock_; }
    int pendingRow() const { return pendingRow_; }
    const std::vector<InterviewQuestion>& questions() const { return questions_; }
    const TextPopupGoto* popup() const { return popup_.get(); }

private:
    engine::RoundedRectPtr borderedBox(double x, double y, double width, double height, engine::Color fill);
    struct Row {
        engine::RoundedRectPtr box;
        engine::TextPtr text;
        engine::SpritePtr tick;
    };

    void drawHeading(double top);
    void drawRow(int row, double top);
    void drawBack(double y, int delayMs);
    bool onRowTouch(int row, const engine::TouchEvent& ev);
    bool onBackTouch(const engine::TouchEvent& ev);
    void openPopup(int row);
    void onPopupCancelled();
    void onPopupConfirmed();
    void writeSelectFlags();
    void fadeOutAndClose();
    void finishClose();
    void repaint(int row);
    void setTick(int row, const char* sequence);
    void clearDisplay();

    GameContext& ctx_;
    Screen screen_;
    std::function<void()> onClose_;
    engine::GroupPtr group_;
    engine::GroupPtr popupGroup_;
    std::string heading_;
    std::vector<InterviewQuestion> questions_;
    bool open_ = false;
    bool requiredFirstLock_ = false;
    int pendingRow_ = 0;

    engine::RectPtr backdrop_;
    engine::RoundedRectPtr headingBox_;
    engine::TextPtr headingText_;
    std::vector<Row> rows_;
    engine::RoundedRectPtr backBox_;
    engine::TextPtr backText_;
    std::unique_ptr<TextPopupGoto> popup_;
};

} // namespace tamsel
