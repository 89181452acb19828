/*
 * Draws a modal list of questions, lets the player tick one, and turns the result into save flags.
 * initialize lays out heading, rows and Back with staggered fades, then moves the game clock. A
 * row touch takes the shared input gate and gives it back at once, except on a locked row, where
 * the gate and pendingRow_ stay held until a popup callback ends the touch. Back keeps the gate,
 * writes the flags, fades everything out and ends in finishClose, which calls the owner's hook.
 * Rows count from 1 and map to index row - 1 in both questions_ and rows_, but rows_ can be the
 * shorter of the two.
 */
#include "game/case/textBoxCheckList.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "game/case/textPopupGoto.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"
#include "game/save/fileSave.h"

namespace tamsel {

namespace {

// Eight rows are what the 768-high screen holds: with the top at 50 the eighth row starts at 585
// and Back at 670, ending at 729. A ninth row would push Back down to 735 and its lower edge to
// 794.
constexpr int kMaxRows = 8;
constexpr int kOpeningMinutes = 5;
constexpr const char* kSelectPrefix = "Select:";
// It shares the prefix of the question flags, so no question may have the id "ExitNoSelect".
constexpr const char* kNoSelectFlag = "Select:ExitNoSelect";
// Each name serves both as a frame name in the UI sheet and as a sequence name, so a tick state
// passed to setTick must be one of these four.
constexpr const char* kTickSequences[] = {"BoxCheck", "BoxComplete", "BoxEmpty", "BoxRed"};

const engine::Color kBorder{200, 200, 200, 255};
const engine::Color kHighlight{65, 95, 65, 255};
const engine::Color kCancelledRow{65, 65, 65, 255};
const engine::Color kRapportText{55, 255, 55, 255};
const engine::Color kWhite{255, 255, 255, 255};

// Row colours in order of precedence: locked, rapport, then the stripe.
const engine::Color kLockedRow{65, 55, 55, 255};
const engine::Color kRapportRow{55, 65, 55, 255};
const engine::Color kOddRow{55, 55, 55, 255};
const engine::Color kEvenRow{70, 70, 70, 255};

// Top of the heading by list length: one question sits lower, long lists start higher.
double topLine(size_t count) {
    // A single question gets its row at 240 and Back at 325.
    if (count == 1) return 160;
    // Four questions start at 100 and put Back at 460; five start at 50 and put it at 475, so the
    // longer list takes up nearly the same space.
    return count >= 5 ? 50 : 100;
}

// The 80 is the 60-high heading plus a gap of 20, and the 65 is a 59-high row plus a gap of 6.
// With top 100, row 3 lies at 310.
double rowY(double top, int row) { return top + 80 + 65 * (row - 1); }
// Milliseconds until a row starts to fade in: row 1 at 1000, row 3 at 2000. Back asks for the row
// after the last one, so it comes in at the end.
int rowDelay(int row) { return 1000 + 500 * (row - 1); }

std::vector<engine::SpriteSequence> tickSequences() {
    std::vector<engine::SpriteSequence> seqs;
    for (const char* name : kTickSequences) {
        engine::SpriteSequence s;
        s.name = name;
        // uiSheetFrame answers 1 for a name it cannot find, so a missing frame shows the sheet's
        // first picture instead of failing.
        s.start = uiSheetFrame(name);
        s.count = 1;
        seqs.push_back(s);
    }
    return seqs;
}

// The order of the tests is the precedence: a completed question shows as complete even if it is
// also selected, and an unset completed counts as not done. A locked question that is not rapport
// gets the plain empty box.
const char* initialTick(const InterviewQuestion& q) {
    if (q.completed.value_or(false)) return "BoxComplete";
    if (q.selected) return "BoxCheck";
    if (q.isRapport && q.isLocked) return "BoxRed";
    return "BoxEmpty";
}

} // namespace

TextBoxCheckList::TextBoxCheckList(GameContext& context) : ctx_(context), screen_(context) {}

TextBoxCheckList::~TextBoxCheckList() {
    // The guard ends first, then the popup goes, because its callbacks point back at this object.
    // Destroying the popup calls neither of them.
    screen_.alive.end();
    popup_.reset();
    clearDisplay();
}

void TextBoxCheckList::initialize(std::function<void()> onClose, const engine::GroupPtr& group,
                                  const engine::GroupPtr& popupGroup, const std::string& heading,
                                  std::vector<InterviewQuestion> questions) {
    // One checklist at a time: a checklist still on screen is taken down without its close hook.
    popup_.reset();
    // This has to come before anything is drawn: it stops what the previous list still had
    // running, including a fade-out whose end would call finishClose on the new list.
    clearDisplay();
    // drawRow can set this lock but does not clear it, so a lock from the previous list must be
    // dropped here.
    requiredFirstLock_ = false;
    // Back takes the input and finishClose does not release it, so this call is what makes a
    // reopened checklist answer to touches.
    screen_.input.release();
    pendingRow_ = 0;
    onClose_ = std::move(onClose);
    group_ = group;
    if (!group_) {
        ctx_.engine.console().print("textBoxCheckList: no group given for \"" + heading + "\", drawing on the stage");
        group_ = std::make_shared<engine::Group>();
        auto* scene = ctx_.engine.scenes().currentScene();
        (scene ? scene->view() : ctx_.engine.stage().root()).insert(group_);
    }
    popupGroup_ = popupGroup;
    heading_ = heading;
    // The checklist works on its own copy. Ticks and unlocks made here do not reach the caller's
    // list; the choice leaves through the save flags.
    questions_ = std::move(questions);
    open_ = true;

    auto& gfx = ctx_.engine.graphics();
    backdrop_ = gfx.newRect(0, 0, 1280, 768);
    backdrop_->fill = {0, 0, 0, 255};
    backdrop_->alpha = 0;
    // Modal: touches between the rows must not reach the screen below.
    backdrop_->setTouchListener([](const engine::TouchEvent&) { return true; });
    // Inserted before heading and rows, so that it lies beneath them.
    group_->insert(backdrop_);
    screen_.fade(backdrop_, 0.85, 1000);

    const double top = topLine(questions_.size());
    drawHeading(top);
    // Questions past the eighth get no row but stay in questions_, where uncheckOtherBoxes and
    // writeSelectFlags still cover them.
    const int shown = std::min<int>(kMaxRows, static_cast<int>(questions_.size()));
    for (int row = 1; row <= shown; ++row) drawRow(row, top);
    drawBack(top + 80 + 65 * shown + 20, rowDelay(shown + 1));

    // The time moves before the event goes out, so a listener finds the five minutes already
    // added.
    ctx_.myGlobalVariables.adjustTime(kOpeningMinutes);
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnCase);
}

