// The headless driver: plays the game from a script, one command a line ("#" starts a comment).
//   wait MS | touch X Y | press X Y | release X Y | cancel X Y | hold X Y MS | touch-named NAME
//   key KEY | key-hold KEY MS | gyro RX RY | suspend | resume | exit | until-scene NAME MAX_MS | dump | screenshot FILE.png
//   frame-stats (frames since the last call: max and 99th percentile of work and gap, real milliseconds)
// Each of these is a named function over the state of one run, in one table (ScriptDriver.cpp). The game
// adds its own commands and its own members of the dump. A bad line stops the run with a message naming
// the line (exit status 2); a failed until-scene exits 3.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class ScriptDriver {
public:
    // A command gets its words after the name; it returns an error text, or "" when it succeeded.
    using Command = std::function<std::string(const std::vector<std::string>& args)>;
    using DumpExtension = std::function<void(nlohmann::json& dump)>;

    explicit ScriptDriver(Engine& engine);
    void addCommand(const std::string& name, Command command);
    void addDumpExtension(DumpExtension extension);

    // Runs the script; returns the exit status (0 done, 2 bad line, 3 until-scene failed).
    int run(std::istream& script, std::ostream& out, std::ostream& err);
    // The dump as JSON (virtual time, scene, visible objects, sounds, film, full screen, and the extensions).
    nlohmann::json dump() const;

private:
    Engine& engine_;
    std::map<std::string, Command> commands_;
    std::vector<DumpExtension> extensions_;
};

} // namespace engine
