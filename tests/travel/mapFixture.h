// The city map on the engine, for the map's tests: open a map at an hour, find its places, press them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/travel/displayMap.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

class MapGame : public TestGame {
public:
    void flag(const char* f) { save().saveData(std::string(f)); }
    // The map `mapId` at `hour` on Tuesday, with the agent at `location` (none: as saved) and the flags set.
    void open(int mapId, const char* location, int hour, const std::vector<const char*>& flags = {}) {
        for (const char* f : flags) save().saveData(std::string(f));
        if (location) save().saveLocation(location);
        data().mapId = mapId;
        data().time24Hour = hour;
        data().minutes = 0;
        data().day = 2;
        gotoScene("displayMap");
        advance(1700); // the cover has faded out
    }
    DisplayMap& map() { return dynamic_cast<DisplayMap&>(*engine().scenes().currentScene()); }
    const DisplayMap::Spot& spot(const std::string& place) {
        const auto* s = map().spot(place);
        if (!s) throw std::runtime_error("no spot " + place);
        return *s;
    }
    // Presses where the picture is painted, then lets the press settle.
    void press(const engine::ImagePtr& o) {
        const auto b = o->stageBounds();
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    bool consoleSaid(const std::string& part) {
        for (const auto& l : console().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool goesNext(const char* scene, int64_t ms = 1200) { return runUntilScene(scene, ms); }
};

} // namespace tamsel::testing
