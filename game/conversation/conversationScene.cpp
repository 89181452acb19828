#include "game/conversation/conversationScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/case/iData.h"
#include "game/case/textBoxCheckList.h"
#include "game/conversation/chapterImageSets.h"
#include "game/conversation/conversationLayout.h"
#include "game/conversation/storyControl.h"
#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/state/storyNames.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

using namespace conversation;

namespace {

constexpr double kLineX = 120;
constexpr double kShadowOffset = 2;
constexpr int kFontSize = 26;
constexpr double kNarrationTops[5] = {530, 560, 590, 620, 650};
// Lines B to E keep the 50 step of kHighlightTops and lie 12 below the top of their rows (480
// against 468, 630 against 618), so the two tables have to be moved together.
constexpr double kDialogueTops[5] = {430, 480, 530, 580, 630};
const engine::Color kBlack{0, 0, 0, 255};
// The text counts as finished after this base plus a share for each filled line from B to E. With
// line A alone that is 1000 ms, its fades ending at 400; with four more lines it is 1000 + 4 * 500
// = 3000 ms, and line E's fades end at 2500.
constexpr int kTextFinishedBaseMs = 1000;
constexpr int kTextFinishedPerLineMs = 500;

} // namespace

// The story control is dereferenced here, so the context must already hold one when a scene is
// constructed.
ConversationScene::ConversationScene(GameContext& context)
    : ctx_(context), screen_(context), story_(*context.storyControl), settings_(context) {}

ConversationScene::~ConversationScene() {
    screen_.alive.end();
    // Without destroy() the engine is tearing down after the game context has gone; the checklist would
    // reach into that context as it cleans up, so it is let go of without its clean-up.
    if (checklist_) (void)checklist_.release();
}

// --- life cycle ---

void ConversationScene::create() {
    auto& data = ctx_.passedData;
    ctx_.engine.events().dispatchEvent(names::clockEvent::kHide);
    const int startId = data.ConversationSceneId.value_or(1);
    story_.initialize();
    story_.loadChapter(data.ConversationJSON.value_or(""));
    pictures_ = loadData(ctx_, data.ConversationData.value_or(""), 0, view(), &descriptions_);
    createDisplay();
    shown_ = curtain_;
    story_.startUp(
        startId, [this] { showSceneImage(); }, [this] { playSceneVideo(); }, [this](bool on) { setDialogueMode(on); },
        [this](int kind) { leaveChapter(kind); }, [this] { interviewQuestions(); });
    for (const auto& h : highlights_) view().insert(h);
    for (const auto& c : holdCues_) view().insert(c);
    view().insert(textGroup_);
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{hintBox_, hintText_, captionBox_, captionText_})
        view().insert(o);
    view().insert(pauseIcon_);
    view().insert(playIcon_);
    view().insert(pausedCaption_);
    view().insert(settingsButton_);
    view().insert(settingsLabel_);
    view().insert(curtain_);
    view().insert(checklistGroup_);
    view().insert(popupGroup_);
    view().insert(settingsLayer_);
    focus_ = std::make_unique<KeyFocus>(ctx_.engine, view());
    attachHandlers();
}

// The story starts only here, after create() has built the objects and handlers that its callbacks
// work on.
void ConversationScene::enter() { story_.startScene(); }

// Takes back the listeners that attachHandlers set, since they hold a bare pointer to this scene.
// The ids go back to 0, so a second call does not remove a listener twice.
void ConversationScene::exit() {
    for (const auto& h : highlights_) h->clearTouchListener();
    pauseIcon_->clearTouchListener();
    playIcon_->clearTouchListener();
    settingsButton_->clearTouchListener();
    if (tapListener_) ctx_.engine.removeTapListener(tapListener_);
    tapListener_ = 0;
    if (keyListener_) ctx_.engine.removeKeyListener(keyListener_);
    keyListener_ = 0;
    // The voice is let go of with the screen, and a pause never outlives the chapter.
    story_.shutDown();
    screen_.end();
}

// Here the checklist is destroyed with its normal clean-up, while the context still exists; the
// destructor then finds nothing left to release.
void ConversationScene::destroy() { checklist_.reset(); }

