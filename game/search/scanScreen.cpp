// The scan screen before the run: opening nodes, choosing and cancelling depths, the load meter, help,
// voice clips and Exit.
#include "game/search/scanScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/save/fileSave.h"
#include "game/search/iSearchData.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

// Runs the choosing half of a search scan: create checks the target, fills the nodes from the scan
// data and the save, builds the view and sets up the keys. A touch on a circle goes to openNode,
// whose slices lead on to choose or cancelNode. These update the two depth lists and selection_,
// then have redrawMeter bring the rings and the start button in line with the load. running_ and
// pendingGauges_ are shared locks that the handlers test first. Voices go through playVoice, one
// clip at a time, and stopEverything ends timers, tweens and sounds on the way out.
constexpr double kLineOn = 155.0 / 255.0;
// The order matters: create loads these by position into startSound_, alarm_, trance_, hiTech_ and
// zing_.
const char* const kScreenSounds[] = {"SFX/StartSearch.ogg", "SFX/Arcade Alarm 01.wav",
                                     "SFX/Trance hit, modulator.wav", "SFX/ALARM-HI TECH.ogg", "SFX/Fast zing.wav"};

bool contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }
void drop(std::vector<int>& list, int n) { std::erase(list, n); }
// Keeps the lists free of duplicates, so a node chosen twice at the same depth is still listed
// once.
void add(std::vector<int>& list, int n) {
    if (!contains(list, n)) list.push_back(n);
}

} // namespace

B3scanATest::B3scanATest(GameContext& context) : ctx_(context), screen_(context), subtitles_(context) {}

B3scanATest::~B3scanATest() { stopEverything(); }

// The order of steps is fixed: build reads the node numbers, names and done flags set in the loop,
// and the Back key returns exit_, which build creates.
void B3scanATest::create() {
    ctx_.engine.scenes().removeAll();
    PassedData& d = ctx_.passedData;
    const auto person = iSearchData::personOfTarget(d.searchTarget);
    // The target is dereferenced only when a person was found for it; otherwise an empty list
    // stands in.
    scanData_ = person ? ctx_.iData->getScanData(*d.searchTarget) : std::vector<ScanTypeRecord>{};
    // Each node takes one record by index, so a shorter list would leave a node pointing past the
    // end. On this path valid_ stays false and nothing is built.
    if (!person || scanData_.size() < static_cast<size_t>(scan::kNodes)) {
        ctx_.engine.console().print("B3scanATest: searchTarget " + (d.searchTarget ? "\"" + *d.searchTarget + "\"" : std::string("(absent)")) +
                                    " is not a person's search tab; back to the case screen");
        leaving_ = true;
        ctx_.engine.scenes().gotoScene(names::kPDACaseView);
        return;
    }
    valid_ = true;
    person_ = *person;
    FileSave& save = *ctx_.fileSave;
    bonus_ = scan::bonusFactor(save.checkVariable(*d.searchTarget + "Bonus25"),
                               save.checkVariable(*d.searchTarget + "Bonus10"));
    kylerCase_ = d.currentInvestigate == std::string(names::kKylerCase);
    // True in that case until the quick search of node 6 is on record, the same flag that opens
    // the full search in choose.
    tutorial_ = kylerCase_ && !save.checkSearchVariable("Kylerq6");

    for (int i = 0; i < scan::kNodes; ++i) {
        Node& node = nodes_[static_cast<size_t>(i)];
        node.number = i + 1;
        node.name = "b" + std::to_string(i + 1);
        // Points into scanData_, so that vector must not be resized or reassigned while the nodes
        // are in use.
        node.scan = &scanData_[static_cast<size_t>(i)];
        // The key is the person, a depth letter and the node number: node 3 ends in q3 here and in
        // f3 on the next line.
        node.quickDone = save.checkSearchVariable(person_ + "q" + std::to_string(i + 1));
        node.fullDone = save.checkSearchVariable(person_ + "f" + std::to_string(i + 1));
    }
    auto& audio = ctx_.engine.audio();
    startSound_ = audio.loadSound(kScreenSounds[0]);
    alarm_ = audio.loadSound(kScreenSounds[1]);
    trance_ = audio.loadSound(kScreenSounds[2]);
    hiTech_ = audio.loadSound(kScreenSounds[3]);
    zing_ = audio.loadSound(kScreenSounds[4]);

    build();
    screen_.arrive(view());
    keys_ = std::make_unique<ScreenKeys>(ctx_.engine, view(),
                                         ScreenKeys::Setup{.back = [this] { return engine::DisplayObjectPtr(exit_); }});
    // The prompt starts to fade in 13 seconds after the voice is started.
    if (tutorial_) {
        playVoice("ConversationAudio/TVO21.ogg");
        screen_.fade(helpTexts_[6], 1, 300, 13000);
    }
}

