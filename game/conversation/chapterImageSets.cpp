/*
 * Reads the image-set table into three maps and turns a set name into hidden picture objects. The
 * constructor fills the maps once, and the lookups afterwards only read them. loadData builds the
 * table on its first call and keeps it in the context for later ones. It then resolves the set for
 * the player's location, creates the images and hands them to the group and the returned map. The
 * context's fileSave must exist by then, while storyControl may be absent.
 */
#include "game/conversation/chapterImageSets.h"

#include "engine/core/Engine.h"
#include "game/state/GameContext.h"
#include "game/conversation/storyControl.h"
#include "game/save/fileSave.h"
#include "engine/io/Json.h"

namespace tamsel {

namespace {

// JSON object keys are text, so ids are parsed here. The limit of nine digits keeps std::stoi
// within an int; "12" gives 12, while "12a" and "-1" give nothing.
std::optional<int> idOf(const std::string& key) {
    if (key.empty() || key.size() > 9) return std::nullopt;
    for (char c : key)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(key);
}

// An absent key, a value that is not text and an entry that is not an object all give "", which
// the callers treat as no value.
std::string textOf(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) return "";
    auto f = entry.find(key);
    return f != entry.end() && f->is_string() ? f->get<std::string>() : "";
}

std::string fileOf(const nlohmann::json& entry) { return textOf(entry, "file"); }

} // namespace

ChapterImageSets::ChapterImageSets(const engine::ResourceFolder& resources, engine::Console& console)
    : console_(console) {
    auto text = resources.exists(kTableFile) ? resources.readText(kTableFile) : std::nullopt;
    const engine::JsonRead read = text ? engine::readJson(*text) : engine::JsonRead{};
    const nlohmann::json& json = read.value;
    if (!read.ok() || !json.is_object()) {
        const std::string why = read.tooDeep() ? " (it " + engine::describeJsonFailure(read) + ")" : "";
        console_.print(std::string(kTableFile) + ": the image-set table cannot be read" + why +
                       "; chapters show no pictures");
        return;
    }
    // From here the table counts as loaded even if a section is missing; that section's map just
    // stays empty.
    loaded_ = true;
    // An entry without a file is not stored, so the id is reported by entries() once a set uses
    // it.
    if (auto p = json.find("pictures"); p != json.end() && p->is_object())
        for (const auto& [key, entry] : p->items())
            if (auto id = idOf(key); id && !fileOf(entry).empty()) pictures_[*id] = {fileOf(entry), textOf(entry, "shows")};
    if (auto b = json.find("byLocation"); b != json.end() && b->is_object())
        for (const auto& [key, entry] : b->items()) {
            auto id = idOf(key);
            // The object test is needed because value() below throws on any other JSON type.
            if (!id || !entry.is_object()) continue;
            auto at = [&record = entry](const char* where) { // clang 14 cannot capture the binding itself
                const auto e = record.value(where, nlohmann::json());
                return Picture{fileOf(e), textOf(e, "shows")};
            };
            // Stored even when a place has no picture. picture() then returns an empty one for
            // that place and does not fall back to pictures_.
            byLocation_[*id] = {at("TamselHome"), at("elsewhere")};
        }
    if (auto c = json.find("chapters"); c != json.end() && c->is_object())
        for (const auto& [name, ids] : c->items()) {
            // The name is entered before its ids are checked, so a chapter with a malformed list
            // is known but empty, not an unknown set.
            auto& list = chapters_[name];
            if (!ids.is_array()) continue;
            for (const auto& id : ids)
                if (auto n = engine::intOf(id)) list.push_back(*n);
        }
}

std::vector<std::string> ChapterImageSets::chapterNames() const {
    std::vector<std::string> names;
    for (const auto& [name, ids] : chapters_) names.push_back(name);
    return names;
}

std::vector<int> ChapterImageSets::idsOf(const std::string& chapter) const {
    auto it = chapters_.find(chapter);
    return it == chapters_.end() ? std::vector<int>{} : it->second;
}

