// The sprite-sheet data reader, against every sheet's vocabulary: each frame number keeps a frame, and a
// frame that draws lies inside the packed image.
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/sheetVocabulary.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    const std::string text = textOf(data, size);
    for (const tamsel::toolkit::SheetDef& vocab : tamsel::toolkit::allSheets()) {
        engine::Console console = quietConsole();
        const engine::SheetRecord sheet = tamsel::toolkit::decodeSheet(vocab, vocab.imageFile, text, console);
        check(sheet.frames.size() == vocab.frames.size(), "one frame per frame number");
        for (const engine::FrameRect& f : sheet.frames) {
            check(f.x >= 0 && f.y >= 0 && f.width >= 0 && f.height >= 0, "no negative frame edges");
            check(f.x + f.width <= sheet.sheetContentWidth || f.width == 0, "a frame lies inside the sheet");
            check(f.y + f.height <= sheet.sheetContentHeight || f.height == 0, "a frame lies inside the sheet");
        }
    }
    return 0;
}
