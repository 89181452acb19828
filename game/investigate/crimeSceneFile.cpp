/*
 * Turns the JSON text of a crime-scene file into checked hot spots and tells which one a touch
 * hits. parseCrimeScene judges the text as a whole, then hands each record to readRecord, which
 * fills a HotSpot or returns a fault, so a bad record costs only itself. The small readers below
 * give nullopt for a missing or mistyped key and leave it to readRecord to decide what that means.
 * findHotSpot works later on the kept list and relies on those checks.
 */
#include "game/investigate/crimeSceneFile.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace tamsel {

namespace {

using nlohmann::json;

// A hot-spot list is an object of lists of flat records: nothing deeper is read, so nothing deeper is parsed.
constexpr int kMaxDepth = 4;

// The first row doubles as the default investigation, so its place matters. The table never
// changes, which keeps pointers from findInvestigation good for the whole run.
const std::vector<Investigation> kInvestigations = {
    {"mooreWarehouse", "InvestMooreWarehouse.json", 130, -20, 3, false},
    {"shootingTraining", "shootingTraining.json", 126, -25, 6, true},
    {"hotelWally", "InvestHotelWally.json", 130, -20, 0, true},
    {"shootingHotel", "shootingHotel.json", 0, 0, 0, true},
    {"shootingWally", "shootingWally.json", 0, 0, 0, true},
    {"shootingGoon", "shootingGoon.json", 0, 0, 0, true},
    {"investigateHollyHouse", "investigateHolly.json", 130, -20, 3, true},
    {"investigateWallyW", "investigateWallyW.json", 130, -20, 3, true},
};

std::optional<int> wholeNumber(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    // A number past an int is no view, slot or sound, not the number it would wrap to.
    return engine::intOf(*it);
}

std::optional<double> number(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    double v = it->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Reads one record; returns what is wrong with it ("" when usable). `note` gets a fault that leaves it usable.
std::string readRecord(const json& r, int dx, int dy, const CrimeSceneLimits& limits, HotSpot& h, std::string& note) {
    if (!r.is_object()) return "is not an object";
    auto id = wholeNumber(r, "id");
    if (!id) return "has no whole-number id";
    if (!limits.views.count(*id)) return "is on view " + std::to_string(*id) + ", which the investigation lacks";
    h.id = *id;
    auto x = number(r, "x"), y = number(r, "y"), x1 = number(r, "x1"), y1 = number(r, "y1");
    if (!x || !y || !x1 || !y1) return "lacks one of x, y, x1, y1";
    if (!(*x < *x1) || !(*y < *y1)) return "has an empty area";
    // Both edges of an axis move by the same amount, so the area stays non-empty. With a shift of
    // 130, -20, x 100..200 becomes 230..330 and y 300..400 becomes 280..380.
    h.x = *x + dx, h.x1 = *x1 + dx, h.y = *y + dy, h.y1 = *y1 + dy;
    auto exitIt = r.find("isDirectExit");
    // Only the JSON value true counts, here and for checkTrap; 1 or "true" reads as false.
    h.isDirectExit = exitIt != r.end() && *exitIt == true;
    // A direct exit needs just its view and area: the keys below stay unread and nextId keeps its
    // 0.
    if (h.isDirectExit) return "";

    auto next = wholeNumber(r, "nextId");
    if (!next || !limits.views.count(*next)) return "leads to no view of the investigation";
    h.nextId = *next;
    if (r.contains("magFind")) {
        auto m = wholeNumber(r, "magFind");
        // Both caps hold: with 3 slots a magFind of 4 is refused, and with no slots only 0 passes.
        if (!m || *m < 0 || *m > 6 || (*m > limits.slots)) {
            return "has magFind outside 0.." + std::to_string(std::min(limits.slots, 6));
        }
        h.magFind = m;
        h.SFX = wholeNumber(r, "SFX");
        if (!h.SFX || !limits.sounds.count(*h.SFX)) {
            note = "has no sound of the investigation's list; it finds in silence";
            h.SFX.reset();
        }
    }
    if (r.contains("SaveId")) {
        // A record may leave SaveId out, but one that is present and empty or not a string costs
        // the whole record.
        h.SaveId = text(r, "SaveId");
        if (!h.SaveId || h.SaveId->empty()) return "has a SaveId that is not a flag";
    }
    auto trapIt = r.find("checkTrap");
    h.checkTrap = trapIt != r.end() && *trapIt == true;
    if (h.checkTrap) {
        h.trapVariable = text(r, "trapVariable").value_or("");
        h.trapVideo = text(r, "trapVideo").value_or("");
        if (h.trapVariable.empty() || h.trapVideo.empty()) return "is a trap without trapVariable and trapVideo";
    }
    h.turnOnExit = text(r, "turnOnExit") == "yes";
    return "";
}

} // namespace

const std::vector<Investigation>& investigations() { return kInvestigations; }

const Investigation* findInvestigation(std::string_view key) {
    for (const auto& i : kInvestigations)
        if (i.key == key) return &i;
    return nullptr;
}

const Investigation& defaultInvestigation() { return kInvestigations.front(); }

CrimeSceneFile parseCrimeScene(const std::string& source, int dx, int dy, const CrimeSceneLimits& limits) {
    CrimeSceneFile out;
    bool tooDeep = false;
    // The depth passed in counts the enclosing containers: the root object has 0, the items list
    // 1, a record 2. Containers at 3 and 4 still pass; one at 5 sets tooDeep, and from then on
    // everything is discarded.
    auto limit = [&](int depth, json::parse_event_t event, json&) {
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
            tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    // The false turns exceptions off, so broken text comes back as a discarded value.
    json j = json::parse(source, limit, false);
    if (tooDeep || j.is_discarded() || !j.is_object()) {
        out.problems.push_back({-1, std::string("not a JSON object") + (tooDeep ? " (nested too deep)" : "")});
        return out;
    }
    auto items = j.find("items");
    if (items == j.end() || !items->is_array()) {
        out.problems.push_back({-1, "no items list"});
        return out;
    }
    out.readable = true;
    for (size_t i = 0; i < items->size(); ++i) {
        HotSpot h;
        // Counted in the raw list, so it still names the right record after earlier ones were
        // skipped.
        h.index = static_cast<int>(i);
        std::string note;
        std::string fault = readRecord((*items)[i], dx, dy, limits, h, note);
        if (!fault.empty()) {
            out.problems.push_back({h.index, fault + "; skipped"});
            continue;
        }
        if (!note.empty()) out.problems.push_back({h.index, note});
        out.items.push_back(std::move(h));
    }
    return out;
}

// Where areas overlap, the earlier record in the file wins. The result points into `items` and
// lasts only while that list is unchanged.
const HotSpot* findHotSpot(const std::vector<HotSpot>& items, int view, double tx, double ty) {
    for (const auto& h : items)
        if (h.id == view && h.holds(tx, ty)) return &h;
    return nullptr;
}

} // namespace tamsel