// Every box of the checklist: round corners of radius 5 and the light grey border, 2 wide.
engine::RoundedRectPtr TextBoxCheckList::borderedBox(double x, double y, double width, double height,
                                                     engine::Color fill) {
    auto box = ctx_.engine.graphics().newRoundedRect(x, y, width, height, 5);
    box->fill = fill;
    box->stroke = kBorder;
    box->strokeWidth = 2;
    return box;
}

void TextBoxCheckList::drawHeading(double top) {
    auto& gfx = ctx_.engine.graphics();
    headingBox_ = borderedBox(200, top, 880, 60, {40, 40, 40, 255});
    const engine::TextOptions o{.text = heading_, .x = 220, .y = top, .wrapWidth = 600, .fontSize = 22,
                                .color = kWhite};
    headingText_ = gfx.newText(o);
    for (const engine::DisplayObjectPtr& item : {engine::DisplayObjectPtr(headingBox_), engine::DisplayObjectPtr(headingText_)}) {
        item->alpha = 0;
        group_->insert(item);
        screen_.fade(item, 1, 1000, 500);
    }
}

void TextBoxCheckList::drawRow(int row, double top) {
    auto& gfx = ctx_.engine.graphics();
    const InterviewQuestion& q = questions_[row - 1];
    const double y = rowY(top, row);
    Row r;
    r.box = borderedBox(200, y, 880, 59, kOddRow);
    // Replaces the fill given to borderedBox, which is just a starting value.
    setRectColor(*r.box, row % 2 == 1, q.isLocked, q.isRapport);
    const engine::TextOptions o{.text = q.myText, .x = 260, .y = y + 5, .wrapWidth = 530, .fontSize = 20,
                                .color = q.isRapport ? kRapportText : kWhite};
    r.text = gfx.newText(o);
    auto sheet = ctx_.myLoadedDisplayData.UISprite;
    if (!sheet) {
        ctx_.engine.console().print("textBoxCheckList: UI sheet not loaded, tick boxes of \"" + heading_ + "\" are blank");
        // An empty sheet stands in, so the sprite can still be made and the row keeps working
        // without a picture.
        sheet = std::make_shared<engine::ImageSheet>();
    }
    r.tick = gfx.newSprite(sheet, tickSequences(), 230, y + 30);
    const char* tick = initialTick(q);
    r.tick->setSequence(tick);
    r.tick->name = tick;
    // A required first question that arrives ticked but not completed freezes the rows: onRowTouch
    // ignores touches while this is set, so the player cannot untick it or choose another. Back
    // does not test the lock and still works.
    if (!q.completed.value_or(false) && q.selected && q.isFirst.value_or(false)) requiredFirstLock_ = true;

    // The row number is captured by value and looked up at touch time, so the listener holds no
    // reference into rows_, which may move its elements while it grows.
    r.box->setTouchListener([this, row](const engine::TouchEvent& ev) { return onRowTouch(row, ev); });
    const int delay = rowDelay(row);
    // For row 1, with its delay of 1000, the box is fully in at 1200 ms, the tick at 1400 and the
    // text at 1500.
    for (auto [item, time] : {std::pair<engine::DisplayObjectPtr, int>{r.box, 200}, {r.text, 500}, {r.tick, 400}}) {
        item->alpha = 0;
        group_->insert(item);
        screen_.fade(item, 1, time, delay);
    }
    // Rows must be added in order from 1, because the other methods find row n at rows_[n - 1].
    rows_.push_back(r);
}