// Ids in byLocation_ take precedence over pictures_. Any location other than the exact home name,
// an empty one included, counts as elsewhere.
ChapterImageSets::Picture ChapterImageSets::picture(int id, const std::string& location) const {
    if (auto b = byLocation_.find(id); b != byLocation_.end())
        return location == kHomeLocation ? b->second.home : b->second.elsewhere;
    auto p = pictures_.find(id);
    return p == pictures_.end() ? Picture{} : p->second;
}

std::optional<std::vector<ImageSetEntry>> ChapterImageSets::entries(const std::string& setName,
                                                                    const std::string& location) const {
    const std::string prefix = kSetPrefix;
    // rfind from position 0 tests only the start of the name: "ConversationData.intro" becomes
    // "intro", and a bare "intro" stays as it is.
    std::string chapter = setName.rfind(prefix, 0) == 0 ? setName.substr(prefix.size()) : setName;
    auto it = chapters_.find(chapter);
    if (it == chapters_.end()) {
        // Silent when the table failed to load, since the constructor has already said so.
        if (loaded_) console_.print(std::string(kTableFile) + ": there is no image set \"" + setName + "\"");
        return std::nullopt;
    }
    std::vector<ImageSetEntry> out;
    for (int id : it->second) {
        Picture p = picture(id, location);
        if (p.file.empty()) {
            console_.print(std::string(kTableFile) + ": image set \"" + chapter + "\": id " + std::to_string(id) +
                           " has no picture");
            continue;
        }
        out.push_back({id, p.file, p.shows});
    }
    return out;
}

namespace {

// The picture the chapter opens on: the start scene's, when it shows one (its pixels are wanted first).
int openingImageId(GameContext& context) {
    // -1 means that there is no picture to bring forward. Without a scene id in the passed data
    // the chapter starts at scene 1.
    if (!context.storyControl) return -1;
    const SceneRecord* start = context.storyControl->chapter().find(context.passedData.ConversationSceneId.value_or(1));
    return start ? imageIdNumber(start->imageId) : -1;
}

} // namespace

std::map<int, engine::ImagePtr> loadData(GameContext& context, const std::string& setName, double yOffset,
                                         engine::Group& group, std::map<int, std::string>* descriptions) {
    std::map<int, engine::ImagePtr> pictures;
    if (!context.imageSets)
        context.imageSets = std::make_unique<ChapterImageSets>(context.engine.resources(), context.engine.console());
    auto entries = context.imageSets->entries(setName, context.fileSave->getLocation());
    // An unknown set leaves the group and the descriptions untouched.
    if (!entries) return pictures;
    // Pictures are made in the order their pixels are wanted (the window decodes them in the background in
    // that order), and put into the group in list order.
    const int opening = openingImageId(context);
    // Runs parallel to entries; a null slot marks a picture not made yet, which keeps the second
    // pass from making the opening one again. With ids 4, 7, 9 and opening 7, the pictures are
    // made as 7, 4, 9 and inserted as 4, 7, 9.
    std::vector<engine::ImagePtr> made(entries->size());
    auto make = [&](size_t i) {
        made[i] = context.engine.graphics().newImage((*entries)[i].file, 0, yOffset);
        made[i]->isVisible = false;
        made[i]->alpha = 0;
    };
    for (size_t i = 0; i < entries->size(); ++i)
        if ((*entries)[i].id == opening && !made[i]) make(i);
    for (size_t i = 0; i < entries->size(); ++i)
        if (!made[i]) make(i);
    for (size_t i = 0; i < entries->size(); ++i) {
        group.insert(made[i]);
        pictures.emplace((*entries)[i].id, made[i]); // an id listed twice keeps its first picture
        // emplace leaves a text alone that the caller's map already holds for the id, so a
        // repeated id keeps its first description along with its first picture.
        if (descriptions) descriptions->emplace((*entries)[i].id, (*entries)[i].shows);
    }
    return pictures;
}

} // namespace tamsel
