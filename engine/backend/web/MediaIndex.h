// What the page knows of its pictures, sounds and films before fetching them: the build writes a list of
// every such file with its pixel size or its length (webMedia.json, packaged with the authored data), so
// an object has its size and a clip its length at once, as on the desktop, while the bytes come later.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Console;
class ResourceFolder;

class MediaIndex {
public:
    static constexpr const char* kFile = "webMedia.json";
    MediaIndex(ResourceFolder& resources, Console& console);
    struct Size {
        int width = 0, height = 0;
    };
    std::optional<Size> pictureSize(const std::string& path) const;
    std::optional<int64_t> clipLengthMs(const std::string& path) const;
    bool hasFilm(const std::string& path) const;
    // Where the page fetches a resource from.
    static std::string url(const std::string& path);

private:
    std::map<std::string, Size> pictures_;
    std::map<std::string, int64_t> clips_;
    std::map<std::string, bool> films_;
};

} // namespace engine
