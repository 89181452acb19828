// The save store's files as text: the flag lists (one flag a line) and the passed-data record (one JSON
// object). Reading never fails: a damaged file reads as the flags it still holds, or as no saved game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine { class Console; }

namespace tamsel {

// The flags of a list file's lines: a line's trailing "\r"s are part of its end, empty lines (a missing final
// line feed, blank lines) carry no flag, and a flag that appears twice is kept once, as the lists never hold copies. No lines, no flags.
std::vector<std::string> flagListOf(const std::optional<std::vector<std::string>>& lines);

// One flag a line, each ended by a line feed; an empty list is an empty file.
std::string flagListText(const std::vector<std::string>& list);

// The record a passed-data file holds, or nothing (with a console line naming `file` when the text is
// damaged). An absent or blank file is no saved game and says nothing.
std::optional<nlohmann::json> passedDataOf(const std::optional<std::string>& text, const std::string& file,
                                           engine::Console& console);

// The same, saying whether the file was damaged. A record whose only fault is bytes that are not UTF-8 is
// read with them replaced (one bad byte must not lose the game), and still counts as damaged.
struct PassedDataRead {
    std::optional<nlohmann::json> record;
    bool damaged = false;
};
PassedDataRead readPassedDataText(const std::optional<std::string>& text, const std::string& file,
                                  engine::Console& console);

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string validUtf8(const std::string& text);

// Text that is not valid UTF-8 is written replaced rather than failing the save.
std::string passedDataText(const nlohmann::json& record);

} // namespace tamsel
