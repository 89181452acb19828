#include "game/save/saveFileText.h"

#include <string_view>
#include <unordered_set>

#include "engine/core/Console.h"
#include "engine/io/Json.h"

namespace tamsel {

// A flag never ends in "\r" (it could not be stored so), so every "\r" at a line's end belongs to the line end:
// a file whose ends were converted twice ("\r\r\n") reads as the same flags, before and after it is rewritten.
// The copies are found through a set, so a file of many lines loads in time proportional to its length.
std::vector<std::string> flagListOf(const std::optional<std::vector<std::string>>& lines) {
    std::vector<std::string> list;
    if (!lines) return list;
    std::unordered_set<std::string_view> seen;
    seen.reserve(lines->size());
    for (const std::string& raw : *lines) {
        std::string_view line = raw;
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && seen.insert(line).second) list.emplace_back(line);
    }
    return list;
}

std::string flagListText(const std::vector<std::string>& list) {
    std::string content;
    for (const auto& f : list) content += f + "\n";
    return content;
}

std::optional<nlohmann::json> passedDataOf(const std::optional<std::string>& text, const std::string& file,
                                           engine::Console& console) {
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    engine::JsonRead read = engine::readJson(*text);
    if (read.tooDeep()) {
        console.print(file + ": " + engine::describeJsonFailure(read) + "; read as no saved game");
        return std::nullopt;
    }
    nlohmann::json record = std::move(read.value);
    if (!record.is_object()) {
        console.print(file + ": not a JSON object; read as no saved game");
        return std::nullopt;
    }
    return record;
}

std::string passedDataText(const nlohmann::json& record) { return engine::writeJson(record); }

} // namespace tamsel
