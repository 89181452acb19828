/*
 * Runs the case screen for a scene that supplies the groups and the layer and tab lists. Setup
 * starts the arrival fade, loads the portraits, builds tab sets and buttons, hooks up the tilt
 * and, for the Kyler case, picks one of four arrangements last. Touch handlers take the shared
 * input state before acting, so a second press is ignored until a tween, a callback or the closing
 * checklist releases it. A press that leaves writes its exit into the passed data first, then
 * fades to black, and the end of that fade tears the screen down and names the next scene.
 */
#include "game/case/PDACaseManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/case/textBoxCheckList.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"
#include "game/state/storyFlags.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

// The scale of a tab that is folded away; fadeTab grows from it to 1 and shrinks back to it.
constexpr double kTenth = 0.1;

// Button places (centres) on the stage.
constexpr engine::Point kEvidenceAt{328, 680}, kTravelAt{283, 90}, kStopWorkingAt{978, 680};
constexpr double kSubtitleBottom = 172, kSubtitleWrap = 560;

// A tab's three segments: frame, the turn it starts from, and its delay when unfolding and folding.
struct Segment {
    const char* frame; // empty: the name tab, named like the tab
    double rotation;
    int delay;
};

// A full-screen trimmed picture answers only where it has kept pixels, so the people and tabs that share
// one centre can each be touched where they are painted.
bool onPaintedPart(const engine::DisplayObject& object, double sx, double sy) {
    // Objects that are not images have no trim data, so their ordinary hit test decides.
    if (object.kind() != engine::DisplayObject::Kind::Image) return object.hitTest(sx, sy);
    const auto& image = static_cast<const engine::Image&>(object);
    // An untrimmed image has no smaller kept area to test against, so the touch counts.
    if (!image.source.trimmed) return true;
    const engine::Point p = image.stageToLocal(sx, sy);
    // The right and lower edges are exclusive: with sourceX 100 and width 50, a local x of 100
    // answers and 150 does not.
    return p.x >= image.source.sourceX && p.y >= image.source.sourceY &&
           p.x < image.source.sourceX + image.source.width && p.y < image.source.sourceY + image.source.height;
}

struct KylerRow {
    int number;
    const char* voice;
};
// Looked up by position as arrangement minus one, so the rows must stay in arrangement order.
constexpr std::array<KylerRow, 4> kKylerVoices = {{{1, "ConversationAudio/TVO1.ogg"},
                                                   {2, "ConversationAudio/TVO4.ogg"},
                                                   {3, "ConversationAudio/TVO41.ogg"},
                                                   {4, "ConversationAudio/TVO2.ogg"}}};

} // namespace

PDACaseManager::PDACaseManager(GameContext& context) : ctx_(context), screen_(context), subtitles_(context) {}

// shutDown resets the checklist, so a pointer still held here means no shutDown followed its
// creation. Releasing it gives up ownership without running its destructor.
PDACaseManager::~PDACaseManager() {
    // Without the scene's destroy the engine is tearing down after the game context; nothing more is cleaned.
    if (checklist_) (void)checklist_.release();
}

void PDACaseManager::ease(const engine::DisplayObjectPtr& object, toolkit::TweenParams params) {
    screen_.ease(object, std::move(params));
}

