/*
 * Reads the packaged media list once at construction into three maps keyed by resource path, and
 * answers later lookups from memory. A path missing from the list gives an empty optional or
 * false, so callers must handle an unknown file. The maps do not change after the constructor, and
 * url() needs none of them.
 */
#include "engine/backend/web/MediaIndex.h"

#include <cctype>

#include "engine/console/Console.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

MediaIndex::MediaIndex(ResourceFolder& resources, Console& console) {
    auto text = resources.readText(kFile);
    if (!text) {
        console.print(std::string("web: no ") + kFile + " beside the data; pictures and sounds cannot be found");
        return;
    }
    // The pointer looks into this local result, which therefore has to stay alive until the loops
    // below are done.
    JsonRead read = readJson(*text);
    const nlohmann::json* json = &read.value;
    if (!read.ok() || !json->is_object()) {
        console.print(std::string("web: ") + kFile + " is not a JSON object; pictures and sounds cannot be found");
        return;
    }
    const nlohmann::json pictures = json->value("pictures", nlohmann::json::object());
    const nlohmann::json clips = json->value("clips", nlohmann::json::object());
    const nlohmann::json films = json->value("films", nlohmann::json::array());
    // A malformed entry is skipped on its own and the rest still load; its path then looks the
    // same as one never listed.
    for (const auto& [path, size] : pictures.items())
        if (size.is_array() && size.size() == 2 && size[0].is_number_integer() && size[1].is_number_integer())
            pictures_[path] = {size[0].get<int>(), size[1].get<int>()};
    for (const auto& [path, ms] : clips.items())
        if (ms.is_number_integer()) clips_[path] = ms.get<int64_t>();
    for (const auto& film : films)
        if (film.is_string()) films_[film.get<std::string>()] = true;
}

std::optional<MediaIndex::Size> MediaIndex::pictureSize(const std::string& path) const {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> MediaIndex::clipLengthMs(const std::string& path) const {
    auto it = clips_.find(path);
    if (it == clips_.end()) return std::nullopt;
    return it->second;
}

bool MediaIndex::hasFilm(const std::string& path) const { return films_.count(path) != 0; }

// Bytes outside the kept set become % and two hex digits, high half first: "a b.png" gives
// "resources/a%20b.png". Slashes stay, so folders survive.
std::string MediaIndex::url(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = "resources/";
    // Unsigned, because isalnum is undefined for negative values and the shifts must give an index
    // of 0 to 15.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') out += static_cast<char>(c);
        else out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return out;
}

} // namespace engine
