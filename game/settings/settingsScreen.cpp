/*
 * Draws a table of setting rows over another screen and writes each change straight into
 * ctx_.settings. kDefs ties a row to its label, its kind and the Settings member it edits;
 * buildRow(), refresh() and the input handlers all work from that table by row index. Touches and
 * keys meet in change(), or in changeVolume() for a touch on the bar, and end in refresh() and
 * changed(). open() and close() hold the input while they fade, and finishClose() takes everything
 * down before it calls the hook.
 */
#include "game/settings/settingsScreen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/display/Graphics.h"
#include "game/state/GameContext.h"

namespace tamsel {

namespace {

enum class Kind { Volume, Toggle, WindowSize, Back };

// A Volume row must set number and a Toggle row must set flag: the code picks the pointer by kind
// and dereferences it without a null check.
struct RowDef {
    const char* label;
    Kind kind;
    int Settings::*number;
    bool Settings::*flag;
};

// The order must match SettingsScreen::Row, because a Row is cast to an index into this table and
// into rows_.
const std::array<RowDef, SettingsScreen::kRows> kDefs = {{
    {"Music volume", Kind::Volume, &Settings::musicVolume, nullptr},
    {"Voices volume", Kind::Volume, &Settings::voiceVolume, nullptr},
    {"Effects volume", Kind::Volume, &Settings::effectsVolume, nullptr},
    {"Full screen", Kind::Toggle, nullptr, &Settings::fullScreen},
    {"Window size", Kind::WindowSize, nullptr, nullptr},
    {"Tap to finish a line, tap again to go on", Kind::Toggle, nullptr, &Settings::tapToFinishLine},
    {"No fade when the picture stays the same", Kind::Toggle, nullptr, &Settings::keepSamePicture},
    {"Tap an answer, then tap it again to choose", Kind::Toggle, nullptr, &Settings::tapToChooseAnswer},
    {"Show what each picture shows as a caption", Kind::Toggle, nullptr, &Settings::showCaptions},
    {"Write spoken words as subtitles", Kind::Toggle, nullptr, &Settings::showSubtitles},
    {"Back", Kind::Back, nullptr, nullptr},
}};

// The window sizes offered, smallest first; a size the player dragged the window to sits among them.
constexpr std::array<std::pair<int, int>, 5> kWindowSizes = {{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};

// Layout, in stage pixels: the rows' column, and where a row's control sits.
constexpr double kLeft = 160, kWidth = 960, kTop = 96, kPitch = 52, kHeight = 46;
constexpr double kBackWidth = 200;
// These are also the touch borders in onRowTouch(). Minus is drawn from 660 to 704 but takes
// touches up to 716, where the bar starts; plus is drawn from 968 to 1012 but takes them to the
// row's end at 1120.
constexpr double kMinusX = 660, kBarX = 716, kBarWidth = 240, kPlusX = 968, kValueX = 1024;
constexpr double kToggleX = 1000, kToggleWidth = 100;
const engine::Color kRowFill{23, 52, 92, 255};
const engine::Color kRowStroke{90, 120, 160, 255};
const engine::Color kAccent{47, 214, 245, 255};
const engine::Color kOff{60, 66, 76, 255};
const engine::Color kWhite{242, 246, 250, 255};
const engine::Color kBackFill{75, 55, 55, 255};

double rowY(int index) { return kTop + kPitch * index; }

std::string windowText(const Settings& s) {
    return std::to_string(s.windowWidth) + " x " + std::to_string(s.windowHeight);
}

} // namespace

SettingsScreen::SettingsScreen(GameContext& context) : ctx_(context), screen_(context) {}

// Covers a screen destroyed while still open, and then the close hook is not called. After
// finishClose() the ids are 0 and group_ is null, so nothing is removed twice.
SettingsScreen::~SettingsScreen() {
    if (keyListener_) ctx_.engine.removeKeyListener(keyListener_);
    if (windowListener_) ctx_.engine.removeWindowListener(windowListener_);
    focus_.reset();
    if (group_) group_->removeSelf();
}

void SettingsScreen::open(const engine::GroupPtr& group, std::function<void()> onClose) {
    if (open_) return;
    open_ = true;
    parent_ = group;
    onClose_ = std::move(onClose);
    build();
    // Held until the fade-in ends: row touches, keys and close() do nothing before that.
    screen_.input.set(InputState::kBusy);
    group_->alpha = 0;
    screen_.fade(group_, 1, kFadeMs, 0, [this] { screen_.input.release(); });
    // Added before the fade has ended, so keys are already kept from whatever lies below, though
    // onKey() acts on none yet.
    keyListener_ = ctx_.engine.addKeyListener([this](const engine::KeyEvent& e) { return onKey(e); });
    // Full screen may be left (or refused) outside this screen; the rows show what the window really is.
    windowListener_ = ctx_.engine.addWindowListener([this](const engine::WindowMode&) {
        // rows_ is cleared along with group_, and refresh() would then index an empty vector.
        if (!group_) return;
        refresh(static_cast<int>(Row::FullScreen));
        refresh(static_cast<int>(Row::WindowSize));
    });
}

void SettingsScreen::build() {
    auto& gfx = ctx_.engine.graphics();
    group_ = std::make_shared<engine::Group>();
    group_->name = "settings";
    parent_->insert(group_);
    backdrop_ = gfx.newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
    backdrop_->fill = {5, 11, 22, 255};
    backdrop_->alpha = 0.92;
    backdrop_->setTouchListener([](const engine::TouchEvent&) { return true; }); // nothing below is touched
    group_->insert(backdrop_);
    const engine::TextOptions t{.text = "Settings", .x = kLeft, .y = 36, .fontSize = 36, .bold = true, .color = kWhite};
    title_ = gfx.newText(t);
    group_->insert(title_);
    // Sized before the loop, as buildRow() fills its element in place.
    rows_.assign(kRows, {});
    for (int i = 0; i < kRows; ++i) buildRow(i);
    focus_ = std::make_unique<KeyFocus>(ctx_.engine, *group_);
}

void SettingsScreen::buildRow(int index) {
    auto& gfx = ctx_.engine.graphics();
    const RowDef& def = kDefs[size_t(index)];
    RowItems& r = rows_[size_t(index)];
    const double y = rowY(index) + (def.kind == Kind::Back ? 12 : 0);
    r.box = gfx.newRoundedRect(kLeft, y, def.kind == Kind::Back ? kBackWidth : kWidth, kHeight, 10);
    r.box->fill = def.kind == Kind::Back ? kBackFill : kRowFill;
    r.box->stroke = kRowStroke;
    r.box->strokeWidth = 2;
    r.box->name = std::string("settings:") + def.label;
    // Only the box listens. The buttons, bar and texts drawn on it have no listener, so
    // onRowTouch() tells them apart by x.
    r.box->setTouchListener([this, index](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Began) onRowTouch(index, ev.x);
        return true;
    });
    group_->insert(r.box);
    engine::TextOptions t{.text = def.label, .x = kLeft + (def.kind == Kind::Back ? 60 : 24), .y = y + 11,
                          .fontSize = 22, .color = kWhite};
    r.label = gfx.newText(t);
    group_->insert(r.label);
    // Back gets no value text; refresh() relies on that null to skip the row.
    if (def.kind == Kind::Back) {
        r.label->x = kLeft + (kBackWidth - r.label->width) / 2;
        return;
    }

