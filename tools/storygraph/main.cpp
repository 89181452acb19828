// storygraph: writes the story as Graphviz DOT into an output folder: story.dot (chapters and screens as
// the router connects them) and chapters/<Chapter>.dot (the scenes of each chapter), with an SVG beside
// each when Graphviz's `dot` is installed.
//   storygraph --out DIR [--source DIR] [--resources DIR] [--no-svg]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "tools/storygraph/StoryGraph.h"
#include "tools/storylint/StoryContract.h"
#include "tools/storylint/StoryData.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A file that could not be opened leaves the stream in a failed state, so this one test covers
    // that case as well.
    return static_cast<bool>(out);
}

// Runs dot without a shell, so no file name is ever read as a command.
int runDot(const fs::path& in, const fs::path& out) {
    std::string a0 = "dot", a1 = "-Tsvg", a2 = in.string(), a3 = "-o", a4 = out.string();
    // posix_spawnp takes an array of writable strings ended by a null pointer; the named strings
    // above own that memory for the length of the call.
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "dot", nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // -1 stands for both a dot that never started and one ended by a signal, so callers need only
    // compare with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool dotInstalled() {
    std::string a0 = "dot", a1 = "-V";
    char* argv[] = {a0.data(), a1.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // dot prints its version on standard error (descriptor 2), which is sent to /dev/null so the
    // probe stays silent.
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const bool started = posix_spawnp(&pid, "dot", &quiet, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!started) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A successful spawn is not enough: when the program can't be run, the child may only report
    // that through a non-zero exit status.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    fs::path source = "resources", out;
    std::optional<fs::path> resources;
    bool svg = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves the shared index on, so the loop doesn't read the
        // value as an option. With nothing left it ends the program with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "storygraph: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") out = value();
        else if (a == "--source") source = value();
        else if (a == "--resources") resources = fs::path(value());
        else if (a == "--no-svg") svg = false;
        else {
            std::cerr << "storygraph: unknown option " << a << "\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "storygraph: --out DIR is needed\n";
        return 2;
    }
    storytools::Findings findings;
    auto story = storytools::loadStory(source, findings);
    // Findings are printed but don't stop the run; graphs are still drawn from what could be
    // loaded.
    for (const auto& f : findings.items()) std::cerr << f.text() << "\n";
    // The router is probed with the source folder unless --resources names another.
    const auto outcomes = storytools::probeRouter(resources.value_or(source)).outcomes;

    std::set<std::string> names;
    // The steps at which each chapter is entered, from router outcomes and screens together; the
    // set drops repeats.
    std::map<std::string, std::set<int>> starts;
    for (const auto& c : story.chapters) names.insert(c.name);
    for (const auto& o : outcomes)
        if (!o.chapter.empty()) starts[o.chapter].insert(o.step);
    for (const auto& s : storytools::screenStarts()) starts[s.chapter].insert(s.step);

    std::error_code ec;
    // The error code is not looked at here: if the folder is missing, the first save into it fails
    // and says so.
    fs::create_directories(out / "chapters", ec);
    std::vector<fs::path> written;
    auto save = [&](const fs::path& path, const std::string& text) {
        if (!write(path, text)) {
            std::cerr << "storygraph: cannot write " << path.string() << "\n";
            return false;
        }
        written.push_back(path);
        return true;
    };
    // A graph that can't be written ends the program with status 1, before any SVG is drawn.
    if (!save(out / "story.dot", storytools::routerDot(outcomes, names))) return 1;
    for (const auto& c : story.chapters) {
        // An invalid chapter gets no graph of its own, but its name is already in `names`, so
        // story.dot doesn't mark it as missing.
        if (!c.chapter.valid) continue;
        auto s = starts[c.name];
        // A chapter that nothing leads to is drawn as if entered at step 1.
        if (s.empty()) s.insert(1);
        if (!save(out / "chapters" / (c.name + ".dot"), storytools::chapterDot(c.name, c.chapter, {s.begin(), s.end()}))) return 1;
    }
    int svgs = 0;
    // dot is probed once, and only after all DOT files are written, so they are complete whether
    // or not it is there.
    if (svg && dotInstalled()) {
        for (const auto& p : written) {
            auto target = p;
            target.replace_extension(".svg");
            // A failed drawing is reported and left out of the count; the remaining files are
            // still tried and the exit status stays 0.
            if (runDot(p, target) == 0) ++svgs;
            else std::cerr << "storygraph: dot could not draw " << p.string() << "\n";
        }
    }
    std::cout << "storygraph: " << written.size() << " graphs in " << out.string();
    if (svg) std::cout << (svgs ? ", " + std::to_string(svgs) + " drawn as SVG" : std::string(", no SVG (dot is not installed)"));
    std::cout << "\n";
    return 0;
}
