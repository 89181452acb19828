/*
 * Shows a case's evidence one page at a time, each with a picture, a text and a row of locks
 * telling how far its step has come. Pages come from the passed data, or are built anew if it has
 * none. An arrow slides the old page out, builds the next and frees the input once that has
 * settled. The lock row decides whether EXIT or Unlock is offered: one fades back to the case, the
 * other starts the page's conversation. Ending the scene stops the pulsing, the tweens and the
 * voice.
 */
#include "game/case/evidenceCaseReview.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/case/iData.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/recordRules.h"
#include "game/state/storyFlags.h"
#include "game/state/storyNames.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {
// The faintest point of a lock's pulsing backing; it swings between this and 1.
constexpr double kPulseLow = 0.1;
constexpr const char* kKylerVoice = "ConversationAudio/TVO12.ogg";
constexpr double kSubtitleBottom = 700, kSubtitleWrap = 600;
constexpr const char* kUnlockMusic = "Music/MysteryTone_Pt1.ogg";
// The position here is the index into each slot, and fadeSlotPart picks by Part, so this order
// must match that enum.
constexpr const char* kPartFrames[] = {"LockedBG", "Locked", "LockedClearedBG", "LockedCleared"};
} // namespace

EvidenceCaseReview::EvidenceCaseReview(GameContext& context) : ctx_(context), screen_(context), subtitles_(context) {}

EvidenceCaseReview::~EvidenceCaseReview() = default;

// Finds the descriptor that belongs to the image, since frame names are looked up in it. The one
// already set is used if it names the same image, then the two known sheets are tried.
const toolkit::SheetDescriptor& EvidenceCaseReview::sheetFor(const std::string& image) {
    const auto* given = ctx_.myGlobalVariables.evidencesheetData;
    if (given && given->imageFile() == image) return *given;
    // The record and the services record disagree (or nothing was set): the image's own descriptor wins.
    for (const char* module : {"evidenceUI.CaseBurningMacK", "evidenceUI.CaseKyler"}) {
        const auto& d = ctx_.sheets->get(module);
        if (d.imageFile() == image) {
            ctx_.engine.console().print("evidenceCaseReview: evidence sheet " + image + " read with its own descriptor " + module);
            return d;
        }
    }
    ctx_.engine.console().print("evidenceCaseReview: no descriptor for the evidence sheet \"" + image + "\"");
    // With no match, the set descriptor is still preferred; openSheet then opens that descriptor's
    // image, so sheet and frames agree.
    return given ? *given : ctx_.sheets->get("evidenceUI.CaseBurningMacK");
}

engine::ImagePtr EvidenceCaseReview::frame(const std::string& name, double x, double y) {
    return toolkit::frameImage(ctx_.engine, sheet_, *descriptor_, name, x, y);
}

void EvidenceCaseReview::loadPages() {
    PassedData& d = ctx_.passedData;
    // An empty list counts as missing, because the screen needs at least one page to show.
    if (d.evidenceData && !d.evidenceData->empty()) {
        pages_ = *d.evidenceData;
    } else {
        ctx_.engine.console().print("evidenceCaseReview: no evidence pages in the record; the case's pages are built anew");
        pages_ = d.currentInvestigate == names::kKylerCase ? ctx_.iData->getKylerEvidenceData()
                                                     : ctx_.iData->getMooreWarehouseEvidenceData();
    }
    const int wanted = d.evidenceId.value_or(1);
    // Pages count from 1. With 4 pages, an id of 9 shows page 4 and an id of 0 shows page 1; the
    // console reports the change.
    page_ = std::clamp(wanted, 1, int(pages_.size()));
    if (page_ != wanted)
        ctx_.engine.console().print("evidenceCaseReview: evidenceId " + std::to_string(wanted) + " is outside the " +
                                    std::to_string(pages_.size()) + " pages; page " + std::to_string(page_) + " shown");
}

// In this order: the page and the sheet first, then the screen bottom to top, the arrival, the agent's
// explanation (which may free the input before the arrival ends), then the clock and the frame over all.
void EvidenceCaseReview::create() {
    ctx_.fileSave->removeData(flags::kEvidenceNew); // the Evidence button loses its "new" look
    loadPages();
    // Busy before any button exists, so no press acts until the arrival or the agent's explanation
    // frees the input.
    screen_.input.set(InputState::kBusy);
    openSheet();
    buildButtons();
    buildPageAndLockRow();
    // The agent's explanation may free the input before the cover has faded.
    screen_.arrive(*coverGroup_, {.keepsInput = true, .then = [this] {
                                      if (arrivalFreesInput_) screen_.input.release();
                                  }});
    explainBeforeThePhoto();
    showClockAndFrame();
}

