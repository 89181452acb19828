// Frame timing on the real clock: how long the main thread worked for each frame (every step since the
// frame before, timers included, drawing included), how much of that was drawing and presenting, and the
// gap between one frame's end and the next. Optionally written to a file, one line a frame; the driver's
// "frame-stats" asks for the worst figures since it last asked. Nothing grows with the frames: the figures
// since the last ask are kept as counts in fixed bins.
#pragma once

#include <array>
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
    double drawMaxMs = 0, drawP99Ms = 0;
};

// The p-th percentile (0..100) of the values, nearest rank; 0 for none.
double percentile(std::vector<double> values, double p);

// Times counted in bins of 0.05 ms up to 200 ms (longer ones share the last bin), with the exact maximum:
// a percentile comes out at most one bin above the exact one, whatever the number of values.
class TimeHistogram {
public:
    static constexpr double kBinMs = 0.05;
    static constexpr size_t kBins = 4000;
    void add(double ms);
    size_t count() const { return count_; }
    double max() const { return max_; }
    // Nearest rank, as percentile(): the upper edge of the rank's bin, never above the maximum; 0 for none.
    double percentile(double p) const;
    void clear();

private:
    std::array<uint32_t, kBins> bins_{};
    size_t count_ = 0;
    double max_ = 0;
};

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    FrameStats();
    // Writes every frame from now on to the file (a header line first); false when it cannot be opened.
    bool writeTo(const std::string& path, bool flushEachFrame);
    // Brackets main-thread work (one engine step).
    void beginWork();
    void endWork();
    // Work since the last frame ended, the step in progress included.
    double workSinceFrameMs() const;
    // A frame ended: `drawMs` of it went to drawing and presenting, `drawn` when it was drawn and presented,
    // `complete` when nothing on it waited for pixels.
    void frameDone(int64_t clockMs, const std::string& scene, double drawMs, bool drawn, bool complete);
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
    TimeHistogram work_, draw_, gaps_;
    std::ofstream file_;
    bool flushEachFrame_ = false;
};

} // namespace engine
