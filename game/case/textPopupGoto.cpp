/*
 * Shows a modal popup that offers to unlock a question, and plays a timed research animation if
 * the player confirms. initialize replaces an earlier popup, builds the new one and slides it in
 * with input blocked until it has arrived. Cancel fades out straight away; Confirm saves the
 * unlock flag, then runs steps that move spinners, flare and game clock. Both paths end in close,
 * which removes everything before it calls the matching callback. The input state and open_ tie
 * this together, since a scheduled step runs only while the popup is open and researching. Two
 * lookups, for sheet frames and unlock entries, serve the checklist as well.
 */
#include "game/case/textPopupGoto.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"
#include "game/toolkit/sheetVocabulary.h"
#include "game/save/fileSave.h"
#include "game/state/gameTime.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

// The ids must match the question ids letter for letter. The array size is part of the type and
// has to change along with the entries.
constexpr std::array<UnlockEntry, 2> kUnlockEntries{{
    {"MooreRapportBike",
     "Since you own a motorcycle, it should be easy to build rapport with Moore.  It will take 1-hour to "
     "research this item.",
     "GotoImages/MooreMotorcycle.png"},
    {"HollyRapportTeacher",
     "You can do some research on current events in teaching.  With the right details, Holly might open up "
     "to me.",
     "GotoImages/HollyHouse.png"},
}};

constexpr const char* kWhooshSound = "SFX/whooshswirlmael.ogg";
constexpr const char* kFlareImage = "GotoImages/unLockFlare.png";
constexpr const char* kSpinFrame = "circleSpin";
const engine::Color kBorder{200, 200, 200, 255};

// Both spinners end at the same scale: the large one doubles from 0.6, the small one grows
// twelvefold from 0.1.
Tween spinTo(int time) { return {.xScale = 1.2, .yScale = 1.2, .rotation = 4000, .time = time}; }

} // namespace

int uiSheetFrame(const std::string& name) {
    if (const auto* sheet = toolkit::findSheet("UI.UISprites"))
        for (const auto& frame : sheet->frames)
            if (frame.name == name) return frame.number;
    // An unknown sheet or name gives frame 1, so callers get a number they can use without a
    // check.
    return 1;
}

// The result points into the constant table, so it stays good and must not be freed. Callers have
// to handle null for an id without an entry.
const UnlockEntry* findUnlockEntry(const std::string& questionId) {
    for (const auto& entry : kUnlockEntries)
        if (questionId == entry.id) return &entry;
    return nullptr;
}

TextPopupGoto::TextPopupGoto(GameContext& context) : ctx_(context), screen_(context) {}

TextPopupGoto::~TextPopupGoto() {
    // As in the checklist, the guard ends before the items go. Neither callback runs, so the owner
    // can destroy an open popup without being called back.
    screen_.alive.end();
    clearItems();
}

void TextPopupGoto::initialize(const std::string& message, const std::string& /*kind*/,
                               const std::string& imageFile, std::function<void()> onCancel,
                               std::function<void()> onConfirm, const engine::GroupPtr& group,
                               const std::string& unlockFlag) {
    clearItems(); // one popup at a time: a second initialize replaces the first without its callbacks
    onCancel_ = std::move(onCancel);
    onConfirm_ = std::move(onConfirm);
    unlockFlag_ = unlockFlag;
    // Set after clearItems, which still needs the old value to decide whether the old group is to
    // be removed.
    ownGroup_ = !group;
    group_ = group ? group : std::make_shared<engine::Group>();
    if (ownGroup_) {
        auto* scene = ctx_.engine.scenes().currentScene();
        (scene ? scene->view() : ctx_.engine.stage().root()).insert(group_);
    }
    open_ = true;
    // Touches on the buttons are refused while the popup slides in; the end of the slide releases
    // the input.
    screen_.input.set(InputState::kBusy);

    group_->x = 128;
    // The popup starts 300 above its place and slides down to 0 while it fades in.
    group_->y = -300;
    group_->alpha = 0;
    build(message, imageFile);
    screen_.tween(group_, {.y = 0, .alpha = 1, .time = 500, .onComplete = [this] {
                               // Releases just the block set above. If the state has changed in
                               // the meantime, it is left alone.
                               if (open_ && screen_.input.value() == InputState::kBusy) screen_.input.release();
                           }});
    // Needs the group to have its parent already, because the items are placed beside the group
    // and not inside it.
    buildAnimationItems();
}