void EvidenceCaseReview::openSheet() {
    const std::string image = ctx_.passedData.evidenceSpriteData.value_or("evidenceUI/CaseBurningMacK.png");
    descriptor_ = &sheetFor(image);
    // Opened by the descriptor's own file name, not by the requested one, so the two cannot differ
    // after a fallback.
    sheet_ = ctx_.engine.graphics().newImageSheet(descriptor_->imageFile(), descriptor_->getSheet());
}

// The backdrop, the arrows, Unlock and EXIT.
void EvidenceCaseReview::buildButtons() {
    auto backdrop = frame("EvidenceScreen", 0, 0);
    // Images are placed by their centre, so this puts the left edge at 128: a backdrop 1024 wide
    // is centred at 640.
    backdrop->x = 128 + backdrop->width / 2;
    backdrop->y = backdrop->height / 2;
    view().insert(backdrop);
    right_ = frame("ArrowRight", 1058, 400);
    left_ = frame("ArrowLeft", 228, 400);
    // Unlock and EXIT share one place, and showLockRow keeps exactly one of them visible.
    unlock_ = frame("Unlock", 640, 680);
    exit_ = frame("EXIT", 640, 680);
    for (const auto& o : {right_, left_, unlock_, exit_}) view().insert(o);
    // Two separate switches: isVisible says whether a page lies in that direction, alpha only
    // carries the fade. The fade can therefore run on both arrows alike.
    left_->alpha = right_->alpha = 0;
    setArrowVisibility();
    fadeArrowsIn(1000);
    unlock_->isVisible = false;
    right_->setTouchListener([this](const engine::TouchEvent& e) { return onArrow(+1, e); });
    left_->setTouchListener([this](const engine::TouchEvent& e) { return onArrow(-1, e); });
    exit_->setTouchListener([this](const engine::TouchEvent& e) { return onExit(e); });
    unlock_->setTouchListener([this](const engine::TouchEvent& e) { return onUnlock(e); });
}

// Inserts the groups from bottom to top: page, locks, subtitles, cover. The cover must come last
// of these to darken the rest.
void EvidenceCaseReview::buildPageAndLockRow() {
    pageGroup_ = std::make_shared<engine::Group>();
    lockGroup_ = std::make_shared<engine::Group>();
    coverGroup_ = std::make_shared<engine::Group>();
    view().insert(pageGroup_);
    view().insert(lockGroup_);
    auto subtitleGroup = std::make_shared<engine::Group>();
    view().insert(subtitleGroup);
    subtitles_.attach(subtitleGroup, kSubtitleBottom, kSubtitleWrap);
    view().insert(coverGroup_);
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p) {
            // All twelve lock pictures are made once, hidden, and reused by each page; showLockRow
            // only changes their alpha.
            auto& img = slots_[s][p];
            img = frame(kPartFrames[p], kSlotX[s], kSlotY);
            img->alpha = 0;
            lockGroup_->insert(img);
        }
    // The first page slides in from the right after the 200 ms delay and rests at 800 ms.
    buildPage(1128, 1128, 600, 200);
}

// Before the photo is published the agent explains the page; the page may be used at once.
void EvidenceCaseReview::explainBeforeThePhoto() {
    if (ctx_.passedData.currentInvestigate != names::kKylerCase ||
        ctx_.fileSave->checkVariable(std::string(flags::kKylerPhotoPublished)))
        return;
    // If the clip cannot be loaded, the page opens without voice or subtitles, but the input is
    // freed below all the same.
    voice_ = ctx_.engine.audio().loadSound(kKylerVoice);
    if (voice_) subtitles_.sayClip(kKylerVoice, ctx_.engine.audio().durationMs(voice_));
    auto done = screen_.alive([this](const engine::AudioCompletion& c) {
        // Only the channel now playing may clear the state; a completion from any other is
        // ignored.
        if (c.channel != voiceChannel_) return;
        voiceChannel_ = 0;
        ctx_.engine.audio().release(voice_);
    });
    if (voice_)
        voiceChannel_ = ctx_.engine.audio().play(
            voice_, {.loops = 0, .onComplete = std::move(done), .group = engine::AudioGroup::Voices});
    // Must be cleared before the release, or the arrival's end would release the input a second
    // time and could free it in the middle of a page turn.
    arrivalFreesInput_ = false;
    screen_.input.release();
}

