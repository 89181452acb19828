// The start menu: three layers (background, the four buttons, the overlay with cover, support page and
// erase dialog). Buttons rest off-screen to the left and slide in; every press counts when it begins.
#include "game/flow/startMenu.h"

#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/state/storyNames.h"
#include "game/state/storyFlags.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

constexpr double kRestX = 300;  // centre of the button column
constexpr double kOffX = -200;  // centre of a button resting off-screen
constexpr double kSlotY[4] = {170, 310, 450, 590};
constexpr int kTimeMs = 700;
constexpr double kDialogDim = 0.75; // the menu shows through under the erase dialog
constexpr const char* kSlide = "inOutBack";
constexpr const char* kCreditsVideo = "Ending/CreditsEnd.mp4";
// The settings button, in the lower right corner clear of the column; it fades in with the last button.
constexpr double kSettingsX = 1010, kSettingsY = 626, kSettingsW = 230, kSettingsH = 64;
const engine::Color kButtonFill{23, 52, 92, 255};
const engine::Color kButtonAccent{47, 214, 245, 255};

} // namespace

StartMenu::StartMenu(GameContext& context) : ctx_(context), screen_(context), settings_(context) {}

StartMenu::~StartMenu() {
    // exit() sets the id to 0, so this acts only when the menu is destroyed without having been
    // left.
    if (keyListener_) ctx_.engine.removeKeyListener(keyListener_);
}

engine::ImagePtr StartMenu::frame(const char* name, double x, double y) {
    return toolkit::frameImage(ctx_.engine, sheet_, ctx_.sheets->get("UI.startMenu"), name, x, y);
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

    screen_.cover(*overlayLayer_); // first in the overlay layer: the dim lies under the dialog
    supportPage_ = gfx.newImage("UI/Support.jpg", 0, 0);
    supportPage_->isVisible = false;
    supportPage_->alpha = 0;
    eraseMessage_ = frame("erase_", 640, 300);
    okay_ = frame("Okay", 540, 400);
    cancel_ = frame("Cancel", 790, 400);
    for (const auto& d : {eraseMessage_, okay_, cancel_}) d->alpha = 0;
    overlayLayer_->insert(supportPage_);
    for (const auto& d : {eraseMessage_, okay_, cancel_}) overlayLayer_->insert(d);

    listen(new_, &StartMenu::onNew);
    listen(resume_, &StartMenu::onResume);
    listen(credits_, &StartMenu::onCredits);
    listen(support_, &StartMenu::onSupport);
    listen(okay_, &StartMenu::onOkay);
    listen(cancel_, &StartMenu::onCancel);
    listen(supportPage_, &StartMenu::onSupportPage);
    buildSettingsButton();
    focus_ = std::make_unique<KeyFocus>(ctx_.engine, *overlayLayer_);
}

void StartMenu::buildSettingsButton() {
    auto& gfx = ctx_.engine.graphics();
    settingsButton_ = gfx.newRoundedRect(kSettingsX, kSettingsY, kSettingsW, kSettingsH, 16);
    settingsButton_->fill = kButtonFill;
    settingsButton_->stroke = kButtonAccent;
    settingsButton_->strokeWidth = 3;
    settingsButton_->name = "Settings";
    const engine::TextOptions t{.text = "Settings", .fontSize = 30, .bold = true, .color = {242, 246, 250, 255}};
    settingsLabel_ = gfx.newText(t);
    settingsLabel_->name = "Settings label";
    settingsLabel_->x = kSettingsX + (kSettingsW - settingsLabel_->width) / 2;
    settingsLabel_->y = kSettingsY + (kSettingsH - settingsLabel_->height) / 2;
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{settingsButton_, settingsLabel_}) {
        o->alpha = 0;
        buttons_->insert(o);
    }
    listen(settingsButton_, &StartMenu::onSettings);
}

void StartMenu::create() {
    // A saved record too damaged to read leaves nothing Resume could go on from.
    noSavedGame_ = !ctx_.fileSave->checkVariable(std::string(flags::kGameStarted)) || ctx_.fileSave->recordLost();
    buildItems();
    // The menu takes presses while it fades in: its buttons are pressable as soon as they show.
    screen_.arrive(*overlayLayer_, {.delay = 500, .keepsInput = true});
    screen_.input.release();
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
    const int last = noSavedGame_ ? 1600 : 1900;
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{settingsButton_, settingsLabel_})
        screen_.fade(o, 1, kTimeMs, last);
    keyListener_ = ctx_.engine.addKeyListener([this](const engine::KeyEvent& e) { return onKey(e); });
}

