// The rules of the search scan game and its run that need no display: the bonus factor, the selection, the
// gauges' levels, the meter's thresholds, the speed levels, the surges and the estimate. B3scanATest draws
// and times them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamsel::scan {

inline constexpr int kNodes = 6;

// Both bonus flags 0.65, only "Bonus25" 0.75, only "Bonus10" 0.9, neither 1.
double bonusFactor(bool bonus25, bool bonus10);

// One chosen search: id "qb1" / "fb6" (depth letter and node name), load value and time weight, both with the
// bonus factor.
struct SelectionEntry {
    std::string id;
    double value = 0;
    double actual = 0;
    char depth() const { return id.empty() ? '?' : id[0]; }
    int node() const { return id.size() < 3 ? 0 : id[2] - '0'; } // 1..6
    bool operator==(const SelectionEntry&) const = default;
};

// The ordered selection: at most one entry a node, in the order of choosing.
class Selection {
public:
    // Replaces the node's other depth; an entry already there stays where it is.
    void choose(int node, char depth, double value, double actual);
    void removeNode(int node);
    bool hasNode(int node) const;
    double load(double surges) const; // sum of values plus the surges
    double totalActual() const;
    const std::vector<SelectionEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    std::vector<SelectionEntry> entries_;
};

// The gauge's sequence for a raw load value: "level10" for at most 10 ... "level100", "levelMax" above.
std::string gaugeSequenceFor(double value);

// The meter: pair k (1..6) stands for loads above its threshold; before the run pair 1 shows for any load.
inline constexpr double kPairThresholds[kNodes] = {0, 25, 40, 60, 80, 100};

// Speed levels 1..6: the estimate's divisor and the dial's angle.
struct SpeedLevel {
    int divisor;
    double dialAngle;
};
const SpeedLevel& speedLevel(int level); // clamped to 1..6
inline constexpr int kMaxSpeedLevel = 6;
inline constexpr double kDialHidden = 180, kDialReady = 235;

// The surge of a roll r (0..100) at a speed level (none at level 1).
int surgeFor(int level, int roll);

// The estimate in hours: T / D at the run's beginning, then weighted by the tick count over 30.
double nextEstimate(std::optional<double> previous, int tickCount, double totalActual, int level);

struct EstimateText {
    int hours = 0, minutes = 0;
    int minutesToAdvance = 0;
    std::string text; // "Est. 3 hours - 14 minutes" or "Est. 4 hours"
};
EstimateText describeEstimate(double hours);

// The search identifier a selection entry stores: person, depth letter, node number ("Kylerq6").
std::string searchIdentifier(const std::string& person, const SelectionEntry& entry);

} // namespace tamsel::scan
