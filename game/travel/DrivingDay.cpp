/*
 * Plays a timed car ride: create() lays out the pictures and caption and starts every timer and
 * fade at once. Repeating timers turn the pictures and move the clock, and the departure's
 * callback ends the ride through finish(). Both finish() and exit() cancel the timers, so the
 * scene can also be left early.
 */
#include "game/travel/DrivingDay.h"

#include "engine/core/Engine.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"

namespace tamsel {

DrivingDay::DrivingDay(GameContext& context) : ctx_(context), screen_(context) {}

DrivingDay::~DrivingDay() {
    for (auto id : timers_) ctx_.engine.timers().cancel(id);
}

void DrivingDay::create() {
    PassedData& d = ctx_.passedData;
    auto& console = ctx_.engine.console();
    if (!d.travelMinutes) console.print("DrivingDay: no travelMinutes in the record; the trip takes no time");
    if (!d.travelTimeText) console.print("DrivingDay: no travelTimeText in the record; the drive has no caption");
    // A missing or negative trip time becomes 0: the clock steps still run but add nothing.
    minutes_ = std::max(0, d.travelMinutes.value_or(0));

    auto& gfx = ctx_.engine.graphics();
    for (size_t i = 0; i < images_.size(); ++i) {
        images_[i] = gfx.newImage(kFrames[i], 0, 0);
        view().insert(images_[i]);
    }
    const engine::TextOptions o{.text = d.travelTimeText.value_or(""), .x = 140, .y = 640, .wrapWidth = 1000,
                                .fontSize = 24, .bold = true, .align = engine::TextAlign::Center};
    caption_ = gfx.newText(o);
    caption_->name = o.text.empty() ? "caption" : o.text;
    caption_->alpha = 0;
    view().insert(caption_);
    screen_.cover(view())->alpha = 0; // the ride starts clear; the cover comes at its end

    // 0 ms: the car, the first picture, the picture loop, the caption.
    car_ = ctx_.engine.audio().loadSound("SFX/carInsideDrive.wav");
    ctx_.engine.audio().play(car_);
    showFrame(0);
    auto& timers = ctx_.engine.timers();
    // 1000 repeats of 100 ms far outlast the ride, so the loop ends by being cancelled in finish()
    // or exit().
    timers_.push_back(timers.performWithDelay(kFrameMs, screen_.alive([this](int) { showFrame((shown_ + 1) % 3); }), 1000));
    // The clock is hidden once the caption is fully in, at 1500 ms. The first step's showing at
    // 1250 ms is therefore brief, and the step at 2500 ms brings the clock back.
    screen_.fade(caption_, 1, kCaptionMs, 0, [this] { ctx_.engine.events().dispatchEvent(names::clockEvent::kHide); });
    // The four clock steps, then black and back to the router.
    timers_.push_back(timers.performWithDelay(kStepMs, screen_.alive([this](int) { clockStep(); }), kSteps));
    screen_.depart(view(), {.time = 1000, .delay = kRideMs, .then = [this] { finish(); }});
}

void DrivingDay::showFrame(int index) {
    shown_ = index;
    for (size_t i = 0; i < images_.size(); ++i) images_[i]->alpha = int(i) == index ? 1 : 0;
}

// The time moves before the event goes out, because the overlay rebuilds its text from the record
// when shown. With 30 minutes, the four steps add 120.
void DrivingDay::clockStep() {
    ++steps_;
    if (ctx_.myGlobalVariables.adjustTime) ctx_.myGlobalVariables.adjustTime(minutes_);
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnScene);
}

void DrivingDay::finish() {
    if (left_) return;
    left_ = true;
    for (auto id : timers_) ctx_.engine.timers().cancel(id);
    timers_.clear();
    if (car_) ctx_.engine.audio().release(car_);
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

void DrivingDay::exit() {
    for (auto id : timers_) ctx_.engine.timers().cancel(id);
    timers_.clear();
    screen_.end();
    if (car_) ctx_.engine.audio().release(car_);
}

} // namespace tamsel
