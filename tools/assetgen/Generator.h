// The whole generator run: copy the authored resources, then write every sheet, sound, track, picture and
// voice clip that is missing or older than what it is made from.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace assetgen {

struct GeneratorOptions {
    std::filesystem::path source; // the authored resources/ tree
    std::filesystem::path out;    // <build>/resources
    bool force = false;           // rewrite everything
    unsigned threads = 0;         // 0: one per core
    bool useEspeak = true;
    // Outputs older than the generator itself are redone (file_time_type{} is not the oldest time everywhere).
    std::filesystem::file_time_type generatorTime = std::filesystem::file_time_type::min();
    // Parts to run, empty for all: "copy", "sheets", "sounds", "pictures", "views", "chapters", "voices", "videos".
    std::set<std::string> only;
};

struct GeneratorReport {
    int written = 0, skipped = 0, problems = 0; // problems: outputs that could not be made
};

GeneratorReport generateAll(const GeneratorOptions& options, std::ostream& log);

} // namespace assetgen
