/*
 * Turns the records left in the passed data into pages and, when the player leaves, saves the
 * flags those pages unlock. create() gathers results_, then build() makes the display objects once
 * and show() refills them for page_, which counts from 1. turnPage() and grantAndLeave() are the
 * touch handlers; busy_, leaving_ and lastSeen_ decide whether they may act.
 */
#include "game/search/searchScanResults.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyNames.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

constexpr engine::Color kHeaderColour{255, 205, 205, 255}, kBonusColour{225, 55, 55, 255};
constexpr int kArrowOpacity = 40;

} // namespace

searchScanResults::searchScanResults(GameContext& context) : ctx_(context), screen_(context) {}

searchScanResults::~searchScanResults() { screen_.end(); }

void searchScanResults::create() {
    ctx_.engine.scenes().removeAll();
    const PassedData& d = ctx_.passedData;
    const std::string target = d.searchTarget.value_or("");
    // Each record is looked up alone, so an empty answer can be tied to its id. One record may add
    // several pages, and pages keep the records' order.
    for (const auto& record : d.searchData.value_or(std::vector<SearchResultRecord>{})) {
        auto found = iSearchData::getSearchResultsText(target, {record});
        if (found.empty())
            ctx_.engine.console().print("searchScanResults: no result \"" + record.id + "\" for searchTarget \"" +
                                        target + "\"; page skipped");
        results_.insert(results_.end(), found.begin(), found.end());
    }
    if (results_.empty()) {
        ctx_.engine.console().print("searchScanResults: nothing to show; back to the case screen");
        // build() has not run on this path and the display pointers are null; leaving_ makes
        // turnPage() and grantAndLeave() return before they touch them.
        leaving_ = true;
        ctx_.engine.scenes().gotoScene(names::kPDACaseView);
        return;
    }
    build();
    show(results_.front());
    setNavigation();
    ctx_.engine.events().dispatchEvent(names::clockEvent::kShowOnCase, nlohmann::json::object());
    keys_ = std::make_unique<ScreenKeys>(
        ctx_.engine, view(),
        ScreenKeys::Setup{.controls = [this] { return KeyFocus::touchableAmong({left_, right_, exit_}); },
                          .back = [this] { return engine::DisplayObjectPtr(exit_); }});
}

void searchScanResults::exit() {
    keys_.reset();
    screen_.end();
}

engine::TextPtr searchScanResults::makeText(const std::string& s, double x, double y, bool bold,
                                            engine::Color color, double wrap) {
    const engine::TextOptions o{.text = s, .x = x, .y = y, .wrapWidth = wrap, .fontSize = ResultsPageLayout::kFontSize,
                                .bold = bold, .color = color};
    auto t = ctx_.engine.graphics().newText(o);
    t->name = s;
    return t;
}

void searchScanResults::onFirstContact(const engine::DisplayObjectPtr& object, std::function<void()> fn) {
    object->setTouchListener([fn = std::move(fn)](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Began) fn();
        return true;
    });
}

void searchScanResults::build() {
    auto& gfx = ctx_.engine.graphics();
    const auto& desc = ctx_.sheets->get("ScanSearch.WarehouseSearchScan");
    sheet_ = gfx.newImageSheet(desc.imageFile(), desc.getSheet());
    // Stacking follows insertion, so the order of the calls below matters: background first, the
    // outer frame image last and above the rest.
    auto frame = [&](const char* name, double x, double y) {
        auto img = toolkit::frameImage(ctx_.engine, sheet_, desc, name, x, y);
        view().insert(img);
        return img;
    };
    auto bg = frame("xBGImage", 0, 0);
    bg->anchorX = bg->anchorY = 0;
    bg->x = 128;

    auto panel = gfx.newRoundedRect(290, 150, 700, 300, 20);
    panel->stroke = {220, 220, 255, 255};
    panel->strokeWidth = 4;
    panel->fill = {0, 0, 20, 50};
    panel->name = "resultsPanel";
    view().insert(panel);

    header_ = makeText("", ResultsPageLayout::kLeft, ResultsPageLayout::kHeaderTop, true, kHeaderColour);
    view().insert(header_);
    right_ = frame("RightArrow", 928, 400);
    left_ = frame("LeftArrow", 348, 400);
    for (const auto& arrow : {right_, left_}) arrow->hitByOpacity(kArrowOpacity);
    body_ = makeText("", ResultsPageLayout::kLeft, ResultsPageLayout::kBodyTop, false, {255, 255, 255, 255});
    view().insert(body_);
    bonus_ = makeText("", ResultsPageLayout::kLeft, ResultsPageLayout::kBonusTop, true, kBonusColour);
    view().insert(bonus_);
    // The labels are not wrapped, so each takes touches on its own word only.
    next_ = makeText("NEXT", 848, 465, false, {255, 255, 255, 255}, 0);
    previous_ = makeText("PREVIOUS", 373, 465, false, {255, 255, 255, 255}, 0);
    view().insert(next_);
    view().insert(previous_);
    exit_ = frame("Exit", 978, 600);
    exit_->hitByOpacity(kArrowOpacity);
    view().insert(gfx.newImage("PDAMooreData/Frame.png", 0, 0));

    onFirstContact(right_, [this] { turnPage(1); });
    onFirstContact(next_, [this] { turnPage(1); });
    onFirstContact(left_, [this] { turnPage(-1); });
    onFirstContact(previous_, [this] { turnPage(-1); });
    onFirstContact(exit_, [this] { grantAndLeave(); });
}

