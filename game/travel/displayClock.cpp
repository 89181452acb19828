/*
 * Keeps a clock overlay in step with the time in the passed-data record. startUp() builds it
 * hidden and subscribes to the clock events; a show event then runs showInMode(), which rereads
 * the time, places the items and fades them in. Moving the time and showing it are separate:
 * adjustTime() changes only the record, and the overlay catches up at the next refresh. Icon, text
 * and their two shadows are placed and faded as one.
 */
#include "game/travel/displayClock.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/state/GameContext.h"
#include "game/state/storyNames.h"
#include "game/state/gameTime.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

constexpr engine::Color kShadow{0, 0, 0, 255};
constexpr int kClockFontSize = 24;
constexpr double kStageWidth = 1280, kEdgeMargin = 8;

} // namespace

DisplayClock::DisplayClock(GameContext& context) : ctx_(context), screen_(context) {}

// The listeners capture this, so they must be gone before the object is. The fades end before the
// group they work on is removed.
DisplayClock::~DisplayClock() {
    for (auto id : listeners_) ctx_.engine.events().removeEventListener(id);
    screen_.end();
    if (group_) group_->removeSelf();
}

// Call once: each call would add another three listeners. The clock is built before it is hidden,
// since hideClock() has nothing to fade without a group.
void DisplayClock::startUp() {
    const auto& ui = ctx_.sheets->get("UI.UISprites");
    ctx_.myLoadedDisplayData.UISprite = ctx_.engine.graphics().newImageSheet(ui.imageFile(), ui.getSheet());
    engine::Group& layer = ctx_.engine.stage().overlay(kLayerName);
    auto& bus = ctx_.engine.events();
    namespace event = names::clockEvent;
    listeners_.push_back(bus.addEventListener(event::kShowOnCase, [this](const nlohmann::json&) { showInMode(1); }));
    listeners_.push_back(bus.addEventListener(event::kShowOnScene, [this](const nlohmann::json&) { showInMode(2); }));
    listeners_.push_back(bus.addEventListener(event::kHide, [this](const nlohmann::json&) { hideClock(); }));
    showClock(layer);
    hideClock();
}

void DisplayClock::showClock(engine::Group& layer) {
    auto& gfx = ctx_.engine.graphics();
    // Lets showClock() work when the sheet is not loaded yet. If it still fails to load,
    // frameImage() supplies placeholders and the text is shown alone.
    if (!ctx_.myLoadedDisplayData.UISprite) {
        const auto& ui = ctx_.sheets->get("UI.UISprites");
        ctx_.myLoadedDisplayData.UISprite = gfx.newImageSheet(ui.imageFile(), ui.getSheet());
    }
    const std::string label = clockText();

    // Removing the old group first keeps a repeated call from leaving two clocks in the layer.
    if (group_) group_->removeSelf();
    group_ = std::make_shared<engine::Group>();
    group_->name = "clock";
    const auto& ui = ctx_.sheets->get("UI.UISprites");
    iconShadow_ = toolkit::frameImage(ctx_.engine, ctx_.myLoadedDisplayData.UISprite, ui, "ClockIcon");
    iconShadow_->tint = kShadow;
    icon_ = toolkit::frameImage(ctx_.engine, ctx_.myLoadedDisplayData.UISprite, ui, "ClockIcon");
    auto makeText = [&](engine::Color color) {
        const engine::TextOptions options{.text = label, .fontSize = kClockFontSize, .color = color};
        auto t = gfx.newText(options);
        t->anchorX = 0.5; // the places are the text's centre
        t->anchorY = 0;
        return t;
    };
    textShadow_ = makeText(kShadow);
    text_ = makeText({255, 255, 255, 255});
    // Each shadow lies under its normal copy.
    for (const auto& o : items()) group_->insert(o);
    layer.insert(group_);
    // Back to the first-built places; only here does the mode return to 0.
    mode_ = 0;
    place();
}

