/*
 * Checks each shown scene's picture against its speaker and, when there is a guide, against the
 * people marked away or dead. checkPresence walks the valid chapters, finds the guide's entry for
 * each by name and hands scenes one by one to checkScene, which reports the mismatches. A chapter
 * the guide does not list still has its speakers checked.
 */
#include "tools/storylint/PresenceChecks.h"

#include <algorithm>

#include "tools/assetgen/art/pictures/PictureWords.h"

namespace storytools {

namespace {

// The guide's mark for the person at this scene: nullptr when none applies.
const int* markAt(const std::map<std::string, int>& marks, const std::string& who, int sceneId) {
    auto it = marks.find(who);
    // A mark holds from its scene id onwards: one set at 40 covers scenes 40 and 41 but not 39.
    // The pointer leads into the guide's map.
    return it != marks.end() && sceneId >= it->second ? &it->second : nullptr;
}

void checkScene(const ChapterFile& c, size_t i, const ImageTable& images, const GuideChapter* g, Findings& f) {
    const auto& scene = c.chapter.scenes[i];
    const int id = tamsel::imageIdNumber(scene.imageId);
    auto seen = images.inView.find(id);
    // An id the image table knows nothing about is left alone. One that is known but lists nobody
    // goes on with an empty list, so its speaker can still be reported.
    if (seen == images.inView.end() && !images.heard.count(id) && !images.hasPicture(id)) return;
    // Static so that `people` can refer to it without a copy or a dangling reference.
    static const std::vector<InView> nobody;
    const auto& people = seen == images.inView.end() ? nobody : seen->second;
    const std::string where = "scene " + std::to_string(scene.id);
    const std::string pic = "picture " + std::to_string(id);
    const nlohmann::json& raw = c.raw[i];
    if (raw.contains("speaker") && raw["speaker"].is_string()) {
        const std::string who = assetgen::personKey(raw["speaker"].get<std::string>());
        const bool inView = std::any_of(people.begin(), people.end(), [&](const InView& p) { return p.who == who; });
        auto h = images.heard.find(id);
        const bool heard = h != images.heard.end() && h->second.count(who);
        if (!who.empty() && !speaksUnseen(who) && !inView && !heard)
            f.problem(c.file, where,
                      raw["speaker"].get<std::string>() + " speaks, but " + pic +
                          " neither shows them nor lists them as heard");
    }
    if (!g) return;
    for (const auto& p : people) {
        // Away is tested first, so a person with both marks gets one finding. Someone dead may be
        // shown in a down pose.
        if (markAt(g->away, p.who, scene.id))
            f.problem(c.file, where, pic + " shows \"" + p.who + "\", whom the guide has away here");
        else if (markAt(g->dead, p.who, scene.id) && !assetgen::isDownPose(p.pose))
            f.problem(c.file, where,
                      pic + " shows \"" + p.who + "\" " + p.pose + ", whom the guide has dead here");
    }
}

} // namespace

bool speaksUnseen(const std::string& key) { return key == "tamsel" || key == "narrator"; }

void checkPresence(const Story& story, const StoryGuide* guide, Findings& f) {
    for (const auto& c : story.chapters) {
        if (!c.chapter.valid) continue;
        const GuideChapter* g = nullptr;
        if (guide)
            if (auto it = guide->chapters.find(c.name); it != guide->chapters.end()) g = &it->second;
        // checkScene() indexes both lists with i unchecked, so this bound is its precondition.
        for (size_t i = 0; i < c.chapter.scenes.size() && i < c.raw.size(); ++i) {
            const auto& type = c.chapter.scenes[i].sceneType;
            if (type == "Condition" || type == "PassThruToNewScene") continue;
            checkScene(c, i, story.images, g, f);
        }
    }
}

} // namespace storytools