void TextBoxCheckList::drawBack(double y, int delayMs) {
    auto& gfx = ctx_.engine.graphics();
    backBox_ = borderedBox(200, y, 200, 59, {75, 55, 55, 255});
    const engine::TextOptions o{.text = "Back", .x = 260, .y = y + 15, .fontSize = 24, .color = kWhite};
    backText_ = gfx.newText(o);
    backBox_->setTouchListener([this](const engine::TouchEvent& ev) { return onBackTouch(ev); });
    for (auto [item, time] : {std::pair<engine::DisplayObjectPtr, int>{backBox_, 200}, {backText_, 500}}) {
        item->alpha = 0;
        group_->insert(item);
        screen_.fade(item, 1, time, delayMs);
    }
}

void TextBoxCheckList::setRectColor(engine::Rect& box, bool stripe, bool isLocked, bool isRapport) {
    if (isLocked) box.fill = kLockedRow;
    else if (isRapport) box.fill = kRapportRow;
    else box.fill = stripe ? kOddRow : kEvenRow;
}

// Takes off the touch highlight by working the colour out again from the question as it is now.
// The row must be one that was drawn.
void TextBoxCheckList::repaint(int row) {
    const InterviewQuestion& q = questions_[row - 1];
    setRectColor(*rows_[row - 1].box, row % 2 == 1, q.isLocked, q.isRapport);
}

void TextBoxCheckList::setTick(int row, const char* sequence) {
    auto& tick = rows_[row - 1].tick;
    tick->setSequence(sequence);
    // The name follows the sequence, so the state of a tick can be read from the object itself.
    tick->name = sequence;
}

void TextBoxCheckList::uncheckOtherBoxes(int row) {
    for (int other = 1; other <= static_cast<int>(questions_.size()); ++other) {
        InterviewQuestion& q = questions_[other - 1];
        // Skipping unselected questions also leaves their "BoxComplete" and "BoxRed" ticks as they
        // are.
        if (other == row || !q.selected) continue;
        q.selected = false; // also past the rows shown, so Back never writes two choices
        if (other <= static_cast<int>(rows_.size())) {
            setTick(other, "BoxEmpty");
            repaint(other);
        }
    }
}

bool TextBoxCheckList::onRowTouch(int row, const engine::TouchEvent& ev) {
    // take() stands last because it changes the gate: tested earlier, it would leave the input
    // held when another condition turned the touch away. Returning true consumes the touch in
    // every case.
    if (ev.phase != engine::TouchPhase::Began || requiredFirstLock_ || !open_ || !screen_.input.take()) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep4);
    pendingRow_ = row;
    rows_[row - 1].box->fill = kHighlight;
    InterviewQuestion& q = questions_[row - 1];
    if (q.completed.value_or(false)) {
        repaint(row);
    } else if (!q.selected && !q.isLocked) {
        setTick(row, "BoxCheck");
        q.selected = true;
        // With row 2 ticked and row 4 touched, row 4 is ticked first, then row 2 loses its tick
        // and highlight. Touching row 4 again leaves nothing chosen.
        uncheckOtherBoxes(row);
    } else if (q.selected) {
        setTick(row, "BoxEmpty");
        q.selected = false;
        repaint(row);
    } else {
        // Returns without releasing the input, so rows and Back stay dead while the popup is up.
        // The popup's callbacks release it and clear pendingRow_.
        openPopup(row);
        return true;
    }
    pendingRow_ = 0;
    screen_.input.release();
    return true;
}