void TextPopupGoto::build(const std::string& message, const std::string& imageFile) {
    auto& gfx = ctx_.engine.graphics();
    // The height is the 768 of the screen plus the 300 of the slide: with the group at -300, the
    // lower edge already lies at 768.
    auto backdrop = gfx.newRect(0, 0, 1280, 1068);
    backdrop->fill = {0, 0, 0, 255};
    // The popup is modal: touches beside its buttons must not reach the checklist below.
    backdrop->setTouchListener([](const engine::TouchEvent&) { return true; });
    group_->insert(backdrop);
    auto image = gfx.newImage(imageFile, 200, 100);
    image->name = imageFile;
    group_->insert(image);
    auto text = makeText(message, 260, 300, 24, 530);
    auto cancel = makeButton(200, 420, {75, 55, 55, 255});
    auto cancelLabel = makeText("Cancel", 260, 435, 24, 0);
    auto confirm = makeButton(625, 420, {55, 95, 55, 255});
    auto confirmLabel = makeText("Confirm", 685, 435, 24, 0);
    cancel->setTouchListener([this](const engine::TouchEvent& ev) { return onCancelTouch(ev); });
    confirm->setTouchListener([this](const engine::TouchEvent& ev) { return onConfirmTouch(ev); });
    for (const engine::DisplayObjectPtr& o : {engine::DisplayObjectPtr(text), engine::DisplayObjectPtr(cancel),
                                              engine::DisplayObjectPtr(cancelLabel), engine::DisplayObjectPtr(confirm),
                                              engine::DisplayObjectPtr(confirmLabel)})
        group_->insert(o);
    // This list is what clearItems takes down, so an object added to the popup must be added here
    // too.
    items_ = {backdrop, image, text, cancel, cancelLabel, confirm, confirmLabel};
}

// The spinners and the flare lie on the screen itself, just above the popup, in stage coordinates.
void TextPopupGoto::buildAnimationItems() {
    auto& gfx = ctx_.engine.graphics();
    const auto& sheet = ctx_.myLoadedDisplayData.UISprite;
    const auto& ui = ctx_.sheets->get("UI.UISprites");
    spinLarge_ = toolkit::frameImage(ctx_.engine, sheet, ui, kSpinFrame, 640, 500);
    spinSmall_ = toolkit::frameImage(ctx_.engine, sheet, ui, kSpinFrame, 640, 500);
    spinLarge_->xScale = spinLarge_->yScale = 0.6;
    spinSmall_->xScale = spinSmall_->yScale = 0.1;
    flare_ = gfx.newImage(kFlareImage, 384, 192);
    flare_->anchorX = flare_->anchorY = 0.5; // twice its size about its centre
    // With the anchor at the centre, x and y mean the middle of the picture. Adding half its size
    // keeps the unscaled picture where it was: one 100 wide moves from 384 to 434.
    flare_->x += flare_->width / 2;
    flare_->y += flare_->height / 2;
    flare_->xScale = flare_->yScale = 2;
    flare_->name = kFlareImage;
    spinLarge_->name = spinSmall_->name = kSpinFrame;

    engine::Group* screen = group_->parent();
    // Held so that closing late can still take the items off a screen that is being torn down.
    host_ = screen ? std::static_pointer_cast<engine::Group>(screen->shared_from_this()) : nullptr;
    // Finds the place just above the popup. With the group at index 3, the large spinner goes to
    // 4, the small one to 5 and the flare to 6.
    size_t at = 0;
    if (screen) {
        const auto& siblings = screen->children();
        while (at < siblings.size() && siblings[at] != group_) ++at;
        ++at;
    }
    for (const engine::ImagePtr& o : {spinLarge_, spinSmall_, flare_}) {
        o->alpha = 0;
        // The min keeps the index within the child list, so if the group was not found the items
        // go on top.
        if (screen) screen->insertAt(std::min(at++, screen->numChildren()), o);
        else group_->insert(o);
        // These lie outside group_, so fading the group does not fade them. They start invisible,
        // and the confirm steps fade them in and out on their own.
        items_.push_back(o);
    }
}

bool TextPopupGoto::onCancelTouch(const engine::TouchEvent& ev) {
    if (ev.phase != engine::TouchPhase::Began || !screen_.input.take()) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep4);
    // The input taken above stays held through the fade, so a second touch cannot start another
    // close.
    screen_.fade(group_, 0, 300, 0, [this] { close(Outcome::Cancelled); });
    return true;
}

bool TextPopupGoto::onConfirmTouch(const engine::TouchEvent& ev) {
    // The separate state marks the research as under way; the scheduled steps test for it before
    // they run.
    if (ev.phase != engine::TouchPhase::Began || !screen_.input.take(kResearching)) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep5);
    // Saved at the touch and not at the end, so the unlock is recorded even if the popup goes away
    // during the animation.
    ctx_.fileSave->saveData(unlockFlag_);
    runConfirmStep(0);
    return true;
}

namespace {
// The step is a plain function pointer, so its lambda can capture nothing and gets the popup as an
// argument.
struct ConfirmStep {
    int atMs;
    void (*run)(TextPopupGoto&);
};
} // namespace