// The order matters: portraits are loaded before the tilt registers their images, and the Kyler
// arrangement comes last because it changes the buttons and uses the subtitles set up above it.
void PDACaseManager::initialize(PDACaseSetup setup) {
    setup_ = std::move(setup);
    // Counts tabs from 1; 0 means that no tab set is unfolded.
    chosen_ = 0;
    locked_ = false;
    arrangement_ = 0;
    // Read later, when the arrival ends, and so set before the arrival starts. The Kyler
    // arrangement turns it off.
    arrivalFreesInput_ = true;

    // A Kyler voice line may free the input before the cover has faded.
    screen_.arrive(*setup_.coverGroup, {.keepsInput = true, .then = [this] {
                                            if (arrivalFreesInput_) screen_.input.release();
                                        }});

    // The portraits.
    if (setup_.descriptor && setup_.layers)
        ctx_.iData->getPDAImageData("", *setup_.descriptor, setup_.sheet, *setup_.layers,
                                    [this](const engine::TouchEvent& e) { return onCharSelect(e); });
    // Tab sets and buttons.
    addUIData(setup_.sheet);
    // The tilt parallax, in layer order.
    hasGyro_ = gyro_.initialize(ctx_.engine.gyroscope());
    // Only layers that have parallax, an image and a resting place are registered; a layer without
    // a rest, such as the background, stays still.
    if (hasGyro_ && setup_.layers) {
        for (const auto& layer : *setup_.layers)
            if (layer.parallax && layer.image && layer.rest) gyro_.registerImage(layer.image, layer.rest->x, layer.rest->y);
        gyroListener_ = ctx_.engine.gyroscope().addListener(
            screen_.alive([this](double rx, double ry) { gyro_.onGyroscopeUpdate(rx, ry); }));
    }
    // The search exit's second cover, over the portraits and tabs alone: they go dark before what lies above.
    if (setup_.searchFadeGroup) {
        // Starts transparent and stays so until onSearch fades it in together with the main cover.
        const auto& searchFade = screen_.cover(*setup_.searchFadeGroup);
        searchFade->alpha = 0;
        searchFade->name = "searchFade";
    }
    // Spoken lines are written at the top, clear of the buttons and the tab sets; then the Kyler case.
    if (setup_.subtitleGroup) subtitles_.attach(setup_.subtitleGroup, kSubtitleBottom, kSubtitleWrap);
    if (ctx_.passedData.currentInvestigate == names::kKylerCase) applyKylerArrangement();
}

engine::ImagePtr PDACaseManager::frameImage(const std::string& frame, double x, double y) {
    // Without a descriptor the frames come from the general UI sheet, so the manager can still
    // build its tabs and buttons.
    if (!setup_.descriptor) return toolkit::frameImage(ctx_.engine, nullptr, ctx_.sheets->get("UI.UISprites"), frame, x, y);
    return toolkit::frameImage(ctx_.engine, setup_.sheet, *setup_.descriptor, frame, x, y);
}

void PDACaseManager::addUIData(const engine::ImageSheetPtr& sheet) {
    setup_.sheet = sheet;
    if (setup_.tabs)
        for (auto& tab : *setup_.tabs) buildTab(tab);
    addButtons();
}

// Builds the four pieces of one set, hidden and turned away from their resting angle of 0. unfold
// later turns and fades them in.
void PDACaseManager::buildTab(PDATab& tab) {
    const double cx = tab.centre.x, cy = tab.centre.y;
    tab.nameTab = frameImage(tab.name, cx, cy);
    tab.nameTab->xScale = tab.nameTab->yScale = kTenth;
    tab.nameTab->rotation = -90;
    tab.interviewTab = frameImage("TabInterview", cx, cy);
    tab.interviewTab->rotation = -180;
    tab.searchTab = frameImage("TabSearch", cx, cy);
    tab.searchTab->rotation = -270;
    tab.ring = ctx_.engine.graphics().newSprite(setup_.sheet, setup_.ringSequences, cx, cy);
    tab.ring->name = "buttonOn";
    // The ring goes into the group first, which puts it beneath the three tabs.
    for (const engine::DisplayObjectPtr& o : {engine::DisplayObjectPtr(tab.ring), engine::DisplayObjectPtr(tab.nameTab),
                                              engine::DisplayObjectPtr(tab.interviewTab), engine::DisplayObjectPtr(tab.searchTab)}) {
        o->alpha = 0;
        if (tab.group) tab.group->insert(o);
    }
    // The listeners keep this address, so the tab list must not grow or move once the tabs are
    // built. The scene fills it completely before calling initialize.
    const PDATab* t = &tab;
    tab.interviewTab->setTouchListener([this, t](const engine::TouchEvent& e) { return onInterview(*t, e); });
    tab.searchTab->setTouchListener([this, t](const engine::TouchEvent& e) { return onSearch(*t, e); });
}