void StartMenu::exit() {
    if (keyListener_) ctx_.engine.removeKeyListener(keyListener_);
    // Zeroed so that the destructor does not remove the listener a second time.
    keyListener_ = 0;
    screen_.end();
    // The touch listeners hold a pointer to this menu, so they are taken off when it is left.
    for (const auto& item : pressable_) item->clearTouchListener();
}

// --- tweens ---

void StartMenu::slideIn(const engine::ImagePtr& button, int delayMs) {
    // Only x is animated; the slot height given in buildItems() stays.
    screen_.ease(button, {.x = kRestX, .time = kTimeMs, .delay = double(delayMs), .transition = kSlide});
}

void StartMenu::slideOut(const engine::ImagePtr& button, int delayMs) {
    screen_.ease(button, {.x = kOffX, .time = kTimeMs, .delay = double(delayMs), .transition = kSlide});
}

void StartMenu::listen(const engine::DisplayObjectPtr& item, void (StartMenu::*onPress)()) {
    // Remembered so that exit() can take the listener off again.
    pressable_.push_back(item);
    item->setTouchListener([this, onPress](const engine::TouchEvent& ev) {
        // The handler runs for the beginning of a touch only, but all phases are reported as
        // handled. Whether a press counts is decided in each handler from the input state.
        if (ev.phase == engine::TouchPhase::Began) (this->*onPress)();
        return true;
    });
}

// --- presses ---

void StartMenu::onNew() {
    if (!screen_.input.take()) return;
    slideOut(resume_, 0);
    slideOut(new_, 200);
    slideOut(credits_, 400);
    slideOut(support_, 600);
    if (noSavedGame_) {
        screen_.depart(*overlayLayer_, {.time = kTimeMs, .delay = 1600, .then = [this] {
                                             ctx_.easeLibrary->cancelAll();
                                             startNewGame();
                                         }});
        return;
    }
    screen_.input.set(kDialog);
    screen_.depart(*overlayLayer_, {.alpha = kDialogDim, .time = kTimeMs, .delay = 600, .inPlace = true});
    screen_.ease(eraseMessage_, {.alpha = 1, .time = kTimeMs, .delay = 1000});
    screen_.ease(cancel_, {.alpha = 1, .time = kTimeMs, .delay = 1300});
    screen_.ease(okay_, {.alpha = 1, .time = kTimeMs, .delay = 1600});
}

void StartMenu::onOkay() {
    // Once either answer is given the state is kDialogClosing, so a second press cannot start a
    // second closing.
    if (screen_.input.value() != kDialog) return;
    closeDialog([this] {
        ctx_.easeLibrary->cancelAll();
        startNewGame();
    });
}

void StartMenu::onCancel() {
    if (screen_.input.value() != kDialog) return;
    closeDialog([this] { bringMenuBack(); });
}

// Cancel's fade is the last to end; a fade-in still under way gives way to the fade-out.
void StartMenu::closeDialog(std::function<void()> then) {
    screen_.input.set(kDialogClosing);
    for (const auto& d : {eraseMessage_, okay_, cancel_}) screen_.cancelTweensOf(d.get());
    screen_.ease(eraseMessage_, {.alpha = 0, .time = 500});
    screen_.ease(okay_, {.alpha = 0, .time = 700, .delay = 300});
    // The fades end at 500, 1000 and 1100 ms, and the follow-up hangs on the last. If the times
    // change, it must stay with whichever ends last. The function is captured by value because the
    // parameter is gone long before the fade completes.
    screen_.ease(cancel_, {.alpha = 0, .time = 500, .delay = 600, .onComplete = [then](auto&) { then(); }});
}

void StartMenu::onResume() {
    if (!screen_.input.take()) return;
    slideOut(new_, 0);
    slideOut(credits_, 200);
    slideOut(support_, 400);
    slideOut(resume_, 1000);
    screen_.after(600 + kTimeMs, [this] { resumeGame(); }); // the last slide is under way
}

