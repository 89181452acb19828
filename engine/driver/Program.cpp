/*
 * Turns the command line into one run of the engine and its exit status. parse looks each option
 * up in the engine's table, then in the game's, and fills a Parsed record; runProgram reports its
 * error, prints help or version, or builds the engine. A windowed engine runs its own loop, while
 * a headless one is driven by a script from a file or standard input. Either way the game is
 * started before the start event goes out and stopped before the last wait for writes.
 */
#include "engine/driver/Program.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/factory/makeEngine.h"

namespace engine {

namespace {

// The engine's own options. Their values are taken by `apply` below.
const std::vector<OptionDef>& engineOptions() {
    static const std::vector<OptionDef> options = {
        {"--help", "", "list the options and exit"},
        {"--version", "", "print the version and exit"},
        {"--headless", "", "run without a window, reading driver commands from the script"},
        {"--script", "FILE", "the driver script (headless; standard input when absent)"},
        {"--resources", "DIR", "the resource folder (default: beside the program, or its installed share folder)"},
        {"--documents", "DIR", "the folder of the saved game (default: the per-user data folder)"},
        {"--seed", "N", "seed of the random numbers (default: the time), so a run can be repeated"},
        {"--frame-stats", "FILE", "write each frame's main-thread time and the gap since the previous frame"},
        {"--renderer", "NAME", "window: auto (default), software, hardware or an SDL driver name"},
        {"--mouse-tilt", "", "window: moving the mouse tilts the picture, as turning a device with a gyroscope does"},
        {"--kill-at-rename", "N", "testing: end the process at the Nth rename of a save file, as a kill would"},
        {"--kill-at-sync", "N", "testing: end the process at the Nth fsync of a save commit, as a kill would"},
        {"--fail-write-at", "N", "testing: the Nth file a save commit writes fails as on a full disk"},
        {"--save-trace", "DIR", "testing: record each save commit's files in DIR"},
        {"--save-snapshots", "DIR", "testing: copy the save files at every rename and fsync into DIR, as a kill there leaves them"},
    };
    return options;
}

// This count decides how many arguments parse takes, so the placeholder text in a table row is
// also its syntax: adding a word demands another value.
size_t valueCount(const OptionDef& def) {
    std::istringstream words(def.values);
    size_t n = 0;
    for (std::string w; words >> w;) ++n;
    return n;
}

// The result points into the table, which must outlive it: the engine's is static, the game's
// belongs to the caller's ProgramInfo.
const OptionDef* find(const std::vector<OptionDef>& defs, const std::string& name) {
    for (const auto& s : defs)
        if (s.name == name) return &s;
    return nullptr;
}

// A non-empty error overrides everything else here; errorStatus stays 1 unless parse meets an
// unknown option.
struct Parsed {
    EngineOptions options;
    std::string script;
    std::vector<std::string> gameArgs;
    std::string error;
    int errorStatus = 1;
    bool help = false, version = false;
};

// Reads values[0] unchecked, because parse has already collected one value for each word of the
// option's table row. An option that reads a value here therefore needs a placeholder there.
void applyEngineOption(Parsed& p, const std::string& name, const std::vector<std::string>& values) {
    if (name == "--help") p.help = true;
    else if (name == "--version") p.version = true;
    else if (name == "--headless") p.options.headless = true;
    else if (name == "--script") p.script = values[0];
    else if (name == "--resources") p.options.resourceDir = values[0];
    else if (name == "--documents") p.options.documentsDir = values[0];
    else if (name == "--frame-stats") p.options.frameStatsFile = values[0];
    else if (name == "--renderer") p.options.renderer = values[0];
    else if (name == "--mouse-tilt") p.options.mouseTilt = true;
    else if (name == "--save-trace") p.options.saveHooks.traceDir = values[0];
    else if (name == "--save-snapshots") p.options.saveHooks.snapshotDir = values[0];
    else if (int64_t* count = name == "--kill-at-rename" ? &p.options.saveHooks.killAtRename
                              : name == "--kill-at-sync"  ? &p.options.saveHooks.killAtSync
                              : name == "--fail-write-at" ? &p.options.saveHooks.failWriteAt
                                                          : nullptr) {
        // Reached only when count points at one of the three hooks; for other names it is null and
        // the chain goes on to --seed.
        const std::string& s = values[0];
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *count);
        // from_chars stops at the first character it cannot use, so comparing end is what refuses
        // "12x"; an empty or too large number is caught by ec.
        if (ec != std::errc() || end != s.data() + s.size()) p.error = name + " needs a whole number, not \"" + s + "\"";
    } else if (name == "--seed") {
        const std::string& s = values[0];
        uint64_t seed = 0;
        // Read as unsigned, so "-1" is refused here, while the counts above accept a minus sign.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
        if (ec != std::errc() || end != s.data() + s.size()) p.error = "--seed needs a whole number, not \"" + s + "\"";
        p.options.seed = seed;
    }
}

Parsed parse(int argc, char** argv, const ProgramInfo& info) {
    Parsed p;
    // Stops at the first error, so that is the one reported. A repeated single-value engine option
    // keeps its last value, while repeated game options are all passed on.
    for (int i = 1; i < argc && p.error.empty(); ++i) {
        const std::string a = argv[i];
        const OptionDef* engineDef = find(engineOptions(), a);
        const OptionDef* def = engineDef ? engineDef : find(info.gameOptions, a);
        if (!def) {
            p.error = "unknown option \"" + a + "\" (" + info.name + " --help lists the options)";
            p.errorStatus = 2;
            break;
        }
        const size_t n = valueCount(*def);
        // Must precede the copy below, which reads argv up to i + n. For "prog --script", argc is
        // 2, i is 1 and n is 1, so 2 >= 2 reports the lack. What a value looks like is not
        // checked: "--script --headless" takes "--headless" as the file name.
        if (i + static_cast<int>(n) >= argc) {
            p.error = a + " needs " + def->values;
            break;
        }
        std::vector<std::string> values(argv + i + 1, argv + i + 1 + n);
        // Skips the values, so that the loop's own step lands on the next option.
        i += static_cast<int>(n);
        if (engineDef) {
            applyEngineOption(p, a, values);
        } else {
            p.gameArgs.push_back(a);
            p.gameArgs.insert(p.gameArgs.end(), values.begin(), values.end());
        }
    }
    return p;
}

void printOptions(std::ostream& out, const std::vector<OptionDef>& defs) {
    for (const auto& s : defs) {
        std::string left = "  " + s.name + (s.values.empty() ? "" : " " + s.values);
        // Help texts line up at column 28: "  --help" has 8 characters and gets 20 spaces. A left
        // part of 28 or more gets two spaces instead, pushing its help to the right.
        if (left.size() < 28) left.resize(28, ' ');
        else left += "  ";
        out << left << s.help << "\n";
    }
}

} // namespace