void B3scanATest::exit() { stopEverything(); }

// Reached from exit and again from the destructor, and also when create turned back, so a step
// added here must bear a second call and a screen that was never built.
void B3scanATest::stopEverything() {
    keys_.reset();
    screen_.end();
    for (auto& t : easeTweens_)
        if (ctx_.easeLibrary) ctx_.easeLibrary->cancel(t);
    easeTweens_.clear();
    cancelRunTimers();
    auto& audio = ctx_.engine.audio();
    for (auto* s : {&startSound_, &alarm_, &trance_, &hiTech_, &zing_, &voice_})
        if (*s) audio.release(*s);
    voiceChannel_ = startChannel_ = 0;
}

// ---- nodes

void B3scanATest::turn(const engine::DisplayObjectPtr& object, double rotation, int time, int delay,
                       toolkit::TweenCallback done) {
    // Finished turns are dropped in the same pass, so the list does not grow with each opened
    // node.
    std::erase_if(easeTweens_, [&](const toolkit::TweenPtr& t) {
        if (t->running && t->obj == object) ctx_.easeLibrary->cancel(t); // the newest turn wins
        return !t->running;
    });
    toolkit::TweenParams p{.rotation = rotation, .time = static_cast<double>(time), .delay = static_cast<double>(delay),
                           .transition = "inOutBack"};
    if (done) p.onComplete = screen_.alive(std::move(done));
    easeTweens_.push_back(ctx_.easeLibrary->to(object, p));
}

// Grows and turns this node's three slices and fills its gauges once the full slice's turn ends.
// Does nothing during a run, while gauges are pending, or for the node that is already open.
void B3scanATest::openNode(Node& node) {
    if (running_ || pendingGauges_ > 0 || openNode_ == node.number) return;
    hideHelp();
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep3High);
    // Passing false leaves a chosen slice and its gauge visible, so a choice made on the node left
    // behind still shows.
    for (int n : openedNodes_)
        if (n != node.number) closeMenu(nodes_[static_cast<size_t>(n - 1)], false);
    openedNodes_ = {node.number};
    openNode_ = node.number;
    node.circle->setSequence("circleSelected");
    node.circle->play();
    // A node opened before and not cancelled since has its slices turned already: a short turn then.
    const int turnTime = node.fullSlice->rotation > 300 ? 100 : 1200;
    // The full slice is grown but not turned here, because its turn carries the completion
    // callback below.
    for (const auto& slice : {node.cancelSlice, node.quickSlice, node.fullSlice}) {
        screen_.tween(slice, {.xScale = 1, .yScale = 1, .alpha = 1, .time = 200, .replace = true});
        if (slice != node.fullSlice) turn(slice, 360, turnTime);
    }
    // Holds off openNode, choose and cancelNode until the turn completes, after 1200 ms or 100 ms.
    // The callback clears it to 0 in one step, not gauge by gauge.
    pendingGauges_ = 2;
    turn(node.fullSlice, 360, turnTime, 0, [this, &node](const engine::DisplayObjectPtr&) {
        for (const auto& [gauge, value] : {std::pair{node.quickGauge, node.scan->quick}, std::pair{node.fullGauge, node.scan->full}}) {
            gauge->alpha = 1;
            gauge->setSequence(scan::gaugeSequenceFor(value));
            gauge->play();
        }
        pendingGauges_ = 0;
        node.circle->setSequence("circleReleased");
        node.circle->play();
    });
}

// Shrinks over 400 ms and only then fades over 200 ms, so the slice is gone after 600 ms. The end
// scale of 0.1 is the one the slices are built with.
void B3scanATest::shrinkAway(const engine::ImagePtr& slice) {
    screen_.tween(slice, {.xScale = 0.1, .yScale = 0.1, .time = 400, .replace = true});
    screen_.fade(slice, 0, 200, 400);
}