void PDACaseManager::addButtons() {
    // The flag only chooses the picture here; the evidence screen removes it when it opens.
    const bool fresh = ctx_.fileSave->checkVariable(std::string(flags::kEvidenceNew));
    evidence_ = frameImage(fresh ? "EvidenceNew" : "Evidence", kEvidenceAt.x, kEvidenceAt.y);
    travel_ = frameImage("Travel", kTravelAt.x, kTravelAt.y);
    stopWorking_ = frameImage("StopWorking", kStopWorkingAt.x, kStopWorkingAt.y);
    // Both conditions are needed: permission in the passed data and being at home. Kyler
    // arrangement 3 shows the button regardless.
    stopWorking_->isVisible =
        ctx_.passedData.canQuitWork == true && ctx_.fileSave->getLocation() == "TamselHome";
    namespace exits = names::caseExit;
    evidence_->setTouchListener([this](const engine::TouchEvent& e) { return onButton(exits::kShowEvidence, e); });
    travel_->setTouchListener([this](const engine::TouchEvent& e) { return onButton(exits::kShowMap, e); });
    stopWorking_->setTouchListener([this](const engine::TouchEvent& e) { return onButton(exits::kStopWorking, e); });
    // The buttons share the tab sets' group.
    auto group = setup_.tabs && !setup_.tabs->empty() ? setup_.tabs->front().group : setup_.spareGroup;
    if (group)
        for (const auto& b : {evidence_, travel_, stopWorking_}) group->insert(b);
}

// Picks the arrangement from four flags, tested in order. Published, not fresh, quick set and full
// unset gives 3; the same with full set gives 4. Published with neither search flag also falls
// through to 4.
void PDACaseManager::applyKylerArrangement() {
    FileSave& save = *ctx_.fileSave;
    const bool published = save.checkVariable(std::string("KylerPhotoPublished"));
    const bool fresh = save.checkVariable(std::string(flags::kEvidenceNew));
    const bool quick = save.checkSearchVariable("Kylerq6");
    const bool full = save.checkSearchVariable("Kylerf6");
    if (!published) arrangement_ = 1;
    else if (fresh && quick) arrangement_ = 2;
    else if (!fresh && quick && !full) arrangement_ = 3;
    else arrangement_ = 4;

    travel_->isVisible = false;
    // Only arrangement 4 lets the portraits be chosen; in the others onCharSelect swallows the
    // press.
    locked_ = arrangement_ != 4;
    // Before publication the Evidence button is held back: hidden for 4000 ms, then faded in over
    // 1000, so fully shown after 5 seconds.
    if (arrangement_ == 1) {
        evidence_->alpha = 0;
        ease(evidence_, {.alpha = 1, .time = 1000, .delay = kPhotoButtonDelayMs});
    }
    if (arrangement_ == 3) stopWorking_->isVisible = true;
    // Cleared before the release. Otherwise the end of the arrival would release the input again,
    // perhaps while a press made in the meantime still holds it.
    arrivalFreesInput_ = false;
    screen_.input.release();
    playVoice(kKylerVoices[arrangement_ - 1].voice);
}

// Replaces any running line with a new one and its subtitles. If the clip cannot be loaded,
// nothing is said or written and the screen carries on.
void PDACaseManager::playVoice(const std::string& path) {
    auto& audio = ctx_.engine.audio();
    if (voiceChannel_) audio.stop(voiceChannel_);
    voice_ = audio.loadSound(path);
    if (!voice_) return;
    subtitles_.sayClip(path, audio.durationMs(voice_));
    voiceChannel_ = audio.play(voice_, {.loops = 0, .onComplete = screen_.alive([this](const engine::AudioCompletion& c) {
                                            // A late completion from an earlier channel must not
                                            // clear the channel or release the sound of the line
                                            // now playing.
                                            if (c.channel != voiceChannel_) return;
                                            voiceChannel_ = 0;
                                            ctx_.engine.audio().release(voice_);
                                        }),
                                        .group = engine::AudioGroup::Voices});
}

