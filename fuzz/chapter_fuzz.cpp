// The chapter file reader, and what the conversation does next with its scenes (conditions, picture ids).
#include <algorithm>
#include <functional>

#include "game/conversation/chapterFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

// The matching rule as written down, a pass over the table per qID: the matcher must ask the same flags in
// the same order and give the same answer.
std::optional<int> matchByPasses(const tamsel::SceneRecord& scene, const tamsel::FlagTest& isSet) {
    const auto& records = scene.conditionTable;
    const int n = static_cast<int>(records.size());
    for (int k = 1; k <= n; ++k)
        for (const auto& r : records)
            if (r.qID == k && std::all_of(r.equalsVars.begin(), r.equalsVars.end(), isSet) &&
                std::none_of(r.notEqualsVars.begin(), r.notEqualsVars.end(), isSet))
                return r.gotoId;
    return 1;
}

// A flag test whose answers depend on the order of the questions, so that two matchers agree only when they
// ask alike.
struct Alternating {
    bool flip = false;
    std::string asked;
    bool operator()(const tamsel::FlagEntry& flag) {
        asked += flag.value_or("<absent>") + "\n";
        flip = !flip;
        return !flag || flip;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tamsel::fuzz;
    engine::Console console = quietConsole();
    const tamsel::Chapter chapter =
        tamsel::decodeChapter("ConversationData/Fuzz.json", textOf(data, size), console);
    check(chapter.valid || chapter.scenes.empty(), "an unreadable chapter has no scenes");
    for (const tamsel::SceneRecord& scene : chapter.scenes) {
        check(scene.id >= 1, "every scene kept has an id of 1 or more");
        check(chapter.find(scene.id) != nullptr, "every scene kept can be found");
        tamsel::isKnownSceneType(scene.sceneType);
        Alternating matcher, reference;
        const auto got = tamsel::matchCondition(scene, std::ref(matcher));
        if (scene.conditionTable.size() <= 256) {
            check(got == matchByPasses(scene, std::ref(reference)), "the matcher follows the qID passes");
            check(matcher.asked == reference.asked, "the matcher asks the flags of the qID passes");
        }
        tamsel::imageIdText(scene.imageId);
        tamsel::imageIdNumber(scene.imageId);
    }
    return 0;
}
