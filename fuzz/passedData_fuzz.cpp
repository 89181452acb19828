// The passed-data record reader, as start-up uses it: the file's text to a record, the record to the story
// state, and that state saved and read again gives the same state.
#include "game/save/saveFileText.h"
#include "game/state/passedData.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    engine::Console console = quietConsole();
    const auto record = tamsel::passedDataOf(textOf(data, size), "passedDataSave", console);
    if (!record) return 0;
    check(record->is_object(), "a saved game is an object");
    tamsel::PassedData state;
    state.assignFrom(*record, &console);
    const std::string saved = tamsel::passedDataText(state.toJson());
    const auto again = tamsel::passedDataOf(saved, "passedDataSave", console);
    check(again.has_value(), "a saved game reads back");
    tamsel::PassedData reloaded;
    reloaded.assignFrom(*again, &console);
    check(reloaded.toJson() == state.toJson(), "a saved game reads back as the same state");
    return 0;
}
