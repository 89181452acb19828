// The run of the scan screen: the start press, the intro, ticks every 500 ms, speed-ups, one cancel, surges,
// heat and overheat, the ring spin and shake, and the two outcomes.
#include "game/search/scanScreen.h"

#include "engine/core/Engine.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

constexpr int kTickMs = 500;
constexpr int kIntroMs = 2000;
// Longer than the closing animation: with all six pairs lit, the last ring of fadeRingsOut starts
// at 700 ms and fades for 600, done by 1300.
constexpr int kOutcomeDelayMs = 2500;
constexpr engine::Color kDialGreen[2] = {{20, 217, 0, 255}, {10, 115, 0, 255}};
constexpr engine::Color kDialRed[2] = {{217, 0, 0, 255}, {115, 0, 0, 255}};

} // namespace

// Delayed steps of the run go through here so that stopRun can cancel them together. One set
// directly on the screen would still fire after the run has ended.
void B3scanATest::later(int ms, std::function<void()> fn) { runTimers_.push_back(screen_.after(ms, std::move(fn))); }

void B3scanATest::cancelRunTimers() {
    for (auto id : runTimers_) ctx_.engine.timers().cancel(id);
    runTimers_.clear();
}

// One button, two jobs: the first press starts the run, later ones ask for a speed-up. A start
// needs the first ring pair fully visible.
void B3scanATest::pressStart() {
    if (running_) {
        speedUp();
        return;
    }
    if (!armed_ || pairs_[0].up->alpha < 1) return;
    hideHelp();
    if (tutorial_) {
        playVoice("ConversationAudio/TVO31.ogg");
        for (size_t i : {6u, 7u, 8u}) screen_.tween(helpTexts_[i], {.alpha = 0, .time = 300, .replace = true});
    }
    help_->isVisible = false;
    exit_->isVisible = false;
    // Level 0 marks the intro: speedUp and cancelDuringRun both refuse until beginRun sets 1.
    level_ = 0;
    running_ = true;
    // The sound's length is the run's length, since its completion calls stopRun.
    startChannel_ = ctx_.engine.audio().play(
        startSound_, {.onComplete = screen_.alive([this](const engine::AudioCompletion&) { stopRun(); })});
    startButton_->setSequence("startButtonOnStart");
    startButton_->play();

    fadeRingsOut();
    screen_.tween(bar_, {.xScale = 1, .time = kIntroMs});
    for (const auto& d : dial_)
        screen_.tween(d, {.alpha = 1, .rotation = scan::kDialReady, .time = 400, .delay = kIntroMs});
    screen_.tween(timerGroup_, {.y = 0, .alpha = 1, .time = 800});
    // With a single search there is nothing to cancel, so a run can't be left with an empty
    // selection.
    if (selection_.size() > 1) {
        for (auto& node : nodes_) {
            if (!selection_.hasNode(node.number)) continue;
            node.cancelShownForRun = true;
            screen_.tween(node.cancelSlice, {.xScale = 1, .yScale = 1, .alpha = 1, .time = 200, .replace = true});
        }
    }
    later(kIntroMs, [this] {
        ctx_.engine.events().dispatchEvent(names::clockEvent::kHide, nlohmann::json::object());
        beginRun();
    });
    speedUpAllowed_ = false;
    // Without a start sound the run would never stop: it then ends after the length the art assumes.
    if (startChannel_ == 0) later(17000, [this] { stopRun(); });
}

void B3scanATest::beginRun() {
    tick_ = 1;
    level_ = 1;
    speedUpAllowed_ = true;
    screen_.fade(jobLine_, 0, 300);
    screen_.tween(bar_, {.xScale = 0.01, .time = 15000});
    fadePair(pairs_[0], 1, 100, 0);
    spinRings();
    // Has to come before writeEstimate, which divides this total.
    totalActual_ = selection_.totalActual();
    runningLevel_ = 10;
    writeEstimate(true);
    for (const auto& t : {estimate_, estimateShadow_}) screen_.fade(t, 1, 300, 300);
    later(kTickMs, [this] { tick(); });
}

