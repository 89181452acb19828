// The conversation scene's additions for the player's comfort and for keys: the comfort options (tap to
// finish and go on, no fade over the same picture, tap to choose, captions), the hold cue and the first
// answers' hint, the settings from the pause, and the keyboard's focus. With every option off nothing here
// changes a time of the scene.
#include "game/conversation/conversationScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/display/Graphics.h"
#include "game/conversation/conversationLayout.h"
#include "game/conversation/storyControl.h"
#include "game/state/GameContext.h"

namespace tamsel {

using namespace conversation;

namespace {

// The hint sits above the question; the caption (in the top left corner, where a picture's own label
// would be) and the paused screen's settings button sit at the top, clear of the lines.
constexpr double kHintX = 110, kHintY = 376;
constexpr double kCaptionX = 56, kCaptionY = 10, kCaptionWrap = 700;
constexpr double kSettingsX = 1060, kSettingsY = 62, kSettingsW = 180, kSettingsH = 44;
const engine::Color kPanel{5, 11, 22, 255};
const engine::Color kAccent{47, 214, 245, 255};

} // namespace

void ConversationScene::createComfortItems() {
    auto& gfx = ctx_.engine.graphics();
    for (int i = 0; i < 4; ++i) {
        holdCues_[i] = gfx.newRect(kHighlightX, kHighlightTops[i], 1, kCueHeight);
        holdCues_[i]->fill = kAnswerYellow;
        holdCues_[i]->name = "holdCue" + std::to_string(i + 1);
        holdCues_[i]->isVisible = false;
    }
    auto panel = [&](const std::string& name) {
        auto box = gfx.newRoundedRect(0, 0, 1, 1, 8);
        box->fill = kPanel;
        box->stroke = kAccent;
        box->strokeWidth = 2;
        box->alpha = 0;
        box->isVisible = false;
        box->name = name;
        return box;
    };
    auto words = [&](int size, double wrap) {
        engine::TextOptions o{.wrapWidth = wrap, .fontSize = size, .color = kWhite};
        auto t = gfx.newText(o);
        t->alpha = 0;
        t->isVisible = false;
        return t;
    };
    hintBox_ = panel("hint box");
    hintText_ = words(22, 0);
    captionBox_ = panel("caption box");
    captionText_ = words(20, kCaptionWrap);

    settingsButton_ = gfx.newRoundedRect(kSettingsX, kSettingsY, kSettingsW, kSettingsH, 10);
    auto& button = static_cast<engine::RoundedRect&>(*settingsButton_);
    button.fill = {23, 52, 92, 255};
    button.stroke = kAccent;
    button.strokeWidth = 2;
    button.name = "Settings";
    button.isVisible = false;
    const engine::TextOptions o{.text = "Settings", .fontSize = 22, .bold = true, .color = kWhite};
    settingsLabel_ = gfx.newText(o);
    settingsLabel_->name = "Settings label";
    settingsLabel_->x = kSettingsX + (kSettingsW - settingsLabel_->width) / 2;
    settingsLabel_->y = kSettingsY + (kSettingsH - settingsLabel_->height) / 2;
    settingsLabel_->isVisible = false;
    settingsLayer_ = std::make_shared<engine::Group>();
}

// Only with the comfort option, and only when the same picture stands fully uncovered.
bool ConversationScene::samePictureStays() const {
    if (!ctx_.settings.keepSamePicture || !next_ || !shown_ || shown_ == curtain_) return false;
    const bool same = next_ == shown_ || (!next_->name.empty() && next_->name == shown_->name);
    return same && shown_->isVisible && (!curtain_->isVisible || curtain_->alpha <= 0) &&
           ctx_.engine.graphics().isReady(*next_);
}

// Tap to finish: every line stands revealed at once, as it would at the end of its fades.
void ConversationScene::finishReveal() {
    cancelReveal();
    for (int i = 0; i < 5; ++i) {
        if (i > 0 && lines_[i]->text().empty()) continue;
        lines_[i]->alpha = 1;
        shadows_[i]->alpha = 1;
        if (i == 0 || !dialogueMode_) continue;
        auto& h = highlights_[i - 1];
        if (holdTimers_[i - 1] != 0 || pickedAnswer_ == i) continue; // a row being held keeps its movement
        ctx_.engine.transitions().cancelFor(h.get());
        h->isVisible = true;
        h->alpha = kHighlightRest;
    }
    textFinished_ = true;
}

// Tap to go on: the scene is complete now; its voice stops with the step.
void ConversationScene::goOn() {
    textFinished_ = false;
    linesUp_ = false;
    story_.actionComplete();
}

void ConversationScene::showCaption() {
    const bool on = ctx_.settings.showCaptions && shown_ && shown_ != curtain_;
    auto it = descriptions_.find(story_.getCurrentImageId());
    const std::string text = on && it != descriptions_.end() ? it->second : "";
    captionText_->setText(text);
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{captionBox_, captionText_}) {
        o->isVisible = !text.empty();
        o->alpha = text.empty() ? 0 : 1;
    }
    if (text.empty()) return;
    // The box fits the widest line, not the wrap width.
    double widest = 0;
    for (const auto& line : captionText_->lines())
        widest = std::max(widest, captionText_->fonts()->textWidth(line, captionText_->fontSize(), false));
    captionText_->x = kCaptionX + 12;
    captionText_->y = kCaptionY + 6;
    captionBox_->x = kCaptionX;
    captionBox_->y = kCaptionY;
    captionBox_->width = widest + 24;
    captionBox_->height = captionText_->height + 12;
}

