/*
 * Does the arithmetic of a search scan without touching the display. Selection holds the chosen
 * searches: their values plus the surges make the load, and their time weights make the total that
 * nextEstimate divides by the speed level's divisor. describeEstimate turns the resulting hours
 * into the shown text and the minutes for the game clock. Apart from Selection nothing keeps
 * state, so callers pass in the last estimate, the tick count and the random roll.
 */
#include "game/search/scanModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tamsel::scan {

double bonusFactor(bool bonus25, bool bonus10) {
    if (bonus25 && bonus10) return 0.65;
    if (bonus25) return 0.75;
    if (bonus10) return 0.9;
    return 1;
}

// Choosing full for node 3 after quick drops "qb3" and appends "fb3" at the end. Choosing the same
// depth again changes nothing, not even the stored value and weight.
void Selection::choose(int node, char depth, double value, double actual) {
    const std::string id = std::string(1, depth) + "b" + std::to_string(node);
    std::erase_if(entries_, [&](const SelectionEntry& e) { return e.node() == node && e.id != id; });
    if (std::none_of(entries_.begin(), entries_.end(), [&](const SelectionEntry& e) { return e.id == id; }))
        entries_.push_back({id, value, actual});
}

void Selection::removeNode(int node) {
    std::erase_if(entries_, [&](const SelectionEntry& e) { return e.node() == node; });
}

bool Selection::hasNode(int node) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const SelectionEntry& e) { return e.node() == node; });
}

double Selection::load(double surges) const {
    double sum = surges;
    for (const auto& e : entries_) sum += e.value;
    return sum;
}

double Selection::totalActual() const {
    double sum = 0;
    for (const auto& e : entries_) sum += e.actual;
    return sum;
}

std::string gaugeSequenceFor(double value) {
    for (int k = 10; k <= 100; k += 10)
        if (value <= k) return "level" + std::to_string(k);
    return "levelMax";
}

const SpeedLevel& speedLevel(int level) {
    static constexpr std::array<SpeedLevel, 6> kLevels = {{{15, 255}, {19, 280}, {25, 302}, {30, 320}, {45, 343},
                                                           {70, 360}}};
    return kLevels[static_cast<size_t>(std::clamp(level, 1, kMaxSpeedLevel) - 1)];
}

// Thresholds run from high to low and the comparison is strict, so the first one passed wins. At
// level 3 a roll of 97 gives 20, 80 gives 5 and 50 gives 0.
int surgeFor(int level, int roll) {
    struct Row {
        int above[3];
        int surge[3];
    };
    static constexpr std::array<Row, 5> kRows = {{
        {{98, 90, 60}, {20, 10, 5}},
        {{96, 80, 50}, {20, 10, 5}},
        {{90, 70, 40}, {30, 10, 5}},
        {{90, 60, 40}, {40, 10, 5}},
        {{80, 50, 30}, {50, 10, 5}},
    }};
    if (level < 2 || level > kMaxSpeedLevel) return 0;
    const Row& row = kRows[static_cast<size_t>(level - 2)];
    for (int i = 0; i < 3; ++i)
        if (roll > row.above[i]) return row.surge[i];
    return 0;
}

// Early changes of speed count most. With a previous 5 hours, tick 15, total 75 and level 3, the
// new rate gives 75 / 25 = 3, the weight is 0.5 and the result is 4 hours.
double nextEstimate(std::optional<double> previous, int tickCount, double totalActual, int level) {
    const double now = totalActual / speedLevel(level).divisor;
    if (!previous) return now;
    // Past 30 ticks the weight stays 1: a late speed-up leaves the estimate, never lengthens it.
    const double w = std::min(1.0, tickCount / 30.0);
    return *previous * w + now * (1 - w);
}

EstimateText describeEstimate(double hours) {
    EstimateText e;
    // A hair above the binary rounding of thirds and sixths, so 80 / 15 hours reads 5 hours 20 minutes.
    constexpr double kEpsilon = 1e-9;
    hours = std::max(0.0, hours);
    e.hours = static_cast<int>(std::floor(hours + kEpsilon));
    e.minutes = std::min(59, static_cast<int>(std::floor((hours - e.hours) * 60 + kEpsilon)));
    e.minutesToAdvance = e.hours * 60 + e.minutes;
    auto count = [](int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); };
    e.text = "Est. " + count(e.hours, "hour");
    if (e.minutes != 0) e.text += " - " + count(e.minutes, "minute");
    return e;
}

std::string searchIdentifier(const std::string& person, const SelectionEntry& entry) {
    return person + entry.depth() + std::to_string(entry.node());
}

} // namespace tamsel::scan