void ConversationScene::createDisplay() {
    auto& gfx = ctx_.engine.graphics();
    for (int i = 0; i < 4; ++i) {
        highlights_[i] = gfx.newImage("UI/BDSelect.png", kHighlightX, kHighlightTops[i]);
        highlights_[i]->isVisible = false;
        highlights_[i]->alpha = 0;
    }
    textGroup_ = std::make_shared<engine::Group>();
    for (int i = 0; i < 5; ++i) {
        engine::TextOptions o{.x = kLineX + kShadowOffset, .y = kNarrationTops[i] + kShadowOffset,
                              .fontSize = kFontSize, .color = kBlack};
        shadows_[i] = gfx.newText(o);
        o.x = kLineX;
        o.y = kNarrationTops[i];
        o.color = kWhite;
        lines_[i] = gfx.newText(o);
        shadows_[i]->alpha = 0;
        lines_[i]->alpha = 0;
        textGroup_->insert(shadows_[i]);
        textGroup_->insert(lines_[i]);
    }
    pauseIcon_ = newIcon("pause", 20, 30);
    playIcon_ = newIcon("play", 20, 30);
    playIcon_->isVisible = false;
    // Below the clock's band (the clock stands at the top right in interviews), left of the settings button.
    pausedCaption_ = newIcon("xPausedText", kPausedX, kPausedY);
    pausedCaption_->isVisible = false;
    curtain_ = screen_.cover(view()); // put in its place among the layers by create()
    curtain_->name = "curtain";
    checklistGroup_ = std::make_shared<engine::Group>();
    popupGroup_ = std::make_shared<engine::Group>();
    createComfortItems();
}

engine::DisplayObjectPtr ConversationScene::newIcon(const char* frame, double x, double y) {
    return toolkit::frameImage(ctx_.engine, ctx_.myLoadedDisplayData.UISprite, ctx_.sheets->get("UI.UISprites"), frame, x,
                               y);
}

void ConversationScene::attachHandlers() {
    // Answers are numbered 1 to 4 and share that number with lines_ and shadows_, where 0 is the
    // question; highlights_, holdCues_, holdTimers_ and holdFades_ start at 0 and are indexed with
    // answer - 1.
    for (int i = 0; i < 4; ++i)
        highlights_[i]->setTouchListener([this, i](const engine::TouchEvent& ev) { return onHighlightTouch(i + 1, ev); });
    auto toggle = [this](const engine::TouchEvent& ev) {
        // Only the start of a touch toggles, otherwise the release of the same touch would undo
        // the pause.
        if (ev.phase == engine::TouchPhase::Began) togglePause();
        return true;
    };
    pauseIcon_->setTouchListener(toggle);
    playIcon_->setTouchListener(toggle);
    settingsButton_->setTouchListener([this](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Began) openSettings();
        return true;
    });
    tapListener_ = ctx_.engine.addTapListener([this](double, double) { onTap(); });
    keyListener_ = ctx_.engine.addKeyListener([this](const engine::KeyEvent& e) { return onKey(e); });
}

// --- pictures and lines ---

void ConversationScene::showSceneImage() {
    ++pictureWait_; // a picture still awaited for the scene before is no longer wanted
    const int id = story_.getCurrentImageId();
    auto it = pictures_.find(id);
    next_ = it == pictures_.end() ? nullptr : it->second;
    if (!next_)
        ctx_.engine.console().print(story_.chapter().file + ": scene " + std::to_string(story_.currentSceneId()) +
                                    ": image id " + std::to_string(id) + " is not in the chapter's image set");
    if (samePictureStays()) {
        // The picture stays on screen: only the lines change, at once.
        clearLines();
        if (!textFinished_) cancelReveal();
        showCaption();
        onPictureShown();
        return;
    }
    // The curtain keeps its depth, under the checklist, the pop-ups and the settings.
    screen_.depart(view(), {.time = kFadeMs, .inPlace = true, .then = [this] { onCurtainOpaque(); }});
    clearLines();
}