void printHelp(std::ostream& out, const ProgramInfo& info) {
    if (!info.summary.empty()) out << info.summary << "\n\n";
    out << "usage: " << info.name << " [options]\n\noptions:\n";
    printOptions(out, engineOptions());
    if (!info.gameOptions.empty()) {
        out << "\ngame options (applied in the order given):\n";
        printOptions(out, info.gameOptions);
    }
}

int runProgram(int argc, char** argv, const ProgramInfo& info, const StartGame& startGame,
               const std::function<void()>& stopGame) {
    Parsed p = parse(argc, argv, info);
    // Checked before help, so --help beside an unknown option still ends with that error.
    if (!p.error.empty()) {
        std::cerr << info.name << ": " << p.error << std::endl;
        return p.errorStatus;
    }
    if (p.help) {
        printHelp(std::cout, info);
        return 0;
    }
    if (p.version) {
        std::cout << info.name << " " << info.version << std::endl;
        return 0;
    }
    std::ifstream file;
    // Opened before the engine is built, so an unreadable script starts nothing. Without --script
    // the stream stays closed, which later selects standard input.
    if (p.options.headless && !p.script.empty()) {
        file.open(p.script);
        if (!file) {
            std::cerr << "cannot read the script " << p.script << std::endl;
            return 1;
        }
    }
    auto engine = makeEngine(p.options);
    int status = 0;
    // An engine that reports itself headless gets the script driver even when --headless was not
    // given.
    if (!p.options.headless && !engine->isHeadless()) {
        if (startGame) startGame(*engine, nullptr, p.gameArgs);
        engine->sendSystemEvent(SystemEventType::ApplicationStart);
        status = engine->run();
    } else {
        // Lives only until the end of this block, so the game must not use its driver pointer in
        // stopGame.
        ScriptDriver driver(*engine);
        // Comes before driver.run, so commands the game adds are known when the first line is
        // read.
        if (startGame) startGame(*engine, &driver, p.gameArgs);
        engine->sendSystemEvent(SystemEventType::ApplicationStart);
        engine->scenes().processPending();
        std::istream& script = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
        status = driver.run(script, std::cout, std::cerr);
    }
    if (stopGame) stopGame();
    engine->documents().waitForWrites(); // quitting waits for the last save
    return status;
}

} // namespace engine