// The research animation, every step timed from the Confirm touch itself (not from the step before), so
// a late wake-up of the loop cannot push the later steps back. A closed or destroyed popup runs none.
void TextPopupGoto::runConfirmStep(int step) {
    static const ConfirmStep kSteps[] = {
        {0, [](TextPopupGoto& p) {
             p.screen_.fade(p.spinLarge_, 1, 500);
             // The spin runs alongside the fade because the two change different properties. It
             // ends at 5000 ms, just as the fade-out begun at 4500 does; the small spinner
             // likewise ends at 6000.
             p.screen_.tween(p.spinLarge_, spinTo(5000));
         }},
        {500, [](TextPopupGoto& p) { p.clockStep(); }},
        {1000, [](TextPopupGoto& p) {
             p.playWhoosh();
             p.screen_.fade(p.spinSmall_, 1, 500);
             p.screen_.tween(p.spinSmall_, spinTo(5000));
             p.screen_.fade(p.flare_, 0.1, 400);
         }},
        {2300, [](TextPopupGoto& p) { p.screen_.fade(p.flare_, 0.4, 200); }},
        {2500, [](TextPopupGoto& p) { p.clockStep(); }},
        {2600, [](TextPopupGoto& p) { p.screen_.fade(p.flare_, 0.3, 200); }},
        {4500, [](TextPopupGoto& p) {
             p.clockStep();
             p.screen_.fade(p.spinLarge_, 0, 500);
         }},
        {5500, [](TextPopupGoto& p) {
             p.screen_.fade(p.spinSmall_, 0, 500);
             p.screen_.fade(p.flare_, 1, 400);
         }},
        {6000, [](TextPopupGoto& p) {
             p.clockStep();
             p.screen_.fade(p.flare_, 0, 300);
             // The group fades in 300 ms, so the popup closes and the confirm callback runs about
             // 6300 ms after the touch.
             p.screen_.fade(p.group_, 0, 300, 0, [&p] { p.close(Outcome::Confirmed); });
         }},
    };
    constexpr int count = static_cast<int>(sizeof(kSteps) / sizeof(kSteps[0]));
    // The count comes from the table itself, so a new step needs no other change; a number outside
    // the table does nothing.
    if (step < 0 || step >= count) return;
    // Later steps arrive here from their timers and run alone. Without this return each of them
    // would schedule the whole series again.
    if (step > 0) {
        kSteps[step].run(*this);
        return;
    }
    // Called once at the touch: run the first step now and schedule the rest from this moment.
    for (int i = 1; i < count; ++i)
        screen_.after(kSteps[i].atMs, [this, i] {
            // Checked when the timer fires, since the popup may have closed or been opened anew
            // since the touch.
            if (open_ && screen_.input.value() == kResearching) runConfirmStep(i);
        });
    kSteps[0].run(*this);
}

// Called by four of the steps, at 500, 2500, 4500 and 6000 ms, so a confirmed research costs four
// times kStepMinutes. The clock moves before the event, so listeners find the new time.
void TextPopupGoto::clockStep() {
    advanceClock(ctx_.passedData, kStepMinutes); // the game clock's own rule
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnCase);
}

void TextPopupGoto::playWhoosh() {
    auto& audio = ctx_.engine.audio();
    whoosh_ = audio.loadSound(kWhooshSound);
    engine::PlayOptions options;
    // The sound is released here when it has played out, or in clearItems if the popup goes first.
    // The alive wrapper guards the callback against a popup that is already gone.
    options.onComplete = screen_.alive([this](const engine::AudioCompletion&) {
        if (whoosh_) ctx_.engine.audio().release(whoosh_);
    });
    audio.play(whoosh_, options);
}

void TextPopupGoto::close(Outcome outcome) {
    // Items and input are cleared before the callback, so the owner may open this popup again from
    // inside it.
    clearItems();
    screen_.input.release();
    // A copy is called, because an initialize from inside the callback would replace the stored
    // function while it runs.
    auto callback = outcome == Outcome::Cancelled ? onCancel_ : onConfirm_;
    if (callback) callback();
}

void TextPopupGoto::clearItems() {
    // Comes first, so that pending steps, fades and the slide do not touch removed items.
    screen_.stop();
    for (auto& o : items_) o->removeSelf();
    items_.clear();
    spinLarge_.reset();
    spinSmall_.reset();
    flare_.reset();
    if (whoosh_) ctx_.engine.audio().release(whoosh_);
    // A group made here is removed; one handed in belongs to the caller and stays where it is.
    if (ownGroup_ && group_) group_->removeSelf();
    host_.reset();
    open_ = false;
}

engine::RoundedRectPtr TextPopupGoto::makeButton(double x, double y, engine::Color fill) {
    auto box = ctx_.engine.graphics().newRoundedRect(x, y, 200, 59, 5);
    box->fill = fill;
    box->stroke = kBorder;
    box->strokeWidth = 2;
    return box;
}

// The message passes a wrap width of 530; the button labels pass 0, as they are single words.
engine::TextPtr TextPopupGoto::makeText(const std::string& text, double x, double y, int size, double wrap) {
    const engine::TextOptions o{.text = text, .x = x, .y = y, .wrapWidth = wrap, .fontSize = size};
    return ctx_.engine.graphics().newText(o);
}

} // namespace tamsel
