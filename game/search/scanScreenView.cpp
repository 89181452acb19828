// Building the scan screen, bottom to top, from the sheet ScanSearch.WarehouseSearchScan.
#include "game/search/scanScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetFrame.h"

namespace tamsel {

namespace {

// Lays out the scan screen once per visit. build inserts the parts one after another, and that
// order is the drawing order: background, meter, overlay, texts, lines, nodes, timer and start
// button, with the frame on top. sheetImage and touchable serve the other builders, so pictures
// reach the view and touches pass the same test in one place each. Much is built invisible, small
// or off screen and is brought in later by tweens. Objects with a place in shakeParts_ are
// recorded there as they are positioned.
constexpr double kBumpX = 128;
// Drawn pixels fainter than this do not take touches (the slices' soft edges, the circles' glow).
constexpr int kSliceOpacity = 40, kCircleOpacity = 160, kButtonOpacity = 40;
// The tutorial's meter (one quick search) reaches about 110 from the centre.
constexpr double kMeterClear = 140;
constexpr double kSubtitleBottom = 700, kSubtitleWrap = 360;

engine::SpriteSequence still(const std::string& name, int frame) {
    return {.name = name, .frames = {frame}, .timeMs = 0, .loopCount = 1};
}

// The name covers the default of one loop; the start button's pulse passes 0 instead.
engine::SpriteSequence once(const std::string& name, std::vector<int> frames, int timeMs, int loops = 1) {
    return {.name = name, .frames = std::move(frames), .timeMs = timeMs, .loopCount = loops};
}

// The release runs the frames back down to 1, the base frame, so the circle ends as it began.
std::vector<engine::SpriteSequence> circleSequences() {
    return {still("circleBase", 1), once("circleSelected", {1, 2, 4, 5, 6, 7, 8, 9, 10}, 500),
            once("circleReleased", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 500)};
}

// Each level starts at frame 23 and stops one frame further than the level before: level30 plays
// 23 to 25, level100 ends at 32 and levelMax at 33.
std::vector<engine::SpriteSequence> gaugeSequences() {
    std::vector<engine::SpriteSequence> out;
    for (int k = 10; k <= 100; k += 10) {
        std::vector<int> frames;
        for (int f = 23; f <= 22 + k / 10; ++f) frames.push_back(f);
        out.push_back(once("level" + std::to_string(k), frames, 500));
    }
    std::vector<int> max;
    for (int f = 23; f <= 33; ++f) max.push_back(f);
    out.push_back(once("levelMax", max, 500));
    return out;
}

// The pulse climbs from 12 to 18, holds and returns to 12, so it begins and ends on the resting
// frame. The last sequence carries on from 18 up to 21.
std::vector<engine::SpriteSequence> startSequences() {
    return {still("startButton", 12),
            once("startButtonOn", {12, 13, 14, 15, 16, 17, 18, 18, 18, 18, 18, 18, 18, 18, 17, 16, 15, 14, 13, 12, 12,
                                   12, 12},
                 1500, 0),
            once("startButtonOnStart", {18, 19, 20, 21}, 200)};
}

// Indexed by node number minus 1, in the same order as kNodeCentres; the help texts below follow
// it too.
const char* const kTagFrames[scan::kNodes] = {"TagBackground", "TagCriminalDB", "TagBank",
                                              "TagEmail",      "TagPhone",      "TagSocial"};
const char* const kHelpTexts[scan::kNodes] = {
    "Employment / areas lived / family",
    "Quick California crime database / Full Federal and States",
    "Bank records / transactions / loans / insurance",
    "Quick Suspect Email / Broad Plus Contacts",
    "Quick Phone / Text / Full Plus Contacts",
    "Social Media / Comments / Web History",
};

} // namespace

// Inserts at once, so the order of calls decides what lies over what.
engine::ImagePtr B3scanATest::sheetImage(const std::string& frame, double x, double y) {
    auto img = toolkit::frameImage(ctx_.engine, sheet_, ctx_.sheets->get("ScanSearch.WarehouseSearchScan"), frame, x, y);
    view().insert(img);
    return img;
}

engine::TextPtr B3scanATest::text(const std::string& s, double x, double y, int size, double wrap) {
    const engine::TextOptions o{.text = s, .x = x, .y = y, .wrapWidth = wrap, .fontSize = size};
    auto t = ctx_.engine.graphics().newText(o);
    t->name = s;
    return t;
}

void B3scanATest::touchable(const engine::DisplayObjectPtr& object, std::function<void()> onFirstContact) {
    object->setTouchListener([this, fn = std::move(onFirstContact)](const engine::TouchEvent& ev) {
        // The checks are made at the time of the touch, not when the listener is set, so a lock
        // taken later still holds.
        if (ev.phase == engine::TouchPhase::Began && screen_.input.isFree() && !leaving_) fn();
        return true;
    });
}

// Needs the nodes numbered and their done flags set, and a target that create has accepted. Moving
// a step changes which parts cover which.
void B3scanATest::build() {
    auto& gfx = ctx_.engine.graphics();
    const auto& desc = ctx_.sheets->get("ScanSearch.WarehouseSearchScan");
    sheet_ = gfx.newImageSheet(desc.imageFile(), desc.getSheet());

    background_ = sheetImage("xBGImage", 0, 0);
    // With the anchors at 0 the position is the top left corner, here 128 from the left. A picture
    // 1024 wide then spans 128 to 1152 and is centred on 640, the x of the start button.
    background_->anchorX = background_->anchorY = 0;
    background_->x = kBumpX;
    shakeParts_.push_back({background_, background_->x, background_->y});

    buildMeter();

    overlay_ = sheetImage("xBGScreenA", 0, 0);
    overlay_->anchorX = overlay_->anchorY = 0;
    overlay_->x = kBumpX;
    // Any alpha below 1 reads as off in redrawMeter, so the first choice raises the overlay to 1
    // and lights the start button.
    overlay_->alpha = 0.4;
    shakeParts_.push_back({overlay_, overlay_->x, overlay_->y});

    exit_ = sheetImage("Exit", 1018, 670);
    exit_->hitByOpacity(kButtonOpacity);
    touchable(exit_, [this] { leaveToCase(); });
    help_ = sheetImage("xHelp", 158, 670);
    help_->hitByOpacity(kButtonOpacity);
    touchable(help_, [this] { pressHelp(); });

    buildHelpTexts();

    // The target's name doubles as the frame name. create has already turned back if it is absent,
    // so the dereference holds.
    tab_ = sheetImage(*ctx_.passedData.searchTarget, 638, 400);

    // All lines go in before the first node, so that no line crosses over another node's circle or
    // slices.
    for (auto& node : nodes_) buildLines(node);
    for (auto& node : nodes_) buildNode(node);

    buildTimer();

    startButton_ = gfx.newSprite(sheet_, startSequences(), kStart.x, kStart.y);
    startButton_->name = "startButton";
    startButton_->hitByOpacity(kButtonOpacity);
    view().insert(startButton_);
    touchable(startButton_, [this] { pressStart(); });
    shakeParts_.push_back({startButton_, startButton_->x, startButton_->y});

    // An open bottom node's slices reach into the buttons' strip: the buttons stay drawn over them.
    exit_->toFront();
    help_->toFront();
    // The tutorial's spoken words, at the bottom between the two bottom nodes (and the Help and Exit buttons).
    auto subtitleLayer = std::make_shared<engine::Group>();
    view().insert(subtitleLayer);
    subtitles_.attach(subtitleLayer, kSubtitleBottom, kSubtitleWrap);

    // Inserted last, after the buttons were brought forward, so the frame covers the edges of
    // everything beneath it.
    frame_ = gfx.newImage("PDAMooreData/Frame.png", 0, 0);
    view().insert(frame_);
}

// Six ring pairs grow from scale 0.5 to 1.35 and go from white to red, so a higher load shows as a
// wider and redder meter. They start at alpha 0, and redrawMeter lights them.
void B3scanATest::buildMeter() {
    static constexpr double kScales[scan::kNodes] = {0.5, 0.67, 0.83, 1, 1.13, 1.35};
    static constexpr engine::Color kTints[scan::kNodes] = {
        {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 230, 230, 255},
        {255, 175, 175, 255}, {255, 175, 175, 255}, {255, 55, 55, 255}};
    for (size_t k = 0; k < pairs_.size(); ++k) {
        for (auto* img : {&pairs_[k].up, &pairs_[k].down}) {
            *img = sheetImage("CircleRotateA", kStart.x, kStart.y);
            (*img)->xScale = (*img)->yScale = kScales[k];
            (*img)->tint = kTints[k];
            (*img)->alpha = 0;
            (*img)->name = "ring" + std::to_string(k + 1);
            shakeParts_.push_back({*img, (*img)->x, (*img)->y});
        }
        // The half turn sets the second picture opposite the first.
        pairs_[k].down->rotation = 180;
    }
    // Both dial pictures are smaller than the smallest ring at 0.5, so they sit inside the meter.
    static constexpr double kDialScales[2] = {0.39, 0.31};
    static constexpr engine::Color kDialTints[2] = {{20, 217, 0, 255}, {10, 115, 0, 255}};
    for (size_t i = 0; i < dial_.size(); ++i) {
        dial_[i] = sheetImage("CircleRotateA", kStart.x, kStart.y);
        dial_[i]->xScale = dial_[i]->yScale = kDialScales[i];
        dial_[i]->rotation = scan::kDialHidden;
        dial_[i]->tint = kDialTints[i];
        dial_[i]->alpha = 0;
        dial_[i]->name = "dial";
        shakeParts_.push_back({dial_[i], dial_[i]->x, dial_[i]->y});
    }
}

// The widest laid-out line of a text (a wrapped text reports its wrap width as its width).
static double drawnWidth(const engine::Text& t) {
    // Stays 0 for a text without lines.
    double widest = 0;
    for (const auto& line : t.lines()) widest = std::max(widest, t.fonts()->textWidth(line, t.fontSize(), t.bold()));
    return widest;
}

// Places the six node texts first, then the three tutorial prompts, and hides and inserts all nine
// at the end. That last loop needs every slot filled.
void B3scanATest::buildHelpTexts() {
    // Each below its node, inside the screen's frame; the bottom row's, wrapped shorter, keep to the strip
    // between the Help and Exit buttons.
    constexpr double kLeftEdge = kBumpX + 14, kRightEdge = kBumpX + 1024 - 14;
    constexpr double kHelpRight = 272, kExitLeft = 935;
    constexpr double kBelow = 62, kBottomBelow = 50, kBottomWrap = 300;
    for (int i = 0; i < scan::kNodes; ++i) {
        const auto c = kNodeCentres[static_cast<size_t>(i)];
        // Indexes 2 and 5 are nodes 3 and 6, the two at y 580.
        const bool bottomRow = i == 2 || i == 5;
        // 0 leaves the top row's texts unwrapped.
        const double wrap = bottomRow ? kBottomWrap : (i == 1 || i == 4) ? 400 : 0;
        auto t = text(kHelpTexts[i], 0, c.y + (bottomRow ? kBottomBelow : kBelow), 20, wrap);
        // Measured from the laid-out lines, because centring by the wrap width would push a short
        // text to the left.
        const double w = drawnWidth(*t);
        const double left = bottomRow ? kHelpRight : kLeftEdge, right = bottomRow ? kExitLeft : kRightEdge;
        // Centres the text under its node, then moves it inside the bounds. For node 5 at x 978 a
        // text 400 wide would start at 778 and end at 1178; the bound of 1138 moves its start to
        // 738. The text must fit between the bounds, as std::clamp needs its low end not above its
        // high end.
        t->x = std::clamp(c.x - w / 2, left, right - w);
        helpTexts_[static_cast<size_t>(i)] = t;
    }
    // Text 7 points the tutorial at the social node from its left; 8 is never shown; 9 sits under start,
    // above the target's tab.
    auto social = text("Click here on Social Database", 0, 566, 20);
    // The width is taken off so that the text ends 108 left of the node's centre, at x 790,
    // whatever the font makes of it.
    social->x = kNodeCentres[5].x - 108 - social->width;
    helpTexts_[6] = social;
    helpTexts_[7] = text("Click Quick Search", 540, 610, 20);
    // Above the start button, clear of the tutorial's meter rings (and of the line from the social node).
    auto centre = text("Click the center button", 0, 0, 20);
    // Puts the lower edge at 385 - 140 = 245, so a taller font grows upwards, away from the rings.
    centre->y = kStart.y - kMeterClear - centre->height;
    centre->x = kStart.x - centre->width / 2;
    helpTexts_[8] = centre;
    for (auto& t : helpTexts_) {
        t->alpha = 0;
        view().insert(t);
    }
}

// Called for each node after create has numbered it, since the number picks the row of the table.
// The lines start unlit, and setLine raises them all together.
void B3scanATest::buildLines(Node& node) {
    // Each node's line to the centre: a horizontal run, then (for the corner nodes) a vertical one.
    struct Segment {
        double x1, y1, x2, y2;
    };
    // The vertical parts run at x 621 and 659, 19 to either side of the centre at 640, so left and
    // right nodes do not share a line. They end at y 400, just below the start button's centre.
    static const std::vector<Segment> kLines[scan::kNodes] = {
        {{368, 180, 620, 180}, {621, 180, 621, 400}}, {{308, 380, 628, 380}},
        {{368, 580, 620, 580}, {621, 580, 621, 400}}, {{898, 180, 660, 180}, {659, 180, 659, 400}},
        {{978, 380, 658, 380}},                       {{898, 580, 660, 580}, {659, 580, 659, 400}},
    };
    for (const auto& s : kLines[node.number - 1]) {
        auto line = ctx_.engine.graphics().newLine(s.x1, s.y1, s.x2, s.y2);
        line->strokeWidth = 3;
        line->color = {255, 255, 255, 255};
        line->alpha = 0;
        line->name = "line" + node.name;
        view().insert(line);
        node.lines.push_back(line);
        shakeParts_.push_back({line, line->x, line->y});
    }
}

// Inserts gauges, slices, circle, done marks and tag in that order, so slices come out from under
// the circle and the tag stays readable on top.
void B3scanATest::buildNode(Node& node) {
    auto& gfx = ctx_.engine.graphics();
    const auto c = kNodeCentres[static_cast<size_t>(node.number - 1)];
    for (auto* gauge : {&node.quickGauge, &node.fullGauge}) {
        *gauge = gfx.newSprite(sheet_, gaugeSequences(), c.x, c.y);
        (*gauge)->alpha = 0;
        (*gauge)->name = gauge == &node.quickGauge ? "quickGauge" + node.name : "fullGauge" + node.name;
        view().insert(*gauge);
        shakeParts_.push_back({*gauge, c.x, c.y});
    }
    // The two gauges use the same frames; turning them about a quarter apart gives each its own
    // side of the node.
    node.quickGauge->rotation = 1;
    node.fullGauge->rotation = 93.4;

    // Slices start unseen, at a tenth of their size and half a turn back. openNode brings them to
    // full size and to 360 degrees, and cancelNode relies on the same 180 when it turns them back.
    auto slice = [&](const std::string& frame, const std::string& name, std::function<void()> fn) {
        auto img = sheetImage(frame, c.x, c.y);
        img->alpha = 0;
        img->xScale = img->yScale = 0.1;
        img->rotation = 180;
        img->name = name + node.name;
        img->hitByOpacity(kSliceOpacity);
        touchable(img, std::move(fn));
        return img;
    };
    node.cancelSlice = slice("CancelSlice", "cancel", [this, &node] { cancelNode(node); });
    // A finished depth gets its own frame and its touch does nothing, so it cannot be chosen
    // twice. The capture by reference holds because the node lives in nodes_.
    node.quickSlice = slice(node.quickDone ? "xQuickSlice" : "QuickSlice", node.quickDone ? "quickDone" : "quick", [this, &node] {
        if (!node.quickDone) choose(node, 'q');
    });
    node.fullSlice = slice(node.fullDone ? "xFullSlice" : "FullSlice", node.fullDone ? "fullDone" : "full", [this, &node] {
        if (!node.fullDone) choose(node, 'f');
    });

    node.circle = gfx.newSprite(sheet_, circleSequences(), c.x, c.y);
    node.circle->name = "circle" + node.name;
    node.circle->hitByOpacity(kCircleOpacity);
    view().insert(node.circle);
    touchable(node.circle, [this, &node] { openNode(node); });
    shakeParts_.push_back({node.circle, c.x, c.y});
    node.quickDoneMark = sheetImage("xFinishedSlice", c.x, c.y);
    // The marks are made for each node and merely hidden when the search is not done.
    node.quickDoneMark->isVisible = node.quickDone;
    node.fullDoneMark = sheetImage("xFinishedSlice", c.x, c.y);
    node.fullDoneMark->rotation = 92;
    node.fullDoneMark->isVisible = node.fullDone;
    node.tag = sheetImage(kTagFrames[node.number - 1], c.x, c.y);
    shakeParts_.push_back({node.tag, c.x, c.y});
}

// Collects the plate, bar and texts in one group, so that the whole timer can be moved and faded
// as one.
void B3scanATest::buildTimer() {
    timerGroup_ = std::make_shared<engine::Group>();
    view().insert(timerGroup_);
    const auto& desc = ctx_.sheets->get("ScanSearch.WarehouseSearchScan");
    // Made with frameImage directly, because sheetImage would put the picture into the view and
    // not into the group.
    plate_ = toolkit::frameImage(ctx_.engine, sheet_, desc, "TimerTextPlate", 640, 110);
    bar_ = toolkit::frameImage(ctx_.engine, sheet_, desc, "TimerLine", 640, 110);
    // The bar grows from its left edge.
    bar_->anchorX = 0;
    // Moving the anchor to the left edge would shift the bar, so half its width is taken off: a
    // bar 400 wide starts at 440 and still ends at 840.
    bar_->x = 640 - bar_->width / 2;
    bar_->xScale = 0.001;
    timerGroup_->insert(plate_);
    timerGroup_->insert(bar_);

    // The shadow lies one to the right and one below the estimate and is inserted first, so it
    // stays behind it.
    estimateShadow_ = text("Est. 2 hours - 30 minutes", 0, 81, 20);
    estimateShadow_->color = {0, 0, 0, 255};
    estimate_ = text("Est. 2 hours - 30 minutes", 0, 80, 20);
    // The x is worked out from the width of this sample wording, which stays unseen at alpha 0.
    estimate_->x = 640 - estimate_->width / 2;
    estimateShadow_->x = estimate_->x + 1;
    estimate_->alpha = estimateShadow_->alpha = 0;
    timerGroup_->insert(estimateShadow_);
    timerGroup_->insert(estimate_);

    // The number is drawn anew each time the screen is built, from 1000 to 5000.
    jobLine_ = text("Submitting JCL Job \xE2\x80\x93 Mainframe \xE2\x80\x93 A" +
                        std::to_string(ctx_.engine.random().between(1000, 5000)),
                    0, 86, 12);
    jobLine_->x = 640 - jobLine_->width / 2;
    timerGroup_->insert(jobLine_);

    // Parks the timer above the screen: the plate at 110 comes to -140. The alpha of 0 hides it as
    // well.
    timerGroup_->y = -250;
    timerGroup_->alpha = 0;
}

} // namespace tamsel