// Needs build() to have run. The bonus line is hidden when its flag is already saved; an entry
// without a flag keeps its line visible.
void searchScanResults::show(const SearchResultEntry& entry) {
    header_->setText(entry.header);
    header_->name = entry.header;
    bonus_->setText(entry.bonus);
    bonus_->name = entry.bonus;
    bonus_->isVisible = !(entry.unlockVariable && ctx_.fileSave->checkVariable(entry.unlockVariable));
    // A fresh body text each page, in the same place, width and font.
    const double alpha = body_->alpha;
    // Placed only after the new header text is set, because the header's height decides the top:
    // height 30 gives max(220, 180 + 30 + 4) = 220, height 60 gives 244.
    auto fresh = makeText(entry.body, ResultsPageLayout::kLeft, ResultsPageLayout::bodyTop(header_->height), false,
                          {255, 255, 255, 255});
    fresh->alpha = alpha;
    fresh->name = entry.body;
    const auto& kids = view().children();
    // The old body is still in the view here, so its index can be found and the new text put at
    // the same depth; removing it first would lose that place.
    const auto at = std::find(kids.begin(), kids.end(), std::static_pointer_cast<engine::DisplayObject>(body_));
    view().insertAt(static_cast<size_t>(at - kids.begin()), fresh);
    body_->removeSelf();
    body_ = fresh;
}

void searchScanResults::setNavigation() {
    const bool last = page_ == pageCount();
    const bool first = page_ == 1;
    right_->isVisible = next_->isVisible = !last;
    left_->isVisible = previous_->isVisible = !first;
    // Latched, so Exit stays after paging back. With a single page first and last are both true:
    // no arrows, and Exit at once.
    if (last) lastSeen_ = true;
    exit_->isVisible = lastSeen_;
}

// page_ changes as the fade begins, while the old text is still on screen; busy_ drops further
// turns until the callback has shown the new page. On page 3 of 3, by = 1 gives 4 and is ignored.
void searchScanResults::turnPage(int by) {
    if (busy_ || leaving_) return;
    const int target = page_ + by;
    if (target < 1 || target > pageCount()) return;
    busy_ = true;
    page_ = target;
    for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{right_, left_, next_, previous_, header_})
        screen_.fade(o, 0, 200);
    screen_.fade(body_, 0, 300);
    screen_.fade(bonus_, 0, 300);
    // One millisecond past the longest fade-out, so the texts are swapped while unseen.
    screen_.after(301, [this] {
        // show() copies the old body's alpha to the new one, so this zero is what the fade-in
        // starts from.
        body_->alpha = 0;
        show(results_[static_cast<size_t>(page_ - 1)]);
        screen_.fade(header_, 1, 500);
        screen_.fade(body_, 1, 300);
        screen_.fade(bonus_, 1, 300);
        // Fades in all four, even those about to be hidden: alpha and isVisible are separate, and
        // setNavigation() picks which side shows.
        for (const auto& o : std::initializer_list<engine::DisplayObjectPtr>{right_, left_, next_, previous_})
            screen_.fade(o, 1, 200);
        setNavigation();
        busy_ = false;
    });
}

void searchScanResults::grantAndLeave() {
    if (leaving_ || !exit_->isVisible) return;
    leaving_ = true;
    for (const auto& r : results_)
        if (r.unlockVariable) ctx_.fileSave->saveData(r.unlockVariable);
    // Written before gotoScene(), so that the resume request is in the passed data when the game
    // loop scene starts.
    ctx_.passedData.currentScene = "";
    ctx_.passedData.nextSceneType = names::next::kResumeCase;
    ctx_.engine.scenes().gotoScene(names::kGameLoop);
}

} // namespace tamsel