// Returning false lets the touch reach what lies below; true consumes it, even when nothing
// happens. The input taken here is released at once if no tab set is to open, otherwise by the
// search tab's tween in unfold.
bool PDACaseManager::onCharSelect(const engine::TouchEvent& event) {
    if (!event.target || !onPaintedPart(*event.target, event.x, event.y)) return false;
    if (event.phase != engine::TouchPhase::Began) return true;
    // The lock is tested first, so a press on a locked portrait never takes the input.
    if (locked_ || !screen_.input.take()) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep3High);
    // A portrait named Holly looks for the set TabHolly, so portrait and tab names must keep this
    // pairing.
    const std::string wanted = "Tab" + event.target->name;
    int found = 0;
    if (setup_.tabs)
        for (size_t i = 0; i < setup_.tabs->size(); ++i)
            if ((*setup_.tabs)[i].name == wanted) found = int(i) + 1;
    // No matching set, or the set already open: nothing will unfold to free the input, so it is
    // released here.
    if (found == 0 || found == chosen_) {
        screen_.input.release();
        return true;
    }
    // The old set folds while the new one unfolds; it must be found through chosen_ before that is
    // overwritten.
    if (chosen_) fold((*setup_.tabs)[chosen_ - 1]);
    chosen_ = found;
    unfold((*setup_.tabs)[chosen_ - 1]);
    return true;
}

// Brings the tabs in 400 ms apart: search, interview, name. Each fades in over 200 ms and turns
// for 1200, so they come to rest at 1400, 1800 and 2200 ms.
void PDACaseManager::unfold(PDATab& tab) {
    // A fold of this set still under way gives way to the unfolding.
    for (const engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(tab.ring.get()),
                                           static_cast<engine::DisplayObject*>(tab.nameTab.get()),
                                           static_cast<engine::DisplayObject*>(tab.interviewTab.get()),
                                           static_cast<engine::DisplayObject*>(tab.searchTab.get())})
        screen_.cancelTweensOf(o);
    tab.ring->alpha = 1;
    tab.ring->setSequence("buttonOn");
    tab.ring->play();
    // fadeTab also puts each tab at its starting angle, so these calls come before the turning
    // tweens.
    fadeTab(tab.searchTab, 200, -270, true);
    fadeTab(tab.interviewTab, 600, -180, true);
    fadeTab(tab.nameTab, 1000, -90, true);
    // The input is freed when the search tab rests, at 200 + 1200 = 1400 ms, which is kUnfoldMs.
    // The other two may still be turning, and a new choice can fold them from there.
    ease(tab.searchTab, {.rotation = 0, .time = 1200, .delay = 200, .transition = "inOutBack",
                         .onComplete = [this](const engine::DisplayObjectPtr&) { screen_.input.release(); }});
    ease(tab.interviewTab, {.rotation = 0, .time = 1200, .delay = 600, .transition = "inOutBack"});
    ease(tab.nameTab, {.rotation = 0, .time = 1200, .delay = 1000, .transition = "inOutBack"});
}

// fromRotation matters only when fading in; a fold leaves the angle alone, and its callers pass 0.
void PDACaseManager::fadeTab(const engine::ImagePtr& image, int delay, double fromRotation, bool in) {
    if (in) {
        image->rotation = fromRotation;
        ease(image, {.xScale = 1, .yScale = 1, .alpha = 1, .time = 200, .delay = double(delay)});
    } else {
        ease(image, {.xScale = kTenth, .yScale = kTenth, .alpha = 0, .time = 200, .delay = double(delay)});
    }
}

void PDACaseManager::fold(PDATab& tab) {
    fadeTab(tab.searchTab, 200, 0, false);
    fadeTab(tab.interviewTab, 600, 0, false);
    fadeTab(tab.nameTab, 1000, 0, false);
    // Waits until the name tab has gone, at 1000 + 200 = 1200 ms, so the ring is the last piece to
    // disappear.
    ease(tab.ring, {.alpha = 0, .time = 500, .delay = 1200});
}

bool PDACaseManager::onInterview(const PDATab& tab, const engine::TouchEvent& event) {
    if (!event.target || !onPaintedPart(*event.target, event.x, event.y)) return false;
    if (event.phase != engine::TouchPhase::Began) return true;
    // Kyler's set offers no interview. The name is tested before the input is taken, so that press
    // leaves the screen usable.
    if (tab.name == "TabKyler" || !screen_.input.take()) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep4);
    // Created on the first interview and used again for later ones until shutDown.
    if (!checklist_) checklist_ = std::make_unique<TextBoxCheckList>(ctx_);
    const InterviewQuestions questions = ctx_.iData->getInterviewQuestions(tab.name);
    // The input stays taken while the list is open; onChecklistClosed gives it back.
    checklist_->initialize(screen_.alive([this] { onChecklistClosed(); }), setup_.checklistGroup, setup_.popupGroup,
                           questions.list);
    return true;
}

