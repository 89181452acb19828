/*
 * Builds the case scene and hands its parts to the manager, which then runs the touches. The
 * groups are created bottom to top, and the layer and tab lists are completed before the manager
 * receives pointers to them. The scene keeps the key focus, moving it to the checklist or its
 * popup while one is open, and carries out the manager's request to leave at most once.
 */
#include "game/case/PDACaseView.h"

#include "engine/core/Engine.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "game/state/storyNames.h"
#include "game/toolkit/SheetDescriptor.h"

namespace tamsel {

namespace {
// The shared resting centre of the portrait layers, from which the tilt moves them.
constexpr engine::Point kPortraitRest{640, 440};
}

PDACaseView::PDACaseView(GameContext& context)
    : ctx_(context), manager_(std::make_unique<PDACaseManager>(context)) {}

PDACaseView::~PDACaseView() = default;

// Adds a new group on top of those already in the view, so the order of calls in create is the
// drawing order.
engine::GroupPtr PDACaseView::group() {
    auto g = std::make_shared<engine::Group>();
    view().insert(g);
    return g;
}

void PDACaseView::create() {
    // The sheet.
    const auto& descriptor = ctx_.sheets->get("PDAMooreData.PDAMaKay");
    auto sheet = ctx_.engine.graphics().newImageSheet(kSheet, descriptor.getSheet());

    // Groups, bottom to top, then the cover's group and the frame over everything.
    layers_.assign(5, PDALayer{});
    // Layer 0 is the still background: it gets no parallax and no rest. Layers 1 to 4 hold the
    // portraits and get both.
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].group = group();
        layers_[i].parallax = i > 0;
        if (i > 0) layers_[i].rest = kPortraitRest;
    }
    auto tabsGroup = group();
    auto searchFade = group();
    auto spare = group();
    checklistGroup_ = group();
    popupGroup_ = group();
    auto subtitleGroup = group();
    auto coverGroup = group();
    // Inserted after the cover's group, so the frame stays visible while the screen fades to
    // black.
    auto frame = ctx_.engine.graphics().newImage(kFrame, 0, 0);
    view().insert(frame);

    // The tab list; the Kyler case has its own evidence sheet.
    const bool moore = ctx_.fileSave->checkVariable(std::string(flags::kMooreActive));
    struct TabRow {
        const char* name;
        engine::Point centre;
    };
    // The middle place belongs to Moore while that case is active and to Kyler otherwise; the
    // other two do not change.
    const TabRow rows[] = {{"TabHolly", {340, 485}}, {moore ? "TabMoore" : "TabKyler", {640, 485}}, {"TabWilliams", {980, 485}}};
    for (const auto& row : rows) {
        PDATab tab;
        tab.group = tabsGroup;
        tab.name = row.name;
        tab.centre = row.centre;
        tabs_.push_back(std::move(tab));
    }
    // Image and descriptor are set as a pair, because the evidence screen uses the given
    // descriptor only if it names the same image.
    if (!moore) {
        ctx_.passedData.evidenceSpriteData = "evidenceUI/CaseKyler.png";
        ctx_.myGlobalVariables.evidencesheetData = &ctx_.sheets->get("evidenceUI.CaseKyler");
    }

    // The manager.
    engine::SpriteSequence ring;
    ring.name = "buttonOn";
    // Falls back to frame 1 if the sheet has no such name; the 25 frames then run from there.
    ring.start = descriptor.getFrameIndex("A1ButtonOn_00000").value_or(1);
    ring.count = 25;
    ring.timeMs = 0; // one frame per engine frame
    ring.loopCount = 1;
    PDACaseSetup setup;
    setup.descriptor = &descriptor;
    setup.sheet = sheet;
    setup.layers = &layers_;
    setup.tabs = &tabs_;
    setup.ringSequences = {ring};
    setup.searchFadeGroup = searchFade;
    setup.spareGroup = spare;
    setup.leave = [this](const std::string& scene) {
        // A second request to leave is dropped, so only one scene change is asked for.
        if (leaving_) return;
        leaving_ = true;
        ctx_.engine.scenes().gotoScene(scene);
    };
    setup.coverGroup = coverGroup;
    setup.checklistGroup = checklistGroup_;
    setup.popupGroup = popupGroup_;
    setup.subtitleGroup = subtitleGroup;
    manager_->initialize(std::move(setup));
    keys_ = std::make_unique<ScreenKeys>(ctx_.engine, view(),
                                         ScreenKeys::Setup{.controls = [this] { return keyControls(); },
                                                           .back = [this] { return keyBack(); }});
}

// The popup lies over the list, so its controls win whenever it has any; the list's are used when
// it has none.
KeyFocus::Controls PDACaseView::keyControls() {
    if (manager_->checklistOpen()) {
        auto popup = KeyFocus::touchableIn(*popupGroup_);
        return popup.empty() ? KeyFocus::touchableIn(*checklistGroup_) : popup;
    }
    auto controls = KeyFocus::touchableIn(view());
    // The background answers touches only to pass them by; it is nobody to choose.
    if (!layers_.empty() && layers_.front().image) std::erase(controls, engine::DisplayObjectPtr(layers_.front().image));
    return controls;
}

// Only the checklist has a way back: its popup's Cancel (left of Confirm) or the list's Back (below the rows).
engine::DisplayObjectPtr PDACaseView::keyBack() {
    if (!manager_->checklistOpen()) return nullptr;
    // Holds only the popup's or the list's controls here, since the checklist is known to be open.
    // The choice of first or last below relies on their order.
    const auto controls = keyControls();
    if (controls.empty()) return nullptr;
    return KeyFocus::touchableIn(*popupGroup_).empty() ? controls.back() : controls.front();
}

void PDACaseView::enter() { ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnCase); }

void PDACaseView::exit() { keys_.reset(); }

// The keys go before the manager shuts down, because their callbacks ask it whether the checklist
// is open.
void PDACaseView::destroy() {
    keys_.reset();
    manager_->shutDown();
}

} // namespace tamsel
