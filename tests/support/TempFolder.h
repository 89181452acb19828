// A folder of a test's own under the system's temporary folder, removed with all it holds when the object
// goes. The name comes from mkdtemp, so test programs run in parallel never share or delete each other's.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamsel::testing {

class TempFolder {
public:
    // `tag` starts the folder's name, to tell whose a leftover is ("tamsel-engine-a1B2c3").
    explicit TempFolder(std::string_view tag = "test") {
        std::string pattern = (std::filesystem::temp_directory_path() / ("tamsel-" + std::string(tag) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    // Writes `content` to a file below the folder, making the folders on the way; returns its path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view content) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace tamsel::testing