// With everything false, what was chosen stays: after a quick choice on node 3 its quick slice and
// gauge remain, while the cancel and full slices shrink away. With everything true the lists are
// ignored and all three slices go.
void B3scanATest::closeMenu(Node& node, bool everything) {
    if (everything || !contains(quickList_, node.number)) {
        node.quickGauge->alpha = 0;
        shrinkAway(node.quickSlice);
    }
    shrinkAway(node.cancelSlice);
    if (everything || !contains(fullList_, node.number)) {
        node.fullGauge->alpha = 0;
        shrinkAway(node.fullSlice);
    }
}

void B3scanATest::setLine(Node& node, bool on) {
    for (auto& line : node.lines) line->alpha = on ? kLineOn : 0;
}

// Depth is 'q' for quick; anything else is filed as full. The choice is first tested, then
// recorded, then drawn.
void B3scanATest::choose(Node& node, char depth) {
    if (running_ || pendingGauges_ > 0) return;
    hideHelp();
    // In this case a quick search is accepted only on node 6, and a full one only there too, once
    // its quick search is in the save. A refusal plays a voice and returns before any list,
    // selection or meter has changed.
    if (kylerCase_) {
        if (depth == 'q' && node.number != 6) {
            playVoice("ConversationAudio/TVO213.ogg");
            return;
        }
        if (depth == 'f' && (node.number != 6 || !ctx_.fileSave->checkSearchVariable("Kylerq6"))) {
            playVoice("ConversationAudio/TVO212.ogg");
            screen_.tween(helpTexts_[6], {.alpha = 0, .time = 300, .replace = true});
            screen_.tween(helpTexts_[8], {.alpha = 1, .time = 300, .delay = 100, .replace = true});
            return;
        }
        // Unlike the two refusals above this does not return: the choice goes through and the
        // prompt moves on to the center button.
        if (depth == 'q' && tutorial_) {
            playVoice("ConversationAudio/TVO3.ogg");
            screen_.tween(helpTexts_[6], {.alpha = 0, .time = 300, .replace = true});
            screen_.tween(helpTexts_[7], {.alpha = 0, .time = 300, .replace = true});
            screen_.tween(helpTexts_[8], {.alpha = 1, .time = 300, .delay = 100, .replace = true});
        }
    }
    ctx_.engine.audio().play(ctx_.myGlobalVariables.click);
    const bool quick = depth == 'q';
    // One add and one drop keep a node in at most one list, so going from quick to full replaces
    // the choice. closeMenu reads these lists and must come after.
    add(quick ? quickList_ : fullList_, node.number);
    drop(quick ? fullList_ : quickList_, node.number);
    // Both values are scaled by the same factor, so the bonus keeps their ratio: 20 and 30 at a
    // factor of 0.5 would enter as 10 and 15.
    selection_.choose(node.number, depth, (quick ? node.scan->quick : node.scan->full) * bonus_,
                      (quick ? node.scan->quickAct : node.scan->fullAct) * bonus_);
    closeMenu(node, false);
    setLine(node, true);
    redrawMeter();
    // Since openNode refuses the node held here, 0 lets this one be opened again to change or
    // cancel the choice.
    openNode_ = 0;
}

void B3scanATest::cancelNode(Node& node) {
    if (pendingGauges_ > 0) return;
    if (running_) {
        cancelDuringRun(node);
        return;
    }
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep5);
    drop(quickList_, node.number);
    drop(fullList_, node.number);
    closeMenu(node, true);
    // Back at 180 degrees the full slice fails the test for over 300 in openNode, so the next
    // opening makes the long turn again.
    for (const auto& slice : {node.cancelSlice, node.quickSlice, node.fullSlice}) turn(slice, 180, 600);
    selection_.removeNode(node.number);
    setLine(node, false);
    openNode_ = 0;
    redrawMeter();
}

// ---- the load meter

void B3scanATest::fadePair(const RingPair& pair, double alpha, int time, int delay) {
    screen_.tween(pair.up, {.alpha = alpha, .time = time, .delay = delay, .replace = true});
    screen_.tween(pair.down, {.alpha = alpha, .time = time, .delay = delay, .replace = true});
}

