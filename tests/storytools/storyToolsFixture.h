// Shared by the story tool tests: the fixture folders, a temporary generated-resource folder with the files
// a test says exist, and the router's outcomes probed once per test program (probing takes seconds).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/storylint/RouterProbe.h"

namespace storytools::testing {

namespace fs = std::filesystem;

inline fs::path fixtures(const std::string& name) { return fs::path(TAMSEL_FIXTURE_DIR) / "storytools" / "fixtures" / name; }

// An empty file for each relative path: the lint only asks whether clips and pictures exist.
class TempResources {
public:
    explicit TempResources(const std::vector<std::string>& files) {
        std::string pattern = (fs::temp_directory_path() / "storylint-res-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        for (const auto& f : files) {
            fs::create_directories((root_ / f).parent_path());
            std::ofstream(root_ / f) << "";
        }
    }
    ~TempResources() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

inline const RouterMap& routerMap() {
    static const RouterMap map = probeRouter(TAMSEL_RESOURCE_DIR);
    return map;
}
inline const std::vector<RouterOutcome>& routerOutcomes() { return routerMap().outcomes; }

} // namespace storytools::testing