void B3scanATest::tick() {
    if (stopped_) return;
    // A speed-up or a cancel clears the flag, and the next tick works the heat out again, so at
    // most one speed-up fits between two ticks. A total of 40 at level 3 gives 40 * 3 * 0.15 = 18.
    // At the top level the flag stays false.
    if (!speedUpAllowed_) {
        heat_ = totalActual_ * level_ * 0.15;
        if (level_ < scan::kMaxSpeedLevel) speedUpAllowed_ = true;
    }
    ++tick_;
    // A new period takes effect at the next spinStep. Tick 26 falls 12.5 seconds after beginRun.
    if (tick_ == 2) ringPeriod_ = 2500;
    else if (tick_ == 6) ringPeriod_ = 2000;
    else if (tick_ == 14) ringPeriod_ = 1500;
    else if (tick_ == 22) ringPeriod_ = 1000;
    if (tick_ >= 26) spinStopped_ = true;
    // Moves in steps of 5 and may never settle: with a total of 42 it swings between 40 and 45.
    if (runningLevel_ < totalActual_) runningLevel_ += 5;
    else if (runningLevel_ > totalActual_) runningLevel_ -= 5;

    const double sum = runningLevel_ + heat_;
    // Hot ticks need not follow one another, as the count is not lowered when the sum drops. The
    // first three pass and the fourth ends the run. Surges light the meter but are not part of
    // this sum.
    if (sum >= 100) {
        if (overheats_ == 0) ctx_.engine.audio().play(hiTech_);
        ++overheats_;
        if (overheats_ > 3) {
            overheat();
            return;
        }
    }
    bool shown = false;
    for (size_t k = 0; k < pairs_.size(); ++k) {
        if (scan::kPairThresholds[k] < sum && pairs_[k].up->alpha <= 0) {
            fadePair(pairs_[k], 1, 300, 0);
            shown = true;
        }
    }
    if (shown) ctx_.engine.audio().play(trance_);
    later(kTickMs, [this] { tick(); });
}

void B3scanATest::speedUp() {
    if (!speedUpAllowed_ || level_ < 1 || level_ >= scan::kMaxSpeedLevel || stopped_) return;
    ctx_.engine.audio().play(alarm_);
    // Raised first, because the estimate, the dial and the surge all read the new level.
    ++level_;
    writeEstimate(false);
    turnDial(scan::speedLevel(level_).dialAngle);
    rollSurge();
    speedUpAllowed_ = false;
}

void B3scanATest::cancelDuringRun(Node& node) {
    if (level_ == 0 || stopped_ || cancelUsed_ || !node.cancelShownForRun) return;
    cancelUsed_ = true;
    for (auto& n : nodes_)
        if (n.cancelShownForRun) screen_.tween(n.cancelSlice, {.alpha = 0, .time = 200, .replace = true});
    // The entry goes before the total is summed again, so the estimate now and the heat at the
    // next tick leave it out.
    selection_.removeNode(node.number);
    setLine(node, false);
    redrawMeter();
    totalActual_ = selection_.totalActual();
    openNode_ = 0;
    ctx_.engine.audio().play(alarm_);
    writeEstimate(false);
    turnDial(scan::speedLevel(level_).dialAngle);
    rollSurge();
    speedUpAllowed_ = false;
}

void B3scanATest::writeEstimate(bool first) {
    estimateHours_ = scan::nextEstimate(first ? std::nullopt : estimateHours_, tick_, totalActual_, level_);
    estimateText_ = scan::describeEstimate(*estimateHours_);
    estimate_->setText(estimateText_.text);
    estimateShadow_->setText(estimateText_.text);
    // Centred again after each text, since the width changes with the words.
    estimate_->x = 640 - estimate_->width / 2;
    estimateShadow_->x = estimate_->x + 1;
}

void B3scanATest::turnDial(double angle) {
    for (size_t i = 0; i < dial_.size(); ++i) {
        screen_.tween(dial_[i], {.rotation = angle, .time = 400});
        dial_[i]->tint = level_ >= scan::kMaxSpeedLevel ? kDialRed[i] : kDialGreen[i];
    }
}

void B3scanATest::rollSurge() {
    const int surge = scan::surgeFor(level_, ctx_.engine.random().between(0, 100));
    if (surge == 0) return; // nothing added: the meter keeps what the ticks show
    surges_ += surge;
    const double load = selection_.load(surges_);
    for (size_t k = 0; k < pairs_.size(); ++k)
        fadePair(pairs_[k], load > scan::kPairThresholds[k] ? 1 : 0, 300, static_cast<int>(k) * 100);
}

// ---- the rings

void B3scanATest::spinRings() {
    for (const auto& pair : pairs_) {
        turn(pair.up, 180, ringPeriod_);
        turn(pair.down, 360, ringPeriod_);
    }
    later(ringPeriod_, [this] { spinStep(); });
}