bool PDACaseManager::checklistOpen() const { return checklist_ && checklist_->isOpen(); }

void PDACaseManager::onChecklistClosed() {
    screen_.input.release();
    // The checklist came back to the PDA's place for the clock.
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnCase);
}

bool PDACaseManager::onSearch(const PDATab& tab, const engine::TouchEvent& event) {
    if (!event.target || !onPaintedPart(*event.target, event.x, event.y)) return false;
    if (event.phase != engine::TouchPhase::Began) return true;
    // Takes the input with state 2, which marks a departure for a search rather than ordinary
    // business.
    if (!screen_.input.take(2)) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep4);
    ctx_.passedData.caseExit = names::caseExit::kShowSearch;
    // The whole tab name is passed on, such as TabHolly, not the bare person's name.
    ctx_.passedData.searchTarget = tab.name;
    // This cover has no follow-up of its own; the main cover's fade alone leads to leave.
    if (setup_.searchFadeGroup) screen_.depart(*setup_.searchFadeGroup);
    departIntoBlack();
    return true;
}

// Serves all three buttons. The exit must be recorded before the fade, because leave reads it back
// from the passed data to choose the scene.
bool PDACaseManager::onButton(const char* exit, const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Began) return true;
    if (!screen_.input.take()) return true;
    ctx_.engine.audio().play(ctx_.myGlobalVariables.beep4);
    ctx_.passedData.caseExit = exit;
    departIntoBlack();
    return true;
}

// The Kyler case takes presses while the arrival still fades; the departure cancels that fade.
void PDACaseManager::departIntoBlack() {
    screen_.depart(*setup_.coverGroup, {.then = [this] { leave(); }});
}

// Runs once the screen is black, so removing the pictures is not seen. It stops the tilt feed and
// the voice before handing over the scene name.
void PDACaseManager::leave() {
    if (setup_.layers)
        for (auto& layer : *setup_.layers)
            if (layer.image) layer.image->removeSelf();
    for (const auto& b : {evidence_, travel_, stopWorking_})
        if (b) b->removeSelf();
    if (gyroListener_) ctx_.engine.gyroscope().removeListener(gyroListener_);
    // Zeroed so that shutDown, which follows when the scene is destroyed, does not remove the
    // listener twice.
    gyroListener_ = 0;
    if (hasGyro_) gyro_.initialize(ctx_.engine.gyroscope());
    if (voiceChannel_) ctx_.engine.audio().stop(voiceChannel_);
    voiceChannel_ = 0;
    if (voice_) ctx_.engine.audio().release(voice_);
    subtitles_.clear();

    PassedData& d = ctx_.passedData;
    // An exit that matches none of the three below, a search among them, keeps the default scene.
    const std::string exit = d.caseExit.value_or("");
    std::string scene = names::kB3scanATest;
    if (exit == names::caseExit::kShowEvidence) {
        // The review opens at its first page, with the page list of the current case built anew.
        d.evidenceId = 1;
        d.evidenceData = d.currentInvestigate == names::kKylerCase ? ctx_.iData->getKylerEvidenceData()
                                                              : ctx_.iData->getMooreWarehouseEvidenceData();
        scene = names::kEvidenceCaseReview;
    } else if (exit == names::caseExit::kShowMap) {
        d.mapId = 3;
        scene = names::kDisplayMap;
    } else if (exit == names::caseExit::kStopWorking) {
        d.nextSceneType = names::next::kStopWorking;
        d.currentScene = "";
        scene = names::kGameLoop;
    }
    if (setup_.leave) setup_.leave(scene);
}

// Repeats part of leave because the scene can be destroyed without a departure. The zeroed
// listener and channel make those steps do nothing the second time.
void PDACaseManager::shutDown() {
    screen_.end();
    if (gyroListener_) ctx_.engine.gyroscope().removeListener(gyroListener_);
    gyroListener_ = 0;
    if (voiceChannel_) ctx_.engine.audio().stop(voiceChannel_);
    voiceChannel_ = 0;
    if (voice_) ctx_.engine.audio().release(voice_);
    checklist_.reset();
}

} // namespace tamsel
