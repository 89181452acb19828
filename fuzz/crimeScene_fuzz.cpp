// The crime-scene file reader, against the limits of each investigation, and touches on what it kept.
#include "game/investigate/crimeSceneCheck.h"
#include "game/investigate/crimeSceneFile.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    const std::string text = textOf(data, size);
    for (const tamsel::Investigation& inv : tamsel::investigations()) {
        const tamsel::CrimeSceneLimits limits = tamsel::crimeSceneLimits(inv);
        // The same text is parsed once per investigation, since the views, stage size and slot
        // count it is checked against differ between them.
        const tamsel::CrimeSceneFile file = tamsel::parseCrimeScene(text, inv.dx, inv.dy, limits);
        check(file.readable || file.items.empty(), "an unreadable file has no hot spots");
        // The result is dropped; the call is here to run the message formatting for each problem.
        for (const tamsel::CrimeSceneProblem& p : file.problems) p.line(std::string(inv.file));
        for (const tamsel::HotSpot& h : file.items) {
            check(limits.views.count(h.id) == 1, "a hot spot lies on a view of its investigation");
            check(h.x < h.x1 && h.y < h.y1, "a hot spot has an area");
            const double cx = h.x + (h.x1 - h.x) / 2, cy = h.y + (h.y1 - h.y) / 2;
            // Another hot spot of the same view may cover this point, so the check asks only that
            // some hot spot is found, not that it is h.
            if (h.holds(cx, cy)) check(tamsel::findHotSpot(file.items, h.id, cx, cy) != nullptr, "a touch finds");
            if (!h.isDirectExit) check(limits.views.count(h.nextId) == 1, "a hot spot leads to a view");
            // Both ends are allowed: with 3 slots, the values 0 to 3 pass.
            if (h.magFind) check(*h.magFind >= 0 && *h.magFind <= limits.slots, "a find has a slot");
        }
    }
    return 0;
}