void ConversationScene::onCurtainOpaque() {
    // A picture whose pixels have not come yet is waited for behind the opaque curtain.
    if (next_ && !ctx_.engine.graphics().isReady(*next_)) {
        ctx_.engine.graphics().whenReady(next_, screen_.alive([this, wait = ++pictureWait_] {
            if (wait == pictureWait_) onCurtainOpaque();
        }));
        return;
    }
    // The curtain is never hidden as "the shown picture": the first picture fades in from black too.
    if (shown_ && shown_ != curtain_) shown_->isVisible = false;
    shown_ = nullptr;
    if (next_) {
        next_->isVisible = true;
        next_->alpha = 1;
        shown_ = next_;
    }
    showCaption();
    screen_.arrive(view(), {.time = kFadeMs, .inPlace = true, .then = [this] { onPictureShown(); }});
    if (!textFinished_) cancelReveal();
}

void ConversationScene::onPictureShown() {
    // Scene id 0 stands for the checklist: no lines are built or revealed.
    if (ctx_.passedData.currentSceneId == 0) { // the checklist is open over the picture
        textFinished_ = true;
        return;
    }
    buildLines();
    reveal();
    if (dialogueMode_) showHint();
}

void ConversationScene::buildLines() {
    const auto text = story_.getChapterText();
    const double* tops = dialogueMode_ ? kDialogueTops : kNarrationTops;
    for (int i = 0; i < 5; ++i) {
        lines_[i]->setText(text[i]);
        lines_[i]->x = kLineX;
        lines_[i]->y = tops[i];
        lines_[i]->color = (i == 0 || !dialogueMode_) ? kWhite : kAnswerYellow;
        shadows_[i]->setText(text[i]);
        shadows_[i]->x = kLineX + kShadowOffset;
        shadows_[i]->y = tops[i] + kShadowOffset;
        shadows_[i]->color = kBlack;
    }
}

void ConversationScene::reveal() {
    textFinished_ = false;
    revealStartedAt_ = ctx_.engine.nowMs();
    int shownAnswers = 0;
    for (int i = 0; i < 5; ++i) {
        lines_[i]->alpha = 0;
        shadows_[i]->alpha = 0;
        // Empty lines B to E take no time and get no highlight; each line keeps its own times.
        if (i > 0 && lines_[i]->text().empty()) continue;
        const auto& t = kReveal[i];
        revealFades_.push_back(screen_.fade(lines_[i], 1, t.lineTime, t.lineDelay));
        revealFades_.push_back(screen_.fade(shadows_[i], 1, t.shadowTime, t.shadowDelay));
        if (i == 0) continue;
        ++shownAnswers;
        if (dialogueMode_) {
            auto& h = highlights_[i - 1];
            h->isVisible = true;
            h->alpha = 0;
            screen_.fade(h, kHighlightRest, t.lineTime, t.lineDelay);
        }
    }
    linesUp_ = true;
    const int finishMs = kTextFinishedBaseMs + kTextFinishedPerLineMs * shownAnswers;
    revealTimer_ = screen_.after(finishMs, [this] {
        revealTimer_ = 0;
        textFinished_ = true;
    });
    if (finishOnArrival_ && ctx_.settings.tapToFinishLine) finishReveal();
    finishOnArrival_ = false;
}

// Empties the screen of lines, answers and hint, and forgets a picked answer, so the first tap on
// the next answers marks a row instead of choosing it.
void ConversationScene::clearLines() {
    auto& transitions = ctx_.engine.transitions();
    for (auto id : revealFades_) transitions.cancel(id);
    revealFades_.clear();
    for (int i = 0; i < 5; ++i) {
        lines_[i]->setText("");
        shadows_[i]->setText("");
    }
    // A highlight's own fades and a hold in progress end with it, so a hidden answer cannot be chosen.
    for (int i = 0; i < 4; ++i) {
        stopHold(i + 1);
        transitions.cancelFor(highlights_[i].get());
        highlights_[i]->isVisible = false;
        highlights_[i]->alpha = 0;
    }
    linesUp_ = false;
    pickedAnswer_ = 0;
    // The hint has its later fade-out already queued beside its fade-in; both are cancelled, or
    // they would act on a hint that is already hidden.
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{hintBox_, hintText_}) {
        transitions.cancelFor(o.get());
        o->isVisible = false;
        o->alpha = 0;
    }
}