void StartMenu::onCredits() {
    if (!screen_.input.take(kCredits)) return;
    slideOut(resume_, 0);
    slideOut(new_, 200);
    slideOut(support_, 400);
    screen_.depart(*overlayLayer_, {.time = kTimeMs, .delay = 500, .inPlace = true, .then = [this] { playCredits(); }});
}

void StartMenu::playCredits() {
    ctx_.engine.video().play(kCreditsVideo, screen_.alive([this](const engine::VideoEvent& ev) {
        if (ev.phase == engine::VideoEvent::Phase::Error) {
            ctx_.engine.alerts().show("Error!", ev.message, {"OK"});
            return;
        }
        bringMenuBack();
    }));
}

void StartMenu::onSupport() {
    if (!screen_.input.take(kSupport)) return;
    slideOut(resume_, 0);
    slideOut(new_, 200);
    slideOut(credits_, 400);
    // The page is hidden by both isVisible and alpha, so it has to be made visible before the fade
    // can show anything.
    supportPage_->isVisible = true;
    screen_.ease(supportPage_, {.alpha = 1, .time = kTimeMs, .delay = 400});
}

void StartMenu::onSupportPage() {
    if (screen_.input.value() != kSupport) return;
    // The state changes first, so another touch on the fading page is ignored. The fade-in is then
    // cancelled, or two tweens would work on the same alpha.
    screen_.input.set(kSupportClosing);
    screen_.cancelTweensOf(supportPage_.get());
    screen_.ease(supportPage_,
                 {.alpha = 0, .time = kTimeMs, .delay = 400, .onComplete = [this](auto&) { bringMenuBack(); }});
}

// The settings lie over the menu; the menu stays where it is and is active again when they close.
void StartMenu::onSettings() {
    // The alpha test has to come first: were the input taken before it, a press on the unseen
    // button would leave the menu locked.
    if (settingsButton_->alpha <= 0 || !screen_.input.take(kSettings)) return;
    focus_->clear();
    settings_.open(overlayLayer_, [this] { screen_.input.release(); });
}

// Arrows move over the buttons on screen, Enter or Space presses the focused one; on the support page
// either key turns it back, as a touch would, and Back cancels the erase dialog.
bool StartMenu::onKey(const engine::KeyEvent& e) {
    // False hands the key back as unused, true marks it as handled. Key releases are not used
    // here.
    if (!e.down) return false;
    if (screen_.input.value() == kSupport) {
        if (e.key == engine::Key::Activate || e.key == engine::Key::Back) onSupportPage();
        return true;
    }
    if (screen_.input.value() == kDialog && e.key == engine::Key::Back) {
        onCancel();
        return true;
    }
    // Gathered afresh for each key, because what can be pressed changes with the overlays.
    auto controls = KeyFocus::touchableIn(view());
    switch (e.key) {
    case engine::Key::Up:
    case engine::Key::Left: focus_->move(controls, -1); break;
    case engine::Key::Down:
    case engine::Key::Right: focus_->move(controls, 1); break;
    case engine::Key::Activate:
        if (auto focused = focus_->current(controls)) {
            // Down and up together make one complete press; the buttons react to the beginning.
            KeyFocus::press(*focused, true);
            KeyFocus::press(*focused, false);
        } else {
            // With nothing focused yet, the key only sets the focus, and it takes another press to
            // act.
            focus_->move(controls, 1);
        }
        break;
    // Back ends up here unless the dialog or the support page has dealt with it above.
    default: return false;
    }
    return true;
}

void StartMenu::bringMenuBack() {
    slideIn(resume_, 0);
    slideIn(new_, 200);
    slideIn(credits_, 400);
    slideIn(support_, 400);
    screen_.arrive(*overlayLayer_, {.time = kTimeMs, .delay = 500, .keepsInput = true, .inPlace = true});
    screen_.input.release();
    supportPage_->isVisible = false;
}

// --- leaving ---

void StartMenu::startNewGame() {
    // The erase precedes the new values, and these must be complete before the router is opened,
    // since route() checkpoints the record before it applies a rule.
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
    // Nothing else in the record is touched: the router goes by the fields already there, which
    // startUp() restored from the save at launch or later play has set.
    ctx_.passedData.resumeGame = true;
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

} // namespace tamsel