void EvidenceCaseReview::showClockAndFrame() {
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnCase);
    view().insert(ctx_.engine.graphics().newImage("PDAMooreData/Frame.png", 0, 0));
    // The back key always points at EXIT, the one control given to it here.
    keys_ = std::make_unique<ScreenKeys>(ctx_.engine, view(),
                                         ScreenKeys::Setup{.back = [this] { return engine::DisplayObjectPtr(exit_); }});
}

// Makes the current page at the given starting places and slides it to rest. The old text and
// picture must already have been removed or be held elsewhere, since both members are overwritten.
void EvidenceCaseReview::buildPage(double textFrom, double pictureFrom, int time, int delay) {
    const EvidenceRecord& record = pages_[page_ - 1];
    const engine::TextOptions o{.text = record.text, .x = textFrom, .y = 430, .wrapWidth = 500, .fontSize = 24};
    text_ = ctx_.engine.graphics().newText(o);
    text_->anchorX = 0.5;
    text_->alpha = 0;
    picture_ = frame(record.spriteName, pictureFrom, 350);
    picture_->alpha = 0;
    pageGroup_->insert(picture_);
    pageGroup_->insert(text_);
    screen_.tween(text_, {.x = kRestTextX, .alpha = 1, .time = time, .delay = delay});
    screen_.tween(picture_, {.x = kRestPictureX, .alpha = 1, .time = time, .delay = delay});
    showLockRow();
}

// Page 1 of 4 shows only the right arrow and page 4 only the left; a single page shows neither.
void EvidenceCaseReview::setArrowVisibility() {
    const int count = int(pages_.size());
    left_->isVisible = page_ > 1 && count > 1;
    right_->isVisible = page_ < count;
}

// Replaces a fade still running on the same arrow, so a fade out and a fade in do not pull against
// each other.
void EvidenceCaseReview::fadeArrowsIn(int delay) {
    for (const auto& a : {left_, right_}) screen_.tween(a, {.alpha = 1, .time = 200, .delay = delay, .replace = true});
}

// Clears the row left by the previous page, then builds this page's. The pulse tweens must be
// cancelled before alpha is set to 0, or they would bring the old locks back.
void EvidenceCaseReview::showLockRow() {
    for (auto& slot : slots_)
        for (auto& part : slot) {
            screen_.cancelTweensOf(part.get());
            part->alpha = 0;
        }
    pulsing_ = false;
    unlock_->isVisible = false;
    exit_->isVisible = true;
    const EvidenceRecord& record = pages_[page_ - 1];
    // 3 means three locks and 1 a single one; with any other value the page has no row and keeps
    // EXIT.
    if (record.unlock != 3 && record.unlock != 1) return;
    pulsing_ = true;
    chapter_ = record.conversationName.value_or("");
    // A page still to be confirmed offers Unlock in place of EXIT, so the way on is its
    // conversation.
    if (record.notConfirmed) {
        unlock_->isVisible = true;
        exit_->isVisible = false;
    }
    // The number of locks already cleared, 0 if the record gives none.
    const int code = record.code.value_or(0);
    auto show = [&](int s, bool cleared, int iconDelay, int backingDelay) {
        fadeSlotPart(s, cleared ? Cleared : Locked, iconDelay);
        fadeSlotPart(s, cleared ? ClearedBG : LockedBG, backingDelay);
    };
    // With code 2, slots 1 and 2 appear cleared and slot 3 locked. The icons start at 300, 400 and
    // 500 ms, each backing 100 ms after its icon.
    if (record.unlock == 3) {
        for (int s = 1; s <= 3; ++s) show(s - 1, s <= code, 200 + 100 * s, 300 + 100 * s);
    } else {
        // A single lock uses the middle slot, index 1.
        show(1, code >= 1, 400, 500);
    }
}

// Fades in one picture of a slot. An icon then simply stays, while a backing goes on to pulse, or
// is hidden again if pulsing has been turned off meanwhile.
void EvidenceCaseReview::fadeSlotPart(int slot, Part part, int delay) {
    const auto& image = slots_[slot][part];
    const bool backing = part == LockedBG || part == ClearedBG;
    screen_.tween(image, {.alpha = 1, .time = 200, .delay = delay, .onComplete = [this, image, backing] {
                              if (!backing) return;
                              if (pulsing_) pulse(image, true);
                              else image->alpha = 0;
                          }});
}

