#include "engine/driver/Program.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"

namespace engine {

namespace {

struct Parsed {
    EngineOptions options;
    std::string script;
    std::vector<std::string> gameArgs;
    std::string error;
};

Parsed parse(int argc, char** argv) {
    Parsed p;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) p.error = a + " needs a value";
            else into = argv[++i];
        };
        if (a == "--headless") {
            p.options.headless = true;
        } else if (a == "--script") {
            value(p.script);
        } else if (a == "--resources") {
            value(p.options.resourceDir);
        } else if (a == "--documents") {
            value(p.options.documentsDir);
        } else if (a == "--frame-stats") {
            value(p.options.frameStatsFile);
        } else if (a == "--renderer") {
            value(p.options.renderer);
        } else if (a == "--seed") {
            std::string s;
            value(s);
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
            if (p.error.empty() && (ec != std::errc() || end != s.data() + s.size()))
                p.error = "--seed needs a whole number, not \"" + s + "\"";
            p.options.seed = seed;
        } else {
            p.gameArgs.push_back(a);
        }
        if (!p.error.empty()) break;
    }
    return p;
}

} // namespace

int runProgram(int argc, char** argv, const StartGame& startGame, const std::function<void()>& stopGame) {
    Parsed p = parse(argc, argv);
    if (!p.error.empty()) {
        std::cerr << p.error << std::endl;
        return 1;
    }
    std::ifstream file;
    if (p.options.headless && !p.script.empty()) {
        file.open(p.script);
        if (!file) {
            std::cerr << "cannot read the script " << p.script << std::endl;
            return 1;
        }
    }
    auto engine = makeEngine(p.options);
    int status = 0;
    if (!p.options.headless && !engine->isHeadless()) {
        if (startGame) startGame(*engine, nullptr, p.gameArgs);
        engine->sendSystemEvent(SystemEventType::ApplicationStart);
        status = engine->run();
    } else {
        ScriptDriver driver(*engine);
        if (startGame) startGame(*engine, &driver, p.gameArgs);
        engine->sendSystemEvent(SystemEventType::ApplicationStart);
        engine->scenes().processPending();
        std::istream& script = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
        status = driver.run(script, std::cout, std::cerr);
    }
    if (stopGame) stopGame();
    return status;
}

} // namespace engine