    auto controlBox = [&](double x, double width, const char* text) {
        auto b = gfx.newRoundedRect(x, y + 6, width, kHeight - 12, 8);
        b->fill = kOff;
        group_->insert(b);
        const engine::TextOptions o{.text = text, .y = y + 9, .fontSize = 22, .bold = true, .color = kWhite};
        auto label = gfx.newText(o);
        label->x = x + (width - label->width) / 2;
        group_->insert(label);
        return b;
    };
    t.fontSize = 22;
    t.bold = true;
    t.text = "";
    if (def.kind == Kind::Volume || def.kind == Kind::WindowSize) {
        controlBox(kMinusX, 44, "-");
        controlBox(kPlusX, 44, "+");
    }
    if (def.kind == Kind::Volume) {
        r.barBack = gfx.newRect(kBarX, y + kHeight / 2 - 5, kBarWidth, 10);
        r.barBack->fill = kOff;
        r.barFill = gfx.newRect(kBarX, y + kHeight / 2 - 5, kBarWidth, 10);
        r.barFill->fill = kAccent;
        group_->insert(r.barBack);
        group_->insert(r.barFill);
        // Only a volume keeps this x. refresh() centres the value of the other kinds, once the
        // text's width is known.
        t.x = kValueX;
    } else if (def.kind == Kind::Toggle) {
        r.barBack = gfx.newRect(kToggleX, y + 6, kToggleWidth, kHeight - 12); // the switch's face
        group_->insert(r.barBack);
        t.x = kToggleX;
    }
    t.y = y + 11;
    r.value = gfx.newText(t);
    group_->insert(r.value);
    refresh(index);
}

std::string SettingsScreen::valueText(Row row) const {
    const RowDef& def = kDefs[static_cast<size_t>(row)];
    const Settings& s = ctx_.settings;
    switch (def.kind) {
    case Kind::Volume: return std::to_string(s.*def.number) + "%";
    case Kind::Toggle: return s.*def.flag ? "On" : "Off";
    case Kind::WindowSize: return windowText(s);
    case Kind::Back: return "";
    }
    return "";
}

void SettingsScreen::refresh(int index) {
    RowItems& r = rows_[size_t(index)];
    const RowDef& def = kDefs[size_t(index)];
    if (!r.value) return;
    // The text is set first because the centring below uses its new width.
    r.value->setText(valueText(static_cast<Row>(index)));
    switch (def.kind) {
    // Scales the full bar: 70 percent gives 240 * 70 / 100 = 168 pixels.
    case Kind::Volume: r.barFill->width = kBarWidth * (ctx_.settings.*def.number) / 100.0; break;
    case Kind::Toggle:
        r.barBack->fill = ctx_.settings.*def.flag ? kAccent : kOff;
        r.value->color = ctx_.settings.*def.flag ? engine::Color{5, 11, 22, 255} : kWhite;
        r.value->x = kToggleX + (kToggleWidth - r.value->width) / 2;
        break;
    case Kind::WindowSize: r.value->x = kBarX + (kBarWidth - r.value->width) / 2; break;
    case Kind::Back: break;
    }
}

// The focus moves even when nothing changes. Back and the toggles answer anywhere on their row;
// the other kinds depend on stageX.
void SettingsScreen::onRowTouch(int index, double stageX) {
    if (!screen_.input.isFree()) return;
    focus_->focus(rows_[size_t(index)].box);
    const Kind kind = kDefs[size_t(index)].kind;
    if (kind == Kind::Back) return close();
    if (kind == Kind::Toggle) return change(index, 1);
    if (stageX < kMinusX) return; // on the label: the row takes the focus, nothing changes
    if (stageX < kBarX) return change(index, -1);
    if (stageX >= kPlusX) return change(index, 1);
    // On the bar itself a volume goes where it was touched, in steps of five.
    if (kind == Kind::Volume) {
        // The clamp covers the gap between the bar's end at 956 and plus at 968, which counts as
        // 100. A touch at 790 gives 0.308, rounds to step 6 of 20 and sets 30.
        const double at = std::clamp((stageX - kBarX) / kBarWidth, 0.0, 1.0);
        changeVolume(index, int(std::lround(at * 20)) * 5);
    }
}

// A toggle ignores step, so left and right both flip it. The volume case returns at once because
// changeVolume() refreshes and saves by itself.
void SettingsScreen::change(int index, int step) {
    const RowDef& def = kDefs[size_t(index)];
    Settings& s = ctx_.settings;
    switch (def.kind) {
    case Kind::Volume: changeVolume(index, s.*def.number + step * kVolumeStep); return;
    case Kind::Toggle:
        s.*def.flag = !(s.*def.flag);
        if (def.flag == &Settings::fullScreen) ctx_.engine.setWindowMode(s.windowMode());
        break;
    case Kind::WindowSize: changeWindowSize(step); break;
    case Kind::Back: return;
    }
    refresh(index);
    changed();
}

void SettingsScreen::changeVolume(int index, int value) {
    const RowDef& def = kDefs[size_t(index)];
    // Steps past an end stop there: 95 + 10 becomes 100, and the next step down gives 90.
    ctx_.settings.*def.number = std::clamp(value, 0, 100);
    // Must come before the click, so that it plays at the new level.
    ctx_.settings.applyVolumes(ctx_.engine.audio());
    // The effects level is heard as it is set.
    if (def.number == &Settings::effectsVolume) ctx_.engine.audio().play(ctx_.myGlobalVariables.click);
    refresh(index);
    changed();
}

// Only widths are compared, so a dragged size steps to its nearest listed neighbour: from 1000 x
// 700, up gives 1280 x 720 and down gives 960 x 540. Past either end of the list the size stays as
// it is.
void SettingsScreen::changeWindowSize(int step) {
    Settings& s = ctx_.settings;
    const std::pair<int, int> now{s.windowWidth, s.windowHeight};
    std::pair<int, int> next = now;
    if (step > 0) {
        auto it = std::find_if(kWindowSizes.begin(), kWindowSizes.end(), [&](const auto& p) { return p.first > now.first; });
        if (it != kWindowSizes.end()) next = *it;
    } else {
        // Searched from the largest down, so the first smaller width is the closest one.
        auto it = std::find_if(kWindowSizes.rbegin(), kWindowSizes.rend(), [&](const auto& p) { return p.first < now.first; });
        if (it != kWindowSizes.rend()) next = *it;
    }
    s.windowWidth = next.first;
    s.windowHeight = next.second;
    ctx_.engine.setWindowMode(s.windowMode());
}

void SettingsScreen::changed() { ctx_.settings.save(ctx_.engine.documents()); }

bool SettingsScreen::onKey(const engine::KeyEvent& e) {
    if (!e.down || !screen_.input.isFree()) return true; // every key is this screen's while it stands
    KeyFocus::Controls boxes;
    for (const auto& r : rows_) boxes.push_back(r.box);
    auto focused = focus_->current(boxes);
    // boxes is filled in row order, so the position found is the row index; -1 means no row has
    // the focus.
    const int index = focused ? int(std::find(boxes.begin(), boxes.end(), focused) - boxes.begin()) : -1;
    using engine::Key;
    switch (e.key) {
    case Key::Up: focus_->move(boxes, -1); break;
    case Key::Down: focus_->move(boxes, 1); break;
    case Key::Left:
    case Key::Right:
        // On the Back row this does nothing, since change() returns for that kind.
        if (index >= 0) change(index, e.key == Key::Left ? -1 : 1);
        break;
    case Key::Activate:
        if (index < 0) focus_->move(boxes, 1);
        else if (kDefs[size_t(index)].kind == Kind::Back) close();
        else if (kDefs[size_t(index)].kind == Kind::Toggle) change(index, 1);
        break;
    case Key::Back:
    case Key::Pause: close(); break;
    }
    return true;
}

void SettingsScreen::close() {
    // take() both tests and claims the input, so a second call during the fade cannot start
    // another one.
    if (!open_ || !screen_.input.take()) return;
    if (keyListener_) ctx_.engine.removeKeyListener(keyListener_);
    keyListener_ = 0;
    screen_.fade(group_, 0, kFadeMs, 0, [this] { finishClose(); });
}

void SettingsScreen::finishClose() {
    if (windowListener_) ctx_.engine.removeWindowListener(windowListener_);
    windowListener_ = 0;
    focus_.reset();
    group_->removeSelf();
    group_ = nullptr;
    rows_.clear();
    open_ = false;
    screen_.input.release();
    // The hook is moved out and called last, with open_ cleared and the input released. It may
    // therefore call open() again, which would otherwise return early, and the new hook is not
    // overwritten.
    auto done = std::move(onClose_);
    onClose_ = nullptr;
    if (done) done();
}

} // namespace tamsel
