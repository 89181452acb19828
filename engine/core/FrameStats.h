// Frame timing on the real clock: how long the main thread worked for each frame (every step since the
// frame before, timers included) and the gap between one frame's end and the next. Optionally written to a
// file, one line a frame; the driver's "frame-stats" asks for the worst figures since it last asked.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

struct FrameSummary {
    size_t frames = 0;
    double workMaxMs = 0, workP99Ms = 0;
    double gapMaxMs = 0, gapP99Ms = 0;
};

// The p-th percentile (0..100) of the values, nearest rank; 0 for none.
double percentile(std::vector<double> values, double p);

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    FrameStats();
    // Writes every frame from now on to the file (a header line first); false when it cannot be opened.
    bool writeTo(const std::string& path, bool flushEachFrame);
    // Brackets main-thread work (one engine step).
    void beginWork();
    void endWork();
    // A frame ended: `drawn` when it was drawn and presented, `complete` when nothing on it waited for pixels.
    void frameDone(int64_t clockMs, const std::string& scene, bool drawn, bool complete);
    // Max and 99th percentile since the last call (or since the start).
    FrameSummary takeSummary();
    // Milliseconds since the program started (the first frame's gap counts the start-up too).
    double sinceStartMs() const;

private:
    Clock::time_point start_;
    Clock::time_point workStart_;
    Clock::time_point lastFrameEnd_;
    double workSinceFrame_ = 0;
    bool working_ = false;
    int64_t frames_ = 0;
    std::vector<double> work_, gaps_;
    std::ofstream file_;
    bool flushEachFrame_ = false;
};

} // namespace engine
