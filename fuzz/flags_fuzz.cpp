// The flag-file reader: a list file's bytes to its lines and flags, and the flags written back read as the
// same list.
#include <set>

#include "engine/io/Files.h"
#include "game/save/saveFileText.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    const std::vector<std::string> flags = tamsel::flagListOf(engine::splitLines(textOf(data, size)));
    const std::set<std::string> distinct(flags.begin(), flags.end());
    check(distinct.size() == flags.size(), "a list holds each flag once");
    for (const std::string& f : flags) check(!f.empty() && f.find('\n') == std::string::npos, "a flag is a line");
    check(tamsel::flagListOf(engine::splitLines(tamsel::flagListText(flags))) == flags, "written flags read back");
    return 0;
}
