// storyplayer: plays the real game along named routes, with touches only, and prints for each route the
// chapters, story rules and branches, achievements, game time and wall time, then the coverage of all
// routes together.
//   storyplayer [--resources DIR] [--seed N] [--check] [--echo] [--trace] [ROUTE...]   (no route: every route)
//   storyplayer --list
// With --check the exit status is 1 when a route that must finish does not (or one that says it cannot
// does), or when the routes together leave an item unreached that the not-yet-played list does not name
// (or reach one it names).
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tools/storyplayer/Coverage.h"
#include "tools/storyplayer/Routes.h"
#include "tools/storyplayer/StoryPlayer.h"

namespace {

using namespace storyplayer;

std::string joined(const std::vector<std::string>& items, const char* between) {
    std::string s;
    for (const auto& i : items) s += (s.empty() ? "" : between) + i;
    return s;
}

std::string gameTime(int64_t minutes) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lldd %02lld:%02lld", static_cast<long long>(minutes / 1440),
                  static_cast<long long>(minutes / 60 % 24), static_cast<long long>(minutes % 60));
    return buf;
}

void print(const Route& route, const PlayResult& r) {
    std::cout << "route " << route.name << " (" << route.about << "): " << r.endText();
    if (!r.note.empty()) std::cout << ": " << r.note;
    if (route.unfinished && !r.finished()) std::cout << " [expected: " << route.unfinished << "]";
    std::cout << "\n  chapters (" << r.chapters.size() << "): " << joined(r.chapters, " > ") << "\n";
    std::vector<std::string> reached(r.reached.begin(), r.reached.end());
    std::cout << "  rules and router (" << reached.size() << "): " << joined(reached, ", ") << "\n";
    std::vector<std::string> earned;
    for (const auto& [name, percent] : r.achievements) earned.push_back(name + " " + std::to_string(percent) + "%");
    std::cout << "  scenes with text played: " << r.scenes.size() << "\n";
    std::cout << "  achievements: " << (earned.empty() ? "none" : joined(earned, ", ")) << "\n";
    std::printf("  game time %s (clock at the end: %s), virtual %.1f s, wall %.2f s, router runs %d\n",
                gameTime(r.gameMinutes).c_str(), r.clockAtEnd.c_str(), r.virtualMs / 1000.0, r.wallMs / 1000.0, r.routerRuns);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    PlayOptions options;
#ifdef STORYPLAYER_RESOURCES
    options.resources = STORYPLAYER_RESOURCES;
#else
    options.resources = "resources";
#endif
    bool check = false;
    std::vector<const Route*> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--resources" && i + 1 < argc) options.resources = argv[++i];
        else if (a == "--seed" && i + 1 < argc) options.seed = std::stoull(argv[++i]);
        else if (a == "--check") check = true;
        else if (a == "--echo") options.echoConsole = true;
        else if (a == "--trace") options.trace = true;
        else if (a == "--list") {
            for (const auto& r : routes()) std::cout << r.name << "  " << r.about << "\n";
            return 0;
        } else if (const Route* r = findRoute(a)) chosen.push_back(r);
        else {
            std::cerr << "storyplayer: no route \"" << a << "\" (--list names them)\n";
            return 2;
        }
    }
    if (chosen.empty())
        for (const auto& r : routes()) chosen.push_back(&r);

    std::vector<PlayResult> results;
    bool routesOk = true;
    double wall = 0;
    for (const Route* route : chosen) {
        results.push_back(play(*route, options));
        print(*route, results.back());
        const bool finished = results.back().finished();
        if (!route->unfinished && !finished) routesOk = false;
        if (route->unfinished && finished) {
            std::cout << "  FINISHED, though the route says it cannot (" << route->unfinished << "): drop the reason\n";
            routesOk = false;
        }
        wall += results.back().wallMs;
    }
    const CoverageReport report = coverage(results, options.resources);
    std::cout << "\n" << report.table;
    if (!report.waiting.empty()) {
        std::map<std::string, std::vector<std::string>> byReason;
        for (const auto& item : report.waiting) byReason[notYetPlayed().at(item)].push_back(item);
        for (const auto& [why, items] : byReason) std::cout << "not yet played (" << why << "): " << joined(items, ", ") << "\n";
    }
    if (!report.missing.empty()) std::cout << "MISSING: " << joined(report.missing, ", ") << "\n";
    if (!report.stale.empty())
        std::cout << "REACHED THOUGH LISTED AS NOT YET PLAYED (remove them from the list): " << joined(report.stale, ", ") << "\n";
    std::printf("wall time of all routes: %.2f s\n", wall / 1000.0);
    if (!check) return 0;
    return routesOk && report.ok() ? 0 : 1;
}