void ConversationScene::cancelReveal() {
    ctx_.engine.timers().cancel(revealTimer_);
    revealTimer_ = 0;
    auto& transitions = ctx_.engine.transitions();
    for (auto id : revealFades_) transitions.cancel(id);
    revealFades_.clear();
}

void ConversationScene::setDialogueMode(bool on) {
    // The flag has to be set first: when the same picture stays, showSceneImage reaches buildLines
    // within this call, and that reads the flag for places and colours. Switching it off redraws
    // nothing.
    dialogueMode_ = on;
    if (on) showSceneImage();
}

// --- answers ---

bool ConversationScene::onHighlightTouch(int answer, const engine::TouchEvent& ev) {
    auto& h = highlights_[answer - 1];
    auto& transitions = ctx_.engine.transitions();
    if (ctx_.settings.tapToChooseAnswer) {
        if (ev.phase == engine::TouchPhase::Began) pickAnswer(answer);
        return true;
    }
    if (ev.phase == engine::TouchPhase::Began) {
        stopHold(answer);
        transitions.cancelFor(h.get());
        holdFades_[answer - 1] = screen_.fade(h, kHighlightHeld, kHoldMs);
        // The fill starts visibly at once, so even a short tap shows that holding is what counts.
        showCue(answer, kCueStart);
        screen_.tween(holdCues_[answer - 1], {.xScale = 1.0, .time = kHoldMs});
        // The answer is chosen when the movement ends; a timer marks that moment exactly.
        holdTimers_[answer - 1] = screen_.after(kHoldMs, [this, answer] {
            holdTimers_[answer - 1] = 0;
            chooseAnswer(answer);
        });
    } else if (ev.phase == engine::TouchPhase::Ended || ev.phase == engine::TouchPhase::Cancelled) {
        const bool early = holdTimers_[answer - 1] != 0;
        const double filled = holdCues_[answer - 1]->xScale;
        stopHold(answer);
        if (h->isVisible) screen_.fade(h, kHighlightRest, kHoldMs);
        // Let go too soon: the fill stays a moment where it got to and the hint says again how to choose.
        if (early && h->isVisible) {
            showCue(answer, std::max(filled, kCueStart));
            screen_.fade(holdCues_[answer - 1], 0, kFadeMs, kCueLingerMs);
            showHint(true);
        }
    }
    return true;
}

// Cancelling the timer is what prevents the choice; the rest only takes back the visible movement.
// The highlight's alpha stays where it was, and the caller decides where it goes next.
void ConversationScene::stopHold(int answer) {
    ctx_.engine.timers().cancel(holdTimers_[answer - 1]);
    holdTimers_[answer - 1] = 0;
    ctx_.engine.transitions().cancel(holdFades_[answer - 1]);
    holdFades_[answer - 1] = 0;
    auto& cue = holdCues_[answer - 1];
    ctx_.engine.transitions().cancelFor(cue.get());
    cue->isVisible = false;
}

void ConversationScene::chooseAnswer(int answer) {
    ctx_.engine.transitions().cancel(holdFades_[answer - 1]);
    holdFades_[answer - 1] = 0;
    // Set directly, because the fade may be a step short when the timer fires, and an answer
    // picked by tap has no hold fade at all.
    highlights_[answer - 1]->alpha = kHighlightHeld;
    pickedAnswer_ = 0;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep3High);
    textFinished_ = false;
    // The answer is handed over before actionComplete, so the story already has it when it moves
    // on.
    story_.setQuestionId(answer);
    story_.actionComplete();
}

// --- the checklist ---

void ConversationScene::interviewQuestions() {
    clearLines();
    // While this is set, taps on the screen do nothing and onKey sends the keys to the list or its
    // popup.
    checklistOpen_ = true;
    auto questions = ctx_.iData->getInterviewQuestions(ctx_.passedData.currentScene.value_or(""));
    checklist_ = std::make_unique<TextBoxCheckList>(ctx_);
    checklist_->initialize(screen_.alive([this] { onChecklistClosed(); }), checklistGroup_, popupGroup_, questions.list);
}

// Returns to narration and lets the story go on, as the end of a video does. The checklist object
// is kept until destroy() or until another list replaces it.
void ConversationScene::onChecklistClosed() {
    checklistOpen_ = false;
    dialogueMode_ = false;
    textFinished_ = true;
    story_.mediaComplete();
}