// The first answers a player meets say how to choose one; the settings remember that it was said.
void ConversationScene::showHint(bool again) {
    if (ctx_.settings.holdHintShown && !again) return;
    int answers = 0;
    for (int i = 1; i < 5; ++i) answers += lines_[i]->text().empty() ? 0 : 1;
    if (answers == 0) return;
    if (!ctx_.settings.holdHintShown) {
        ctx_.settings.holdHintShown = true;
        ctx_.settings.save(ctx_.engine.documents());
    }
    hintText_->setText(ctx_.settings.tapToChooseAnswer ? kTapHint : kHoldHint);
    hintText_->x = kHintX + 14;
    hintText_->y = kHintY + 7;
    hintBox_->x = kHintX;
    hintBox_->y = kHintY;
    hintBox_->width = hintText_->width + 28;
    hintBox_->height = hintText_->height + 14;
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{hintBox_, hintText_}) {
        const bool standing = o->isVisible && o->alpha > 0;
        screen_.cancelTweensOf(o.get());
        o->isVisible = true;
        if (!standing) o->alpha = 0;
        screen_.fade(o, 1, again ? kFadeMs / 2 : kFadeMs, again ? 0 : kReveal[1].lineDelay);
        screen_.fade(o, 0, kFadeMs, kHintMs);
    }
}

// Tap to choose: the first tap marks the answer (its row lit and underlined), a second tap on it chooses.
void ConversationScene::pickAnswer(int answer) {
    if (pickedAnswer_ == answer) {
        holdCues_[answer - 1]->isVisible = false;
        chooseAnswer(answer);
        return;
    }
    auto& transitions = ctx_.engine.transitions();
    if (pickedAnswer_ != 0) {
        auto& before = highlights_[pickedAnswer_ - 1];
        transitions.cancelFor(before.get());
        before->alpha = kHighlightRest;
        holdCues_[pickedAnswer_ - 1]->isVisible = false;
    }
    pickedAnswer_ = answer;
    auto& h = highlights_[answer - 1];
    transitions.cancelFor(h.get());
    h->alpha = kHighlightPicked;
    showCue(answer, 1);
}

void ConversationScene::showCue(int answer, double filled) {
    auto& cue = holdCues_[answer - 1];
    const auto row = highlights_[answer - 1]->stageBounds();
    cue->x = row.x;
    cue->y = row.y + row.height - kCueHeight;
    cue->width = row.width;
    cue->xScale = filled;
    cue->alpha = 1;
    cue->isVisible = true;
}

// Over the paused conversation; it stays paused when they close.
void ConversationScene::openSettings() {
    if (!paused_ || settings_.isOpen()) return;
    focus_->clear();
    settings_.open(settingsLayer_, screen_.alive([this] { showCaption(); })); // captions follow at once
}

// Escape (or Start) pauses at any time, as the pause icon does. Over the checklist and the answers the
// arrows move the focus and Enter presses the focused control (held, it holds an answer); elsewhere Enter
// is a tap on the screen.
bool ConversationScene::onKey(const engine::KeyEvent& e) {
    using engine::Key;
    if (e.key == Key::Pause) {
        if (e.down) togglePause();
        return true;
    }
    if (checklistOpen_) {
        const auto popup = KeyFocus::touchableIn(*popupGroup_);
        const auto controls = popup.empty() ? KeyFocus::touchableIn(*checklistGroup_) : popup;
        // Back (B) presses the way out: the popup's Cancel, left of Confirm, or the list's Back, below the rows.
        if (e.key == Key::Back) {
            if (e.down && !controls.empty()) {
                auto& out = popup.empty() ? *controls.back() : *controls.front();
                KeyFocus::press(out, true);
                KeyFocus::press(out, false);
            }
            return true;
        }
        return focusKey(controls, e);
    }
    if (paused_ && (e.key != Key::Activate || focus_->current({settingsButton_}))) return focusKey({settingsButton_}, e);
    if (dialogueMode_ && !paused_) return focusKey(answerControls(), e);
    if (e.key == Key::Activate && e.down) onTap();
    return e.key == Key::Activate;
}

bool ConversationScene::focusKey(const KeyFocus::Controls& controls, const engine::KeyEvent& e) {
    using engine::Key;
    if (e.key == Key::Activate && !e.down) {
        if (auto held = pressed_.lock()) KeyFocus::press(*held, false);
        pressed_.reset();
        return true;
    }
    if (!e.down) return true;
    switch (e.key) {
    case Key::Up:
    case Key::Left: focus_->move(controls, -1); break;
    case Key::Down:
    case Key::Right: focus_->move(controls, 1); break;
    case Key::Activate:
        if (auto focused = focus_->current(controls)) {
            pressed_ = focused;
            KeyFocus::press(*focused, true);
        } else {
            focus_->move(controls, 1);
        }
        break;
    default: return false;
    }
    return true;
}

KeyFocus::Controls ConversationScene::answerControls() const {
    KeyFocus::Controls out;
    for (const auto& h : highlights_)
        if (h->isVisible && h->alpha > 0) out.push_back(h);
    return out;
}

} // namespace tamsel
