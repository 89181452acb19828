// The chapters' image sets, kept as one table ("ConversationData/imageSets.json"): the picture of every id,
// the two ids whose picture depends on where the player is, and each chapter's ordered list of ids.
// A set is named "ConversationData." followed by the chapter name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"

namespace engine { class ResourceFolder; class Console; }

namespace tamsel {

struct GameContext;

struct ImageSetEntry {
    int id = 0;
    std::string file; // resource path of the picture
    std::string shows; // what the picture shows, in a sentence ("" when the table gives nothing)
};

class ChapterImageSets {
public:
    static constexpr const char* kTableFile = "ConversationData/imageSets.json";
    static constexpr const char* kSetPrefix = "ConversationData.";
    static constexpr const char* kHomeLocation = "TamselHome";

    // Reads the table; an unreadable or malformed table leaves every set empty, with one console line.
    ChapterImageSets(const engine::ResourceFolder& resources, engine::Console& console);

    bool isLoaded() const { return loaded_; }
    // Chapter names in the table, and a chapter's ids in list order (empty for an unknown chapter).
    std::vector<std::string> chapterNames() const;
    std::vector<int> idsOf(const std::string& chapter) const;
    // The entries of a set ("ConversationData.<chapter>" or the bare chapter name) in list order, the
    // location-dependent ids resolved for `location` (the save store's getLocation). Ids without a picture
    // are left out with one console line; nothing for an unknown set.
    std::optional<std::vector<ImageSetEntry>> entries(const std::string& setName, const std::string& location) const;

private:
    struct Picture {
        std::string file, shows;
    };
    struct ByLocation {
        Picture home, elsewhere;
    };
    Picture picture(int id, const std::string& location) const;

    engine::Console& console_;
    bool loaded_ = false;
    std::map<int, Picture> pictures_;
    std::map<int, ByLocation> byLocation_;
    std::map<std::string, std::vector<int>> chapters_;
};

// Loads a set: every picture created from its file with its top left corner at (0, yOffset), hidden,
// transparent and inserted into `group` in list order. Returns the map from image id to picture. The
// location is read now, so a change of place during the chapter does not change its pictures. The objects
// exist at once; in the window their pixels follow in the background, the start scene's picture first.
// When `descriptions` is given it receives what each id's picture shows, for captions.
std::map<int, engine::ImagePtr> loadData(GameContext& context, const std::string& setName, double yOffset,
                                         engine::Group& group, std::map<int, std::string>* descriptions = nullptr);

} // namespace tamsel
