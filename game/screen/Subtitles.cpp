#include "game/screen/Subtitles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/display/Graphics.h"
#include "game/state/GameContext.h"

namespace tamsel {

namespace {

constexpr double kPadX = 16, kPadY = 8;
constexpr int kFontSize = 22;
constexpr int kFadeMs = 150;
// A spoken line takes about this long a character; short lines still stay long enough to read.
constexpr int64_t kMsPerChar = 65, kMinMs = 2000, kTailMs = 600;
const engine::Color kPanel{5, 11, 22, 255};
const engine::Color kStroke{90, 120, 160, 255};
const engine::Color kWords{242, 246, 250, 255};

} // namespace

Subtitles::Subtitles(GameContext& context) : ctx_(context), screen_(context) {}

// The owner may outlive the engine's services at the program's end: only the guard ends here (its timers
// then do nothing); the band's objects go with the layer they are in.
Subtitles::~Subtitles() = default;

void Subtitles::attach(const engine::GroupPtr& layer, double bottom, double wrap) {
    layer_ = layer;
    bottom_ = bottom;
    wrap_ = wrap;
    auto& gfx = ctx_.engine.graphics();
    // Made anew for each layer: a screen's objects go with it, and what has gone never moves again.
    release();
    {
        box_ = gfx.newRoundedRect(0, 0, 1, 1, 8);
        box_->fill = kPanel;
        box_->stroke = kStroke;
        box_->strokeWidth = 2;
        box_->name = "subtitle box";
        const engine::TextOptions o{.wrapWidth = wrap_, .fontSize = kFontSize, .color = kWords};
        text_ = gfx.newText(o);
        text_->name = "subtitle";
    }
    for (const engine::DisplayObjectPtr& o : {engine::DisplayObjectPtr(box_), engine::DisplayObjectPtr(text_)}) {
        o->isVisible = false;
        o->alpha = 0;
        if (layer_) layer_->insert(o);
    }
}

void Subtitles::loadLines() {
    if (loaded_) return;
    loaded_ = true;
    const auto file = ctx_.engine.resources().readText(kLinesFile);
    if (!file) return; // a resource folder without spoken words: nothing to write
    const auto parsed = nlohmann::json::parse(*file, nullptr, false);
    if (!parsed.is_object()) {
        ctx_.engine.console().print(std::string("subtitles: ") + kLinesFile + " is not a JSON object; no subtitles");
        return;
    }
    for (const auto& [clip, words] : parsed.items())
        if (words.is_string()) lines_[clip] = words.get<std::string>();
}

std::string Subtitles::wordsOf(const std::string& clip) {
    loadLines();
    auto it = lines_.find(clip);
    return it == lines_.end() ? std::string() : it->second;
}

int64_t Subtitles::readingMs(const std::string& text) {
    return std::max<int64_t>(kMinMs, kMsPerChar * static_cast<int64_t>(text.size()) + kTailMs);
}

bool Subtitles::sayClip(const std::string& clip, int64_t ms) {
    if (!ctx_.settings.showSubtitles) return false;
    const std::string words = wordsOf(clip);
    if (words.empty()) return false;
    show(words, ms > 0 ? ms + kTailMs : readingMs(words), bottom_, false);
    return true;
}

bool Subtitles::sayClips(const std::vector<std::string>& clips) {
    if (!ctx_.settings.showSubtitles) return false;
    std::string words;
    for (const auto& clip : clips) {
        const std::string w = wordsOf(clip);
        if (!w.empty()) words += (words.empty() ? "" : " ") + w;
    }
    if (words.empty()) return false;
    show(words, readingMs(words), bottom_, false);
    return true;
}

void Subtitles::notice(const std::string& text, int64_t ms, double bottom) {
    show(text, ms, bottom > 0 ? bottom : bottom_, bottom > 0);
}

namespace {

double overlap(const Subtitles::Area& a, double x, double y, double w, double h) {
    const double dx = std::min(a.x + a.width, x + w) - std::max(a.x, x);
    const double dy = std::min(a.y + a.height, y + h) - std::max(a.y, y);
    return dx > 0 && dy > 0 ? dx * dy : 0;
}

} // namespace

// The band stands at its bottom edge unless that covers an area to keep clear; then at the first top edge
// that covers none, or wherever it covers least.
double Subtitles::bandTop(double height, double bottom, bool placed) const {
    double best = bottom - height;
    if (placed || keepClear_.empty()) return best;
    auto covered = [&](double top) {
        double sum = 0;
        for (const Area& a : keepClear_) sum += overlap(a, box_->x, top, box_->width, height);
        return sum;
    };
    double least = covered(best);
    for (double top : kTopEdges) {
        if (least == 0) break;
        if (const double c = covered(top); c < least) best = top, least = c;
    }
    return best;
}

void Subtitles::show(const std::string& words, int64_t ms, double bottom, bool placed) {
    if (!text_ || !layer_) return;
    screen_.stop();
    text_->setText(words);
    double widest = 0;
    for (const auto& line : text_->lines()) widest = std::max(widest, text_->fonts()->textWidth(line, kFontSize, false));
    box_->width = widest + 2 * kPadX;
    box_->height = text_->height + 2 * kPadY;
    box_->x = (engine::kStageWidth - box_->width) / 2;
    box_->y = bandTop(box_->height, bottom, placed);
    text_->x = box_->x + kPadX;
    text_->y = box_->y + kPadY;
    for (const engine::DisplayObjectPtr& o : {engine::DisplayObjectPtr(box_), engine::DisplayObjectPtr(text_)}) {
        o->toFront();
        o->isVisible = true;
        screen_.fade(o, 1, kFadeMs);
    }
    hideTimer_ = screen_.after(static_cast<int>(ms), [this] { clear(); });
}

void Subtitles::clear() {
    if (!text_) return;
    screen_.stop();
    for (const engine::DisplayObjectPtr& o : {engine::DisplayObjectPtr(box_), engine::DisplayObjectPtr(text_)})
        screen_.fade(o, 0, kFadeMs, 0, [o] { o->isVisible = false; });
}

void Subtitles::release() {
    screen_.stop();
    // What went with its screen is left alone.
    for (const engine::DisplayObjectPtr& o : {engine::DisplayObjectPtr(box_), engine::DisplayObjectPtr(text_)})
        if (o && !o->isRemoved()) o->removeSelf();
    box_.reset();
    text_.reset();
}

bool Subtitles::showing() const { return text_ && text_->isVisible && !text_->text().empty(); }

std::string Subtitles::shownText() const { return showing() ? text_->text() : std::string(); }

} // namespace tamsel
