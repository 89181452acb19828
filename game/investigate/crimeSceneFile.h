// Crime-scene files: where on each view of an investigation the player can touch, what a touch there finds
// and which view it leads to. One JSON object a file with a list `items`; every other key is ignored (the
// asset generator reads `art` and `label` from the same records to draw each find where its hot spot is).
// The loader adds the investigation's shift to every hot spot and keeps only records the game can use:
// a record that breaks a rule is skipped with one console line naming the file and the record's index.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// One row of the investigations table: the crime-scene file, the shift added to its hot spots, the number of
// slots shown and whether it has shooting items.
struct Investigation {
    std::string_view key;  // `currentInvestigate`
    std::string_view file; // in the resource folder
    int dx, dy;            // added to x and x1, y and y1
    int slots;             // magnifier (and bonus) slots
    bool shooting;         // the manager sets shooting items up
};

const std::vector<Investigation>& investigations();
// The row of that key, or nullptr.
const Investigation* findInvestigation(std::string_view key);
// The warehouse, for a key the table lacks.
const Investigation& defaultInvestigation();

struct HotSpot {
    int index = 0; // position in the file's list, for console lines
    int id = 0;    // the view it is found on
    double x = 0, y = 0, x1 = 0, y1 = 0; // shifted edges
    int nextId = 0;
    bool isDirectExit = false;
    std::optional<int> magFind; // 0: sound only; 1..6: the slot; absent: neither
    std::optional<int> SFX;     // index into the investigation's sound list
    std::optional<std::string> SaveId;
    bool checkTrap = false;
    std::string trapVariable, trapVideo;
    bool turnOnExit = false; // `turnOnExit` "yes"

    // The points strictly inside the edges.
    bool holds(double tx, double ty) const { return x < tx && tx < x1 && y < ty && ty < y1; }
};

// What a file must agree with: the views and sound numbers of its investigation and its slot count.
struct CrimeSceneLimits {
    std::set<int> views;
    std::set<int> sounds;
    int slots = 0;
};

// A skipped record, a fault that leaves a record usable, or a fault of the whole file (index -1).
struct CrimeSceneProblem {
    int index = -1;
    std::string what;
    std::string where() const { return index < 0 ? "" : "item " + std::to_string(index); }
    // The console line: "file item 3: what", or "file: what".
    std::string line(const std::string& file) const { return file + (index < 0 ? "" : " " + where()) + ": " + what; }
};

struct CrimeSceneFile {
    std::vector<HotSpot> items;             // usable records, in file order
    std::vector<CrimeSceneProblem> problems; // one per skipped record or file fault
    bool readable = false;                // the text was a JSON object with an `items` list
};

// Decodes a file's text.
CrimeSceneFile parseCrimeScene(const std::string& text, int dx, int dy, const CrimeSceneLimits& limits);

// The first usable record on `view` whose area holds the touch, or nullptr.
const HotSpot* findHotSpot(const std::vector<HotSpot>& items, int view, double tx, double ty);

} // namespace tamsel
