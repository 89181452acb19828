/*
 * Times frames on the steady clock. beginWork and endWork bracket main-thread work and add it up
 * until frameDone closes the frame, which files the work, draw and gap times in three histograms
 * and, once writeTo has opened a file, appends a tab-separated line. takeSummary reads the
 * histograms and then empties them, so its figures cover just the frames since the call before.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
double msBetween(FrameStats::Clock::time_point a, FrameStats::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
// Read while the program is being loaded, before main: "since start" counts the whole start-up.
const FrameStats::Clock::time_point processStart = FrameStats::Clock::now();
} // namespace

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: for 10 values and p = 99 the rank is ceil(9.9) = 10, so index 9, the largest.
    // p = 0 gives rank 0, which is taken as the first value.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(values.size()));
    const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

void TimeHistogram::add(double ms) {
    ms = std::max(0.0, ms);
    const double bin = std::floor(ms / kBinMs);
    // Compared as a double before the cast, because converting a value too large for size_t is
    // undefined. 0.12 ms falls into bin 2.
    ++bins_[bin >= double(kBins) ? kBins - 1 : static_cast<size_t>(bin)];
    ++count_;
    max_ = std::max(max_, ms);
}

double TimeHistogram::percentile(double p) const {
    if (count_ == 0) return 0;
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(count_));
    const size_t wanted = rank < 1 ? 1 : static_cast<size_t>(rank);
    size_t seen = 0;
    for (size_t i = 0; i + 1 < kBins; ++i) {
        seen += bins_[i];
        // Three values of 0.12 ms fill bin 2, whose upper edge is 0.15; the cap by max_ brings the
        // answer back to 0.12.
        if (seen >= wanted) return std::min(max_, double(i + 1) * kBinMs);
    }
    return max_; // in the last bin, which has no upper edge
}

void TimeHistogram::clear() {
    bins_.fill(0);
    count_ = 0;
    max_ = 0;
}

FrameStats::FrameStats() : start_(processStart), lastFrameEnd_(start_) {}

bool FrameStats::writeTo(const std::string& path, bool flushEachFrame) {
    file_.open(path, std::ios::trunc);
    if (!file_) return false;
    flushEachFrame_ = flushEachFrame;
    file_ << "frame\tclockMs\tsinceStartMs\tworkMs\tdrawMs\tgapMs\tdrawn\tcomplete\tscene\n";
    return true;
}

void FrameStats::beginWork() {
    if (working_) return; // a nested step (a test stepping inside a callback) counts once
    working_ = true;
    workStart_ = Clock::now();
}

void FrameStats::endWork() {
    if (!working_) return;
    working_ = false;
    workSinceFrame_ += msBetween(workStart_, Clock::now());
}

double FrameStats::workSinceFrameMs() const {
    return workSinceFrame_ + (working_ ? msBetween(workStart_, Clock::now()) : 0);
}

void FrameStats::frameDone(int64_t clockMs, const std::string& scene, double drawMs, bool drawn,
                           bool complete) {
    const auto now = Clock::now();
    // The frame's own work so far counts too: frameDone comes before the step that ran it ends.
    double work = workSinceFrame_ + (working_ ? msBetween(workStart_, now) : 0);
    // Restarts the bracket so the rest of this step counts for the next frame: with the step begun
    // at 0, frameDone at 8 ms and endWork at 10, this frame gets 8 and the next starts with 2.
    if (working_) workStart_ = now;
    workSinceFrame_ = 0;
    const double gap = msBetween(lastFrameEnd_, now);
    lastFrameEnd_ = now;
    work_.add(work);
    draw_.add(drawMs);
    gaps_.add(gap);
    ++frames_;
    if (file_.is_open()) {
        char buf[160];
        // The scene name is streamed separately, so its length cannot cut the line short in the
        // fixed buffer.
        std::snprintf(buf, sizeof buf, "%lld\t%lld\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t", static_cast<long long>(frames_),
                      static_cast<long long>(clockMs), msBetween(start_, now), work, drawMs, gap, drawn ? 1 : 0,
                      complete ? 1 : 0);
        file_ << buf << scene << '\n';
        if (flushEachFrame_) file_.flush();
    }
}

FrameSummary FrameStats::takeSummary() {
    FrameSummary s;
    s.frames = work_.count();
    s.workMaxMs = work_.max(), s.workP99Ms = work_.percentile(99);
    s.drawMaxMs = draw_.max(), s.drawP99Ms = draw_.percentile(99);
    s.gapMaxMs = gaps_.max(), s.gapP99Ms = gaps_.percentile(99);
    work_.clear();
    draw_.clear();
    gaps_.clear();
    return s;
}

double FrameStats::sinceStartMs() const { return msBetween(start_, Clock::now()); }

} // namespace engine
