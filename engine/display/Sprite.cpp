/*
 * Plays sequences of sheet frames against the engine clock. Starting or jumping only clears the
 * start time; the next advance records it together with the position already reached. Later calls
 * compute the step from elapsed time, so a slow engine frame skips pictures instead of slowing the
 * animation, unless the sequence counts engine frames.
 */
#include "engine/display/Sprite.h"

namespace engine {

std::vector<int> SpriteSequence::frameList() const {
    if (!frames.empty()) return frames;
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(start + i);
    return out;
}

const SpriteSequence* Sprite::seq() const {
    for (const auto& s : sequences)
        if (s.name == current_) return &s;
    // When no name matches current_, the first sequence is used, so a sprite has a picture before
    // setSequence is called.
    return sequences.empty() ? nullptr : &sequences.front();
}

void Sprite::setSequence(const std::string& name) {
    for (const auto& s : sequences) {
        if (s.name != name) continue;
        current_ = name;
        index_ = 0;
        passes_ = 0;
        startMs_ = -1;
        playing_ = false;
        fitFrame();
        return;
    }
}

void Sprite::play() {
    if (playing_) return;
    playing_ = true;
    startMs_ = -1; // the clock starts at the next engine frame
}

void Sprite::pause() { playing_ = false; }

void Sprite::setFrame(int indexInSequence) {
    const SpriteSequence* s = seq();
    if (!s) return;
    const int n = static_cast<int>(s->frameList().size());
    if (n == 0) return;
    index_ = std::clamp(indexInSequence, 1, n) - 1;
    startMs_ = -1; // playing resumes from here
    fitFrame();
}

int Sprite::sheetFrame() const {
    const SpriteSequence* s = seq();
    if (!s) return 0;
    auto list = s->frameList();
    if (list.empty()) return 0;
    // The sequences field is public and may have changed since index_ was set, hence the clamp.
    return list[std::clamp(index_, 0, static_cast<int>(list.size()) - 1)];
}

const FrameRect* Sprite::currentRect() const {
    const int f = sheetFrame();
    if (!sheet || f < 1 || f > sheet->frameCount()) return nullptr;
    return &sheet->sheet.frames[f - 1];
}

void Sprite::fitFrame() {
    if (const FrameRect* r = currentRect()) {
        width = r->logicalWidth();
        height = r->logicalHeight();
    }
}

void Sprite::advance(int64_t nowMs) {
    const SpriteSequence* s = seq();
    if (!playing_ || !s || isRemoved()) return;
    const auto list = s->frameList();
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    auto emit = [this](SpriteEvent::Phase phase) {
        if (listener_) listener_(SpriteEvent{phase, this});
    };
    if (startMs_ < 0) {
        // Time counts from the frame shown now, so a paused sprite resumes where it stood.
        startMs_ = nowMs;
        // With 4 frames, one finished pass and index 2, the base is 6.
        baseStep_ = passes_ * n + index_;
        ticks_ = 0;
        emit(SpriteEvent::Phase::Began);
        return;
    }
    ++ticks_;
    // Multiplying first keeps the integer division exact: 250 ms of a 400 ms, 4-frame pass gives
    // 2; with base 6 that is step 8, so pass 2, index 0.
    int64_t step = s->timeMs > 0 ? (nowMs - startMs_) * n / s->timeMs : ticks_;
    step += baseStep_;
    const int pass = static_cast<int>(step / n);
    const int index = static_cast<int>(step % n);
    if (s->loopCount > 0 && pass >= s->loopCount) {
        // The state is settled before the event goes out, so a listener may restart the sprite or
        // change its sequence.
        index_ = n - 1;
        passes_ = s->loopCount;
        playing_ = false;
        fitFrame();
        emit(SpriteEvent::Phase::Ended);
        return;
    }
    const bool looped = pass > passes_;
    // A one-frame sequence never changes index, so a new pass counts as movement too.
    const bool moved = looped || index != index_;
    passes_ = pass;
    index_ = index;
    if (moved) fitFrame();
    if (looped) emit(SpriteEvent::Phase::Loop);
    else if (moved) emit(SpriteEvent::Phase::Next);
}

} // namespace engine
