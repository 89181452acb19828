// Frames on fixed deadlines: frame slot k is due at k * 1000 / fps ms of the clock, whatever the frames
// before it cost. After a frame that ran late the next one is due at the first deadline still ahead, so
// one slow frame neither pushes every later one back nor brings a burst of frames to catch up. Shared by
// every loop that drives the engine, whoever owns the loop (a window's own, a browser's).
#pragma once

#include <cstdint>

namespace engine {

class FramePacer {
public:
    explicit FramePacer(int framesPerSecond) : fps_(framesPerSecond) {}
    // Clock value (ms) at which the next frame is due.
    int64_t dueMs() const { return deadline(slot_); }
    bool isDue(int64_t nowMs) const { return nowMs >= dueMs(); }
    // A frame ran at nowMs: the next is due at the first deadline after it.
    void frameRan(int64_t nowMs) {
        ++slot_;
        if (deadline(slot_) > nowMs) return;
        int64_t next = nowMs * fps_ / 1000;
        while (deadline(next) <= nowMs) ++next;
        missed_ += next - slot_;
        slot_ = next;
    }
    // Deadlines that passed without a frame because the one before ran late.
    int64_t missed() const { return missed_; }

private:
    int64_t deadline(int64_t slot) const { return slot * 1000 / fps_; }
    int fps_;
    int64_t slot_ = 0;
    int64_t missed_ = 0;
};

} // namespace engine
