// Evidence page texts of both cases and the scan kinds of a background search.
#include <iterator>
#include <utility>

#include "game/case/iDataTables.h"

namespace tamsel::caseTables {

namespace {
// Holds the evidence page texts and the scan figures as fixed tables, and hands them out through
// small lookup functions. A text is keyed by its sprite name alone, or by sprite name and state
// joined with a colon when the page changes with progress. The page builders put these keys
// together at run time, so a key changed here must change there too. The views point at string
// literals and stay valid for the whole run.
const std::pair<std::string_view, std::string_view> kEvidenceTexts[] = {
    {"MooreWarehouse", "Moore's warehouse on the waterfront burned out early on Saturday morning with its stock "
                       "of rare scotch. The fire department calls it arson."},
    {"FireStart", "The fire started just inside the front door, far from any wiring. An accelerant was "
                  "poured low along the wall."},
    {"LadderWindow", "A ladder stood under the back window; its glass was broken and the latch pried from "
                     "outside. Someone climbed in."},
    {"Williams", "Williams, a homeless man who slept behind the warehouse, was arrested for the fire. He "
                 "says he was somewhere else when it started."},
    {"Insurance:none", "The stock was insured against fire. A copy of the policy is still needed; Moore could "
                       "be asked for it."},
    {"Insurance:MooreInsuranceB", "Moore handed over the policy: 3.2 million on scotch bought with his two "
                                  "loans. It will take about an hour of careful study."},
    {"Insurance:MooreInsuranceC", "The policy checks out: Moore told the truth. Bottled in 1946, crowned stag "
                                  "on the labels. The insurer's appraiser could be called."},
    {"Insurance:MooreInsuranceD", "The appraiser says the scotch was fake: a 1946 bottling with the crest of "
                                  "1950. There are new questions for Moore and Holly."},
    {"KylerPhoto:unpublished", "Kyler's cover photo: the rich playboy Wally's people will check on. Post it "
                               "to the web to start the sting."},
    {"KylerPhoto:published", "Kyler's cover photo is on the web. The sting has begun; now see who comes "
                             "looking."},
    {"PlayboyKyler", "The quick social scan finds Kyler's cover everywhere: yachts, parties, a gold watch. The "
                     "bait is out."},
    {"KylerFraud", "The full scan finds a fake investment site trailing Kyler's profile. The fraud story "
                   "sticks; Wally's people will find it too."},
};

// id, kind, quick, full, quickAct, fullAct
const std::vector<ScanRow> kScanRows = {
    {1, "background", 10, 40, 10, 30},
    {2, "crimeDB", 20, 80, 10, 40},
    {3, "bank", 50, 70, 50, 90},
    {4, "email", 20, 40, 20, 60},
    {5, "phone", 15, 30, 15, 20},
    {6, "social", 30, 60, 30, 60},
};
// Stands in for the general social row when the target is Kyler, at half its figures: 30, 60, 30,
// 60 become 15, 30, 15, 30. It keeps id 6, and so the same place on the scan screen.
const ScanRow kKylerSocial = {6, "social", 15, 30, 15, 30};
} // namespace

// Scans from the top for an exact match. An unknown key gives an empty view, so a mistyped key
// shows up as a page without text and not as an error.
std::string_view evidenceText(std::string_view key) {
    for (const auto& [k, text] : kEvidenceTexts)
        if (k == key) return text;
    return {};
}

// Returns a new vector, so callers may reorder or drop entries without touching the table; the
// characters themselves are not copied.
std::vector<std::pair<std::string_view, std::string_view>> evidenceTexts() {
    return {std::begin(kEvidenceTexts), std::end(kEvidenceTexts)};
}

// Hands out the table itself, in scan screen order. The vector is filled during program start-up,
// so static initialisers in other source files cannot count on its contents.
const std::vector<ScanRow>& scanRows() { return kScanRows; }
const ScanRow& kylerSocialRow() { return kKylerSocial; }

} // namespace tamsel::caseTables
