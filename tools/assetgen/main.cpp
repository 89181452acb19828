// tamsel-assets --source <repo>/resources --out <build>/resources [--force] [--threads N] [--no-espeak]
//               [--only part,part...]
#include <cstring>
#include <iostream>

#include "tools/assetgen/Generator.h"

static const char* kUsage =
    "usage: tamsel-assets --source DIR --out DIR [--force] [--threads N] [--no-espeak] [--only PARTS]\n"
    "  PARTS: comma-separated from copy,sheets,sounds,pictures,views,chapters,voices,videos\n";

// Exit status is 2 for a bad command line, 1 when the run reported problems and 0 otherwise.
int main(int argc, char** argv) {
    assetgen::GeneratorOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but stands last fails its own test and drops through to the
        // usage message.
        if (a == "--source" && i + 1 < argc) o.source = argv[++i];
        else if (a == "--out" && i + 1 < argc) o.out = argv[++i];
        else if (a == "--threads" && i + 1 < argc) o.threads = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--force") o.force = true;
        else if (a == "--only" && i + 1 < argc) {
            std::string list = argv[++i];
            // Splits at commas and ignores empty parts. For "sheets,,voices" start is 0, 7, 8 and
            // then 15, which is past the length of 14 and ends the loop; only "sheets" and
            // "voices" are inserted.
            for (size_t start = 0, end; start <= list.size(); start = end + 1) {
                end = list.find(',', start);
                if (end == std::string::npos) end = list.size();
                if (end > start) o.only.insert(list.substr(start, end - start));
            }
        }
        else if (a == "--no-espeak") o.useEspeak = false;
        else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (o.source.empty() || o.out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Outputs older than this program were made by an earlier version of it and are redone.
    std::error_code ec;
    o.generatorTime = std::filesystem::last_write_time("/proc/self/exe", ec);
    // When the program's own time can't be read, the earliest possible time stands in, so no
    // output counts as older than the program.
    if (ec) o.generatorTime = std::filesystem::file_time_type::min();
    auto report = assetgen::generateAll(o, std::cout);
    std::cout << "assets: " << report.written << " written, " << report.skipped << " up to date, " << report.problems
              << " problems\n";
    return report.problems ? 1 : 0;
}
