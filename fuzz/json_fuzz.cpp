// The JSON reader under every file the game reads: any bytes give a value, "too deep" or "not JSON", and a
// value read back from its own writing is the same value (what the game saves, it can load).
#include "engine/io/Json.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    const engine::JsonRead read = engine::readJson(textOf(data, size));
    const std::string failure = engine::describeJsonFailure(read);
    if (!read.ok()) {
        check(read.value.is_discarded(), "a refused read holds no value");
        return 0;
    }
    const std::string written = engine::writeJson(read.value);
    const engine::JsonRead again = engine::readJson(written);
    check(again.ok(), "written JSON reads back");
    check(again.value == read.value, "written JSON reads back as the same value");
    check(engine::writeJson(read.value, 1) == engine::writeJson(again.value, 1), "indented writing is stable");
    return 0;
}
