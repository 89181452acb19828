// The start menu: three layers (background, the four buttons, the overlay with cover, support page and
// erase dialog). Buttons rest off-screen to the left and slide in; every press counts when it begins.
#include "game/flow/startMenu.h"

#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

constexpr double kRestX = 300;  // centre of the button column
constexpr double kOffX = -200;  // centre of a button resting off-screen
constexpr double kSlotY[4] = {170, 310, 450, 590};
constexpr int kTimeMs = 700;
constexpr const char* kSlide = "inOutBack";
constexpr const char* kCreditsVideo = "Ending/CreditsEnd.mp4";

} // namespace

engine::ImagePtr StartMenu::frame(const char* name, double x, double y) {
    const auto& descriptor = ctx_.sheets->get("UI.startMenu");
    auto index = descriptor.getFrameIndex(name);
    if (!index) ctx_.engine.console().print(std::string("startMenu: UI.startMenu has no frame ") + name);
    auto image = ctx_.engine.graphics().newSheetImage(sheet_, index.value_or(1), x, y);
    image->name = name;
    return image;
}

void StartMenu::buildItems() {
    auto& gfx = ctx_.engine.graphics();
    const auto& descriptor = ctx_.sheets->get("UI.startMenu");
    sheet_ = gfx.newImageSheet(descriptor.imageFile(), descriptor.getSheet());

    background_ = std::make_shared<engine::Group>();
    buttons_ = std::make_shared<engine::Group>();
    overlayLayer_ = std::make_shared<engine::Group>();
    view().insert(background_);
    view().insert(buttons_);
    view().insert(overlayLayer_);

    background_->insert(gfx.newImage("UI/KindleStartUpBG.jpg", 0, 0));

    // With a game Resume heads the column; without one New takes the top and Resume's slot stays empty.
    const double resumeY = noSavedGame_ ? kSlotY[1] : kSlotY[0];
    const double newY = noSavedGame_ ? kSlotY[0] : kSlotY[1];
    resume_ = frame("Resume", kOffX, resumeY);
    new_ = frame("New", kOffX, newY);
    credits_ = frame("Credits", kOffX, kSlotY[2]);
    support_ = frame("Support", kOffX, kSlotY[3]);
    for (const auto& b : {resume_, new_, credits_, support_}) buttons_->insert(b);

    cover_ = gfx.newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
    cover_->fill = {0, 0, 0, 255};
    cover_->name = "cover";
    supportPage_ = gfx.newImage("UI/Support.jpg", 0, 0);
    supportPage_->isVisible = false;
    supportPage_->alpha = 0;
    eraseMessage_ = frame("erase_", 640, 300);
    okay_ = frame("Okay", 540, 400);
    cancel_ = frame("Cancel", 790, 400);
    for (const auto& d : {eraseMessage_, okay_, cancel_}) d->alpha = 0;
    overlayLayer_->insert(cover_);
    overlayLayer_->insert(supportPage_);
    for (const auto& d : {eraseMessage_, okay_, cancel_}) overlayLayer_->insert(d);

    listen(new_, &StartMenu::onNew);
    listen(resume_, &StartMenu::onResume);
    listen(credits_, &StartMenu::onCredits);
    listen(support_, &StartMenu::onSupport);
    listen(okay_, &StartMenu::onOkay);
    listen(cancel_, &StartMenu::onCancel);
    listen(supportPage_, &StartMenu::onSupportPage);
}

void StartMenu::create() {
    noSavedGame_ = !ctx_.fileSave->checkVariable(std::string("gameStarted"));
    buildItems();
    fade(cover_, 0, 500, 500);
    if (noSavedGame_) {
        resume_->alpha = 0;
        slideIn(new_, 1000);
        slideIn(credits_, 1300);
        slideIn(support_, 1600);
    } else {
        slideIn(resume_, 1000);
        slideIn(new_, 1300);
        slideIn(credits_, 1600);
        slideIn(support_, 1900);
    }
}

void StartMenu::exit() {
    *alive_ = false;
    for (const auto& t : tweens_) ctx_.easeLibrary->cancel(t);
    tweens_.clear();
    for (const auto& item : pressable_) item->clearTouchListener();
}

// --- tweens ---

void StartMenu::slideIn(const engine::ImagePtr& button, int delayMs) {
    tweens_.push_back(ctx_.easeLibrary->to(button, {.x = kRestX, .time = kTimeMs, .delay = double(delayMs), .transition = kSlide}));
}

void StartMenu::slideOut(const engine::ImagePtr& button, int delayMs) {
    tweens_.push_back(ctx_.easeLibrary->to(button, {.x = kOffX, .time = kTimeMs, .delay = double(delayMs), .transition = kSlide}));
}

