// Animated sheet sprites: named sequences of frame numbers played over a duration, looping a number of
// times (0 = for ever). Sprites advance on the engine's frames.
#pragma once

#include <algorithm>

#include "engine/display/Image.h"

namespace engine {

struct SpriteSequence {
    std::string name;
    int start = 1;             // first frame number, used when frames is empty
    int count = 1;             // consecutive frames from start
    std::vector<int> frames;   // explicit frame numbers (may repeat or run backwards)
    int timeMs = 0;            // duration of one pass; 0 = one frame per engine frame
    int loopCount = 0;         // 0 = for ever, 1 = once, n = n passes
    std::vector<int> frameList() const; // the frame numbers of one pass
};

struct SpriteEvent {
    enum class Phase { Began, Next, Loop, Ended } phase;
    class Sprite* target = nullptr;
};

class Sprite : public DisplayObject {
public:
    Kind kind() const override { return Kind::Sprite; }
    bool hitTest(double sx, double sy) const override; // the frame shown now, see OpacityHit
    OpacityHit opacityHit;
    void hitByOpacity(int above); // as Image::hitByOpacity, for every frame it shows

    ImageSheetPtr sheet;
    std::vector<SpriteSequence> sequences;

    void setSequence(const std::string& name); // selects and resets to its first frame; unknown names are ignored
    const std::string& sequence() const { return current_; }
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    void setFrame(int indexInSequence);         // 1-based within the current sequence
    int frame() const { return index_ + 1; }    // 1-based within the current sequence
    int sheetFrame() const;                     // frame number in the sheet now shown
    const FrameRect* currentRect() const;

    void setSpriteListener(std::function<void(const SpriteEvent&)> fn) { listener_ = std::move(fn); }
    // Called by the engine every frame with the engine clock.
    void advance(int64_t nowMs);

private:
    const SpriteSequence* seq() const;
    void fitFrame(); // width and height follow the logical size of the frame shown
    std::string current_;
    bool playing_ = false;
    int index_ = 0;
    int passes_ = 0;
    int64_t startMs_ = -1;
    int64_t baseStep_ = 0; // frames already shown when the clock started
    int64_t ticks_ = 0;    // engine frames since the clock started
    std::function<void(const SpriteEvent&)> listener_;
};
using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
