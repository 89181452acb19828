// Shared by the story tool tests: the fixture folders, a temporary generated-resource folder with the files
// a test says exist, and the router's outcomes probed once per test program (probing takes seconds).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/storylint/RouterProbe.h"

namespace storytools::testing {

namespace fs = std::filesystem;

inline fs::path fixtures(const std::string& name) { return fs::path(TAMSEL_FIXTURE_DIR) / "storytools" / "fixtures" / name; }

// An empty file for each relative path: the lint only asks whether clips and pictures exist.
class TempResources {
public:
    explicit TempResources(const std::vector<std::string>& files) {
        for (const auto& f : files) folder_.write(f, "");
    }
    const fs::path& root() const { return folder_.path(); }

private:
    tamsel::testing::TempFolder folder_{"storylint"};
};

inline const RouterMap& routerMap() {
    static const RouterMap map = probeRouter(TAMSEL_RESOURCE_DIR);
    return map;
}
inline const std::vector<RouterOutcome>& routerOutcomes() { return routerMap().outcomes; }

} // namespace storytools::testing