// A long day name ("Tuesday 09:53 AM") would run past the stage's right edge at its place: icon and text
// then move left together, so the whole clock stays on the stage.
void DisplayClock::place() {
    if (!group_) return;
    // The text is centred on its x, so half its width reaches right, and the limit is 1280 - 8 =
    // 1272. In mode 2 a text 240 wide ends at 1168 + 120 = 1288: overflow is 16, the icon moves
    // from 1048 to 1032 and the text from 1168 to 1152. A shorter text gives 0 and stays put.
    const double overflow = std::max(0.0, kTextX[mode_] + text_->width / 2 - (kStageWidth - kEdgeMargin));
    const double iconX = kIconX[mode_] - overflow, textX = kTextX[mode_] - overflow;
    icon_->x = iconX;
    icon_->y = kIconY;
    iconShadow_->x = iconX + 1;
    iconShadow_->y = kIconY + 1;
    text_->x = textX;
    text_->y = kTextY;
    textShadow_->x = textX + 1;
    textShadow_->y = kTextY + 1;
}

void DisplayClock::setClockDisplay(int mode) {
    // Keeps mode_ a valid index into the three-entry place tables, whatever number is passed.
    mode_ = mode == 1 ? 1 : 2;
    place();
}

void DisplayClock::refreshClock() {
    // Runs even without an overlay, so a record with no hour still gets its default time.
    const std::string label = clockText();
    if (!group_) return;
    text_->setText(label);
    textShadow_->setText(label);
    // A new label can have another width, which changes how far the clock must shift left.
    place();
}

int DisplayClock::adjustTime(int minutes) {
    if (minutes < 0) {
        ctx_.engine.console().print("displayClock: adjustTime by " + std::to_string(minutes) +
                                    " minutes; time does not run backwards, advanced by 0");
        minutes = 0;
    }
    auto& d = ctx_.passedData;
    // The hour decides whether a time is set at all: without it, any day and minutes in the record
    // are overwritten too, and the advance starts from 08:00 on day 1.
    if (!d.time24Hour) {
        d.day = 1;
        d.time24Hour = 8;
        d.minutes = 0;
    }
    return advanceClock(d, minutes);
}

void DisplayClock::adjustTimeShown(int minutes) {
    adjustTime(minutes);
    showInMode(2);
}

std::string DisplayClock::clockText() {
    auto& d = ctx_.passedData;
    if (!d.time24Hour) {
        d.day = 1;
        d.time24Hour = 8;
        d.minutes = 0;
    }
    int day = d.day.value_or(1);
    if (day < 1 || day > 7) {
        // No name exists outside the week; show the weekday the number falls on rather than a broken text.
        int shown = weekdayOf(day);
        ctx_.engine.console().print("displayClock: day " + std::to_string(day) + " is outside 1..7; shown as " +
                                    dayName(shown));
        // Only the text uses the replaced day. The record keeps its number, so the console line
        // comes again at each refresh.
        day = shown;
    }
    return formatClock(day, *d.time24Hour, d.minutes.value_or(0));
}

// Each fade replaces the one running, so a late shadow fade-in cannot outlast a hide.
void DisplayClock::unHideClock() {
    shown_ = true;
    if (!group_) return;
    screen_.tween(icon_, {.alpha = 1, .time = 100, .replace = true});
    screen_.tween(text_, {.alpha = 1, .time = 100, .replace = true});
    // The shadows wait 60 ms and then take 40, so they finish together with the normal copies at
    // 100 ms.
    screen_.tween(iconShadow_, {.alpha = 1, .time = 40, .delay = 60, .replace = true});
    screen_.tween(textShadow_, {.alpha = 1, .time = 40, .delay = 60, .replace = true});
}

void DisplayClock::hideClock() {
    shown_ = false;
    if (!group_) return;
    screen_.tween(icon_, {.alpha = 0, .time = 100, .replace = true});
    screen_.tween(text_, {.alpha = 0, .time = 100, .replace = true});
    // Without a delay the shadows are gone after 40 ms, ahead of the copies above them.
    screen_.tween(iconShadow_, {.alpha = 0, .time = 40, .replace = true});
    screen_.tween(textShadow_, {.alpha = 0, .time = 40, .replace = true});
}

void DisplayClock::showInMode(int mode) {
    // The text is renewed before the mode is set, so the final placing measures the new label.
    refreshClock();
    setClockDisplay(mode);
    unHideClock();
    ctx_.engine.stage().overlay(kLayerName).toFront();
}

std::array<engine::DisplayObjectPtr, 4> DisplayClock::items() const {
    return {iconShadow_, icon_, textShadow_, text_};
}

std::string DisplayClock::shownText() const { return text_ ? text_->text() : std::string(); }

bool DisplayClock::isShown() const { return shown_; }

} // namespace tamsel