// --- videos and leaving ---

void ConversationScene::playSceneVideo() { darkenForVideo(); }

void ConversationScene::darkenForVideo() {
    ++pictureWait_; // no picture comes up after this
    if (shown_ && shown_ != curtain_) shown_->isVisible = false;
    // Already black, the curtain only waits as long as a fade would.
    screen_.depart(view(), {.time = kFadeMs, .inPlace = true, .then = [this] { playVideo(); }});
    clearLines();
}

void ConversationScene::playVideo() {
    videoPlaying_ = true;
    ctx_.engine.video().play(story_.getCurrentVideo(),
                             screen_.alive([this](const engine::VideoEvent& ev) { onVideoEvent(ev); }));
}

void ConversationScene::onVideoEvent(const engine::VideoEvent& event) {
    // The first ending clears the flag, so a further event for the same video cannot move the
    // story on twice.
    if (!videoPlaying_) return;
    if (event.phase == engine::VideoEvent::Phase::Error) ctx_.engine.alerts().show("Error!", event.message, {"OK"});
    else onVideoEnded();
}

void ConversationScene::onVideoEnded() {
    videoPlaying_ = false;
    textFinished_ = false;
    if (leaveAfterVideo_) leave();
    else story_.mediaComplete();
}

void ConversationScene::leaveChapter(int kind) {
    if (kind != 0) {
        leaveAfterVideo_ = true;
        darkenForVideo();
        return;
    }
    ++pictureWait_; // no picture comes up after this
    if (shown_ && shown_ != curtain_) shown_->isVisible = false;
    screen_.depart(view(), {.time = kFadeMs, .then = [this] { leave(); }});
    clearLines();
}

void ConversationScene::leave() {
    // Leaves only once, even if a second path ends up here while the change of scene is under way.
    if (left_) return;
    left_ = true;
    ctx_.fileSave->removeData("Select:ExitNoSelect");
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

// --- pause ---

void ConversationScene::onTap() {
    // Tap to finish a line, tap again to go on (a paused conversation is resumed by the tap as before).
    if (ctx_.settings.tapToFinishLine && !paused_ && !videoPlaying_ && !checklistOpen_) {
        // A tap while the next scene is still coming in is kept: its lines come up finished.
        if (!linesUp_) {
            finishOnArrival_ = true;
            return;
        }
        if (revealTimer_ != 0) return finishReveal();
        if (!dialogueMode_ && textFinished_) return goOn();
    }
    if (!dialogueMode_ && !videoPlaying_ && !checklistOpen_ && textFinished_) togglePause();
}

void ConversationScene::togglePause() {
    // A quick second toggle can come while the icons still wait for or run their fades; these are
    // stopped before the new state sets visibility and alpha.
    for (const auto* icon : {pauseIcon_.get(), playIcon_.get(), pausedCaption_.get()}) screen_.cancelTweensOf(icon);
    paused_ = !paused_;
    // Called on pausing and on resuming alike, so the story's state has to turn in step with
    // paused_.
    story_.pauseGame();
    const std::initializer_list<engine::DisplayObjectPtr> settingsItems{settingsButton_, settingsLabel_};
    for (const auto& o : settingsItems) screen_.cancelTweensOf(o.get());
    if (paused_) {
        pauseIcon_->isVisible = false;
        for (const auto& icon : {playIcon_, pausedCaption_}) {
            icon->isVisible = true;
            icon->alpha = 0;
            // The items stay at alpha 0 for kFadeMs and then take another kFadeMs to appear.
            screen_.fade(icon, 1, kFadeMs, kFadeMs);
        }
        for (const auto& o : settingsItems) {
            o->isVisible = true;
            o->alpha = 0;
            screen_.fade(o, 1, kFadeMs, kFadeMs);
        }
    } else {
        playIcon_->isVisible = false;
        pausedCaption_->isVisible = false;
        for (const auto& o : settingsItems) o->isVisible = false;
        pauseIcon_->isVisible = true;
        pauseIcon_->alpha = 0;
        screen_.fade(pauseIcon_, 1, kFadeMs, kFadeMs);
    }
}

} // namespace tamsel
