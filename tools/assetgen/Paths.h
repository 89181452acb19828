// Paths read from data files stay inside the resource folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace assetgen {

// root / relative, or nothing when the relative path is empty, absolute or climbs out with "..".
inline std::optional<std::filesystem::path> confined(const std::filesystem::path& root, const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    std::filesystem::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    if (!rel.has_filename()) return std::nullopt;
    return root / rel;
}

} // namespace assetgen