// Each pair snaps back to an angle that looks the same as where its last turn was heading (540 as
// 180, 360 as 0), then makes a full turn.
void B3scanATest::spinStep() {
    for (size_t k = 0; k < pairs_.size(); ++k) {
        const int delay = static_cast<int>(k) * 20;
        const int time = ringPeriod_ + delay;
        later(delay, [this, k, time] {
            pairs_[k].up->rotation = 180;
            pairs_[k].down->rotation = 0;
            turn(pairs_[k].up, 540, time);
            turn(pairs_[k].down, 360, time);
        });
    }
    // Checked after the turns are set, so the rings finish one last round.
    if (spinStopped_) return;
    later(ringPeriod_, [this] { spinStep(); });
    if (pairs_[5].up->alpha > 0.1) shake();
}

// Each part moves up to 2 pixels off, then as far the other way, then home. Finished ids are
// dropped first, so the list holds only moves that stopRun may still have to cancel.
void B3scanATest::shake() {
    auto& random = ctx_.engine.random();
    std::erase_if(shakeTweens_, [this](engine::TransitionId id) { return !ctx_.engine.transitions().isRunning(id); });
    for (const auto& part : shakeParts_) {
        const int dx = random.between(-2, 2), dy = random.between(-2, 2);
        const auto& o = part.object;
        const double x = part.x, y = part.y;
        shakeTweens_.push_back(screen_.tween(o, {.x = x + dx, .y = y + dy, .time = 250}));
        later(250, [this, o, x, y, dx, dy] {
            o->x = x, o->y = y;
            shakeTweens_.push_back(screen_.tween(o, {.x = x - dx, .y = y - dy, .time = 250}));
        });
        later(500, [this, o, x, y] {
            o->x = x, o->y = y;
            shakeTweens_.push_back(screen_.tween(o, {.x = x, .y = y, .time = 200}));
        });
    }
}

// Goes from the outermost lit pair inwards; dark pairs are skipped and take no time.
void B3scanATest::fadeRingsOut() {
    int n = 0;
    for (size_t k = pairs_.size(); k-- > 0;) {
        if (pairs_[k].up->alpha <= 0 && pairs_[k].down->alpha <= 0) continue;
        ++n;
        screen_.tween(pairs_[k].down, {.alpha = 0, .time = n * 100, .delay = n * 100, .replace = true});
        screen_.tween(pairs_[k].up, {.alpha = 0, .time = n * 100, .delay = (n + 1) * 100, .replace = true});
    }
}

// ---- the end of the run

void B3scanATest::overheat() {
    spinStopped_ = true;
    auto& audio = ctx_.engine.audio();
    // Must come before the two sounds below, or it would silence them.
    audio.stopAll(); // the music and the start sound too: the run stops here
    audio.play(alarm_);
    audio.play(trance_);
    stopRun();
}

void B3scanATest::stopRun() {
    // The sound's end, the fallback timer and an overheat can all lead here; only the first call
    // counts, so there is one outcome.
    if (!running_ || stopped_) return;
    stopped_ = true;
    // Before the outcome is scheduled below, which uses the same timer list and would otherwise be
    // cancelled with it.
    cancelRunTimers();
    // A shake cut short would leave its parts a pixel or two off: its moves end here, every part at rest.
    for (auto id : shakeTweens_) ctx_.engine.transitions().cancel(id);
    shakeTweens_.clear();
    for (const auto& part : shakeParts_) part.object->x = part.x, part.object->y = part.y;
    for (const auto& d : dial_) screen_.tween(d, {.alpha = 1, .rotation = scan::kDialHidden, .time = 400});
    fadeRingsOut();
    later(kOutcomeDelayMs, [this] {
        if (overheats_ > 3) failOverheated();
        else succeed();
    });
}

// Only searches still selected are saved, so a cancelled one yields no result. The clock moves by
// the last estimate written, not by the time the run took.
void B3scanATest::succeed() {
    std::vector<SearchResultRecord> found;
    for (const auto& entry : selection_.entries()) {
        const std::string id = scan::searchIdentifier(person_, entry);
        ctx_.fileSave->saveSearchData(id);
        found.push_back({id});
    }
    ctx_.passedData.searchData = found;
    const int minutes = estimateText_.minutesToAdvance;
    stopEverything();
    ctx_.myGlobalVariables.adjustTime(minutes);
    ctx_.engine.scenes().gotoScene(names::kSearchScanResults, {engine::SceneTransition::Effect::CrossFade, 500});
}

// Saves no search and leaves the clock alone; the scene name is set before the game loop is
// entered.
void B3scanATest::failOverheated() {
    stopEverything();
    ctx_.passedData.currentScene = "CallHelpDesk";
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

} // namespace tamsel
