#include "game/save/saveFileText.h"

#include <string_view>
#include <unordered_set>

#include "engine/console/Console.h"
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

namespace {

// The length of the UTF-8 sequence at `i`, or 0 when the bytes there are not one (overlong forms and
// surrogates included).
size_t sequenceAt(const std::string& t, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    const unsigned char second = b(i + 1);
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90) ||
        (c == 0xF4 && second > 0x8F))
        return 0;
    return n;
}

} // namespace

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceAt(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

PassedDataRead readPassedDataText(const std::optional<std::string>& text, const std::string& file,
                                  engine::Console& console) {
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return {};
    engine::JsonRead read = engine::readJson(*text);
    if (!read.ok() && !read.tooDeep()) {
        const std::string repaired = validUtf8(*text);
        engine::JsonRead again = repaired == *text ? engine::JsonRead{} : engine::readJson(repaired);
        if (again.ok() && again.value.is_object()) {
            console.print(file + ": bytes that are not UTF-8 replaced; the rest of the saved game is read");
            return {std::move(again.value), true};
        }
    }
    if (read.tooDeep()) {
        console.print(file + ": " + engine::describeJsonFailure(read) + "; read as no saved game");
        return {std::nullopt, true};
    }
    nlohmann::json record = std::move(read.value);
    if (!record.is_object()) {
        console.print(file + ": not a JSON object; read as no saved game");
        return {std::nullopt, true};
    }
    return {std::move(record), false};
}

std::optional<nlohmann::json> passedDataOf(const std::optional<std::string>& text, const std::string& file,
                                           engine::Console& console) {
    return readPassedDataText(text, file, console).record;
}

std::string passedDataText(const nlohmann::json& record) { return engine::writeJson(record); }

} // namespace tamsel