void TextBoxCheckList::openPopup(int row) {
    const InterviewQuestion& q = questions_[row - 1];
    const UnlockEntry* entry = findUnlockEntry(q.id);
    if (!entry) {
        ctx_.engine.console().print("textBoxCheckList: no unlock entry for locked question " + q.id);
        pendingRow_ = 0;
        // No popup will open to give the input back, so it is released here; otherwise the
        // checklist would stay frozen.
        screen_.input.release();
        return;
    }
    // The popup is made on first need and then reused for later locked rows.
    if (!popup_) popup_ = std::make_unique<TextPopupGoto>(ctx_);
    popup_->initialize(
        entry->message, "GOTO", entry->image, [this] { onPopupCancelled(); }, [this] { onPopupConfirmed(); },
        popupGroup_, q.id + ":Unlocked");
}

void TextBoxCheckList::onPopupCancelled() {
    // The question stays locked; the grey marks a row whose unlock was turned down.
    if (pendingRow_ > 0) rows_[pendingRow_ - 1].box->fill = kCancelledRow;
    pendingRow_ = 0;
    screen_.input.release();
}

void TextBoxCheckList::onPopupConfirmed() {
    const int row = pendingRow_;
    if (row > 0) {
        InterviewQuestion& q = questions_[row - 1];
        q.selected = true;
        // The popup has already saved the ":Unlocked" flag. This updates the list's own copy, so
        // the row now ticks and unticks like an open one.
        q.isLocked = false;
        setTick(row, "BoxCheck");
        uncheckOtherBoxes(row);
    }
    pendingRow_ = 0;
    screen_.input.release();
}

bool TextBoxCheckList::onBackTouch(const engine::TouchEvent& ev) {
    if (ev.phase != engine::TouchPhase::Began || !open_ || !screen_.input.take()) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep5);
    // Must run before the close, since finishClose empties questions_.
    writeSelectFlags();
    fadeOutAndClose();
    return true;
}

void TextBoxCheckList::writeSelectFlags() {
    bool any = false;
    // Choosing "MooreQuestionLadder" saves "Select:MooreQuestionLadder" and removes the flag of
    // every other question in the list, so an earlier choice does not linger. An empty list counts
    // as no choice.
    for (const InterviewQuestion& q : questions_) {
        const std::string flag = kSelectPrefix + q.id;
        if (q.selected) {
            ctx_.fileSave->saveData(flag);
            any = true;
        } else {
            ctx_.fileSave->removeData(flag);
        }
    }
    // "No choice" describes the last close only: a stale one would end the next interview at once.
    if (any) ctx_.fileSave->removeData(kNoSelectFlag);
    else ctx_.fileSave->saveData(std::string(kNoSelectFlag));
}

// Each fade-out replaces a fade-in still under way.
void TextBoxCheckList::fadeOutAndClose() {
    screen_.tween(headingBox_, {.alpha = 0, .time = 500, .replace = true});
    screen_.tween(headingText_, {.alpha = 0, .time = 500, .replace = true});
    int delay = 0;
    for (const Row& r : rows_) {
        screen_.tween(r.tick, {.alpha = 0, .time = 200, .delay = delay, .replace = true});
        screen_.tween(r.box, {.alpha = 0, .time = 200, .delay = delay, .replace = true});
        screen_.tween(r.text, {.alpha = 0, .time = 300, .delay = delay, .replace = true});
        // Rows leave 50 ms apart: after seven rows Back starts at 350 ms.
        delay += 50;
    }
    screen_.tween(backBox_, {.alpha = 0, .time = 200, .delay = delay, .replace = true});
    screen_.tween(backText_, {.alpha = 0, .time = 300, .delay = delay, .replace = true});
    // The backdrop takes 1000 ms from the last delay, longer than anything else on screen, so its
    // completion is the moment when everything has faded.
    screen_.tween(backdrop_, {.alpha = 0, .time = 1000, .delay = delay, .replace = true,
                              .onComplete = [this] { finishClose(); }});
}

void TextBoxCheckList::finishClose() {
    clearDisplay();
    questions_.clear();
    open_ = false;
    // The hook is moved to a local first: if it calls initialize, onClose_ is overwritten while
    // the hook is still running.
    auto onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (onClose) onClose(); // last: the hook may open the checklist again
}

void TextBoxCheckList::clearDisplay() {
    // Stopping comes first, so no timer or tween acts on objects that are being removed.
    screen_.stop();
    std::vector<engine::DisplayObjectPtr> items{backdrop_, headingBox_, headingText_, backBox_, backText_};
    for (const Row& r : rows_) items.insert(items.end(), {r.box, r.text, r.tick});
    for (auto& item : items)
        if (item) item->removeSelf();
    rows_.clear();
    backdrop_.reset();
    headingBox_.reset();
    headingText_.reset();
    backBox_.reset();
    backText_.reset();
}

} // namespace tamsel