// Compares the load with the alphas on screen and animates only the differences. d is the delay in
// ms of the next step, whose sound comes 200 ms earlier. From empty to a load that lights two
// pairs: sounds at 0 and 400, fades at 200 and 600, armed at 1400.
void B3scanATest::redrawMeter() {
    const double load = selection_.load(surges_);
    int d = 200;
    auto announce = [this](int at) {
        if (at <= 0) ctx_.engine.audio().play(zing_);
        else screen_.after(at, [this] { ctx_.engine.audio().play(zing_); });
    };
    // The overlay is built at 0.4 and goes back to 0.5 when emptied, so an alpha below 1 counts as
    // off. The first ring pair follows it and needs no threshold.
    if (overlay_->alpha < 1 && load > 0) {
        announce(d - 200);
        screen_.tween(overlay_, {.alpha = 1, .time = 400, .replace = true});
        fadePair(pairs_[0], 1, 400, d);
        d += 400;
        startButton_->setSequence("startButtonOn");
        startButton_->play();
    } else if (overlay_->alpha >= 1 && load <= 0) {
        announce(d - 200);
        screen_.tween(overlay_, {.alpha = 0.5, .time = 400, .replace = true});
        fadePair(pairs_[0], 0, 400, d);
        startButton_->setSequence("startButton");
        d += 400;
    }
    for (size_t k = 1; k < pairs_.size(); ++k) {
        const double alpha = pairs_[k].up->alpha;
        if (load > scan::kPairThresholds[k] && alpha < 1) {
            announce(d - 200);
            fadePair(pairs_[k], 1, 400, d);
            // Only a pair that was fully dark takes up a time slot. Fading out takes none, so the
            // pairs in this loop go out together.
            if (alpha <= 0) d += 400;
        } else if (load <= scan::kPairThresholds[k] && alpha > 0) {
            announce(d - 200);
            fadePair(pairs_[k], 0, 400, d);
        }
    }
    armed_ = false;
    screen_.after(d + 400, [this] { armed_ = true; });
}

// ---- help, voices, leaving

void B3scanATest::pressHelp() {
    if (running_) return;
    // The sixth text is the last of the node texts to appear, so its alpha stands for the set:
    // fully shown means hide, fully gone means show, and a press in between is ignored.
    const double shown = helpTexts_[5]->alpha;
    if (helpOn_ && shown >= 1) {
        helpOn_ = false;
        for (size_t i = 0; i < helpTexts_.size(); ++i)
            screen_.tween(helpTexts_[i], {.alpha = 0, .time = 300, .delay = static_cast<int>(i) * 100, .replace = true});
    } else if (shown <= 0) {
        helpOn_ = true;
        for (size_t i = 0; i < 6; ++i)
            screen_.tween(helpTexts_[i], {.alpha = 1, .time = 500, .delay = static_cast<int>(i) * 300, .replace = true});
    }
}

// Tweens all nine texts, so choose calls it before setting its own prompts; called later it would
// fade them again.
void B3scanATest::hideHelp() {
    if (!helpOn_) return;
    for (size_t i = 0; i < helpTexts_.size(); ++i)
        screen_.tween(helpTexts_[i], {.alpha = 0, .time = 200, .delay = static_cast<int>(i) * 100, .replace = true});
}

// A clip that fails to load leaves silence and no subtitles, since the previous clip and its words
// are already gone.
void B3scanATest::playVoice(const std::string& path) {
    stopVoice();
    auto& audio = ctx_.engine.audio();
    voice_ = audio.loadSound(path);
    if (!voice_) return;
    subtitles_.sayClip(path, audio.durationMs(voice_));
    voiceChannel_ = audio.play(voice_, {.onComplete = screen_.alive([this, clip = voice_](const engine::AudioCompletion&) {
                                             // Only the clip still current releases itself.
                                             if (voice_ == clip) {
                                                 voice_.reset();
                                                 voiceChannel_ = 0;
                                             }
                                         }),
                                         .group = engine::AudioGroup::Voices});
}

// Clears the subtitles even without a current clip, because a clip that has played out resets
// voice_ by itself.
void B3scanATest::stopVoice() {
    subtitles_.clear();
    if (voice_) ctx_.engine.audio().release(voice_);
    voice_.reset();
    voiceChannel_ = 0;
}

// leaving_ is set before the scene change, so touchable drops further touches and a second press
// cannot ask for the scene again.
void B3scanATest::leaveToCase() {
    if (running_ || leaving_) return;
    leaving_ = true;
    stopVoice();
    ctx_.engine.scenes().gotoScene(names::kPDACaseView);
}

} // namespace tamsel