void StartMenu::fade(const engine::DisplayObjectPtr& object, double alpha, int delayMs, int timeMs,
                     std::function<void()> onDone) {
    toolkit::TweenParams p{.alpha = alpha, .time = double(timeMs), .delay = double(delayMs)};
    if (onDone) p.onComplete = [done = std::move(onDone)](const engine::DisplayObjectPtr&) { done(); };
    tweens_.push_back(ctx_.easeLibrary->to(object, p));
}

void StartMenu::cancelTweensOf(const engine::DisplayObject* object) {
    for (const auto& t : tweens_)
        if (t->obj.get() == object) ctx_.easeLibrary->cancel(t);
}

void StartMenu::listen(const engine::DisplayObjectPtr& item, void (StartMenu::*onPress)()) {
    pressable_.push_back(item);
    item->setTouchListener([this, onPress](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Began) (this->*onPress)();
        return true;
    });
}

// --- presses ---

void StartMenu::onNew() {
    if (!menuActive_) return;
    menuActive_ = false;
    slideOut(resume_, 0);
    slideOut(new_, 200);
    slideOut(credits_, 400);
    slideOut(support_, 600);
    if (noSavedGame_) {
        fade(cover_, 1, 1600, kTimeMs, [this] {
            ctx_.easeLibrary->cancelAll();
            startNewGame();
        });
        return;
    }
    overlay_ = Overlay::Dialog;
    fade(cover_, 0.75, 600);
    fade(eraseMessage_, 1, 1000);
    fade(cancel_, 1, 1300);
    fade(okay_, 1, 1600);
}

void StartMenu::onOkay() {
    if (overlay_ != Overlay::Dialog) return;
    closeDialog([this] {
        ctx_.easeLibrary->cancelAll();
        startNewGame();
    });
}

void StartMenu::onCancel() {
    if (overlay_ != Overlay::Dialog) return;
    closeDialog([this] { bringMenuBack(); });
}

// Cancel's fade is the last to end; a fade-in still under way gives way to the fade-out.
void StartMenu::closeDialog(std::function<void()> then) {
    overlay_ = Overlay::DialogClosing;
    for (const auto& d : {eraseMessage_, okay_, cancel_}) cancelTweensOf(d.get());
    fade(eraseMessage_, 0, 0, 500);
    fade(okay_, 0, 300, 700);
    fade(cancel_, 0, 600, 500, std::move(then));
}

void StartMenu::onResume() {
    if (!menuActive_) return;
    menuActive_ = false;
    slideOut(new_, 0);
    slideOut(credits_, 200);
    slideOut(support_, 400);
    slideOut(resume_, 1000);
    fade(cover_, 0, 600, kTimeMs, [this] { resumeGame(); });
}

void StartMenu::onCredits() {
    if (!menuActive_) return;
    menuActive_ = false;
    overlay_ = Overlay::Credits;
    slideOut(resume_, 0);
    slideOut(new_, 200);
    slideOut(support_, 400);
    fade(cover_, 1, 500, kTimeMs, [this] { playCredits(); });
}

void StartMenu::playCredits() {
    auto alive = alive_;
    ctx_.engine.video().play(kCreditsVideo, [this, alive](const engine::VideoEvent& ev) {
        if (!*alive) return;
        if (ev.phase == engine::VideoEvent::Phase::Error) {
            ctx_.engine.alerts().show("Error!", ev.message, {"OK"});
            return;
        }
        bringMenuBack();
    });
}

void StartMenu::onSupport() {
    if (!menuActive_) return;
    menuActive_ = false;
    overlay_ = Overlay::Support;
    slideOut(resume_, 0);
    slideOut(new_, 200);
    slideOut(credits_, 400);
    supportPage_->isVisible = true;
    fade(supportPage_, 1, 400);
}

void StartMenu::onSupportPage() {
    if (overlay_ != Overlay::Support) return;
    overlay_ = Overlay::SupportClosing;
    cancelTweensOf(supportPage_.get());
    fade(supportPage_, 0, 400, kTimeMs, [this] { bringMenuBack(); });
}

void StartMenu::bringMenuBack() {
    overlay_ = Overlay::None;
    slideIn(resume_, 0);
    slideIn(new_, 200);
    slideIn(credits_, 400);
    slideIn(support_, 400);
    fade(cover_, 0, 500);
    menuActive_ = true;
    supportPage_->isVisible = false;
}

// --- leaving ---

void StartMenu::startNewGame() {
    ctx_.fileSave->eraseData();
    PassedData& d = ctx_.passedData;
    d.resumeGame = false;
    d.nextScene = "";
    d.nextSceneType = names::next::kConversation;
    d.currentScene = names::kNewGame;
    d.nextSceneId = 1;
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

void StartMenu::resumeGame() {
    ctx_.passedData.resumeGame = true;
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

} // namespace tamsel