// Each call runs one half of the swing and starts the opposite half when done. A half takes 400 ms
// of waiting and 800 of fading, so a full swing lasts 2400 ms until pulsing_ is cleared or the
// tween is cancelled.
void EvidenceCaseReview::pulse(const engine::ImagePtr& backing, bool down) {
    screen_.tween(backing, {.alpha = down ? kPulseLow : 1.0, .time = 800, .delay = 400, .onComplete = [this, backing, down] {
                                if (pulsing_) pulse(backing, !down);
                            }});
}

bool EvidenceCaseReview::onArrow(int step, const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Began) return true;
    const int next = page_ + step;
    // The range is tested first, so a press beyond the last page does not take the input.
    if (next < 1 || next > int(pages_.size()) || !screen_.input.take()) return true;
    page_ = next;
    for (const auto& a : {left_, right_}) screen_.tween(a, {.alpha = 0, .time = 200, .replace = true});
    const bool forward = step > 0;
    // buildPage overwrites the members, so the old objects are held here until they have slid out.
    auto oldText = text_;
    auto oldPicture = picture_;
    screen_.tween(oldText, {.x = forward ? -672.0 : 1528.0, .alpha = 0, .time = 300, .delay = 20});
    // Text and picture share the same time and delay, so the picture's completion can remove both
    // and build the next page.
    screen_.tween(oldPicture, {.x = forward ? -372.0 : 1128.0, .alpha = 0, .time = 300, .delay = 20,
                               .onComplete = [this, oldText, oldPicture, forward] {
                                   oldText->removeSelf();
                                   oldPicture->removeSelf();
                                   buildPage(forward ? 1128 : -372, forward ? 1660 : -404, 400, 10);
                                   // The new page's tweens end at 10 + 400 = 410 ms; only then may
                                   // another arrow be pressed.
                                   screen_.after(410, [this] { screen_.input.release(); });
                                   // Changed now, while both arrows are faded out, so neither
                                   // appears or vanishes abruptly.
                                   setArrowVisibility();
                                   fadeArrowsIn(forward ? 400 : 500);
                               }});
    return true;
}

bool EvidenceCaseReview::onExit(const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Began || !screen_.input.take()) return true;
    // The voice stops only when the cover has closed, just before the scene changes.
    screen_.depart(*coverGroup_, {.then = [this] {
                                      stopVoice();
                                      ctx_.engine.scenes().gotoScene(names::kPDACaseView);
                                  }});
    return true;
}

bool EvidenceCaseReview::onUnlock(const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Began || !screen_.input.take()) return true;
    screen_.depart(*coverGroup_, {.then = [this] { unlock(); }});
    return true;
}

// The page's step: its chapter starts as the router starts one.
void EvidenceCaseReview::unlock() {
    PassedData& d = ctx_.passedData;
    d.evidenceId = page_;
    // Without a chapter there is no conversation to start, so the press ends as EXIT does, with a
    // note on the console.
    if (chapter_.empty()) {
        ctx_.engine.console().print("evidenceCaseReview: page " + std::to_string(page_) +
                                    " waits for a step but names no chapter; back to the case");
        stopVoice();
        ctx_.engine.scenes().gotoScene(names::kPDACaseView);
        return;
    }
    d.nextScene = chapter_;
    const bool thirdStep = ctx_.fileSave->checkVariable(std::string(flags::kMooreInsuranceC));
    // Only this chapter has a later variant here, chosen once the insurance flag is set; otherwise
    // nextSceneId is left as it was.
    if (chapter_ == "CallJonathanScotch" && thirdStep) d.nextSceneId = 2;
    startChapterRecord(d); // as the router starts one, with no kind of next scene left pending
    d.nextSceneType.reset();
    // The agent's line is ended before the music starts, so the two do not overlap.
    stopVoice();
    playMusicTrack(ctx_, kUnlockMusic);
    ctx_.engine.scenes().gotoScene(names::kConversationScene);
}

// Called both on departure and from exit; zeroing the channel keeps the second call from stopping
// a channel that is no longer this screen's.
void EvidenceCaseReview::stopVoice() {
    if (voiceChannel_) ctx_.engine.audio().stop(voiceChannel_);
    voiceChannel_ = 0;
    if (voice_) ctx_.engine.audio().release(voice_);
    subtitles_.clear();
}

void EvidenceCaseReview::exit() {
    keys_.reset();
    // With this cleared, a backing tween that still completes starts no further pulse while the
    // screen ends.
    pulsing_ = false;
    screen_.end();
    stopVoice();
}

} // namespace tamsel
