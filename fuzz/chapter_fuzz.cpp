// The chapter file reader, and what the conversation does next with its scenes (conditions, picture ids).
#include "game/conversation/chapterFile.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    engine::Console console = quietConsole();
    const tamsel::Chapter chapter =
        tamsel::decodeChapter("ConversationData/Fuzz.json", textOf(data, size), console);
    check(chapter.valid || chapter.scenes.empty(), "an unreadable chapter has no scenes");
    bool flip = false;
    const tamsel::FlagTest isSet = [&](const tamsel::FlagEntry& flag) {
        flip = !flip;
        return !flag || flip;
    };
    for (const tamsel::SceneRecord& scene : chapter.scenes) {
        check(scene.id >= 1, "every scene kept has an id of 1 or more");
        check(chapter.find(scene.id) != nullptr, "every scene kept can be found");
        tamsel::isKnownSceneType(scene.sceneType);
        tamsel::matchCondition(scene, isSet);
        tamsel::imageIdText(scene.imageId);
        tamsel::imageIdNumber(scene.imageId);
    }
    return 0;
}
