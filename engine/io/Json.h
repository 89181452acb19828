// Reading and writing JSON from files nobody vouches for (saves a player can edit, resources a modder can
// replace). The parser itself is iterative, but copying and writing a value recurse once per level, so a
// read refuses input nested deeper than a limit before any value is built. Writing replaces text that is
// not valid UTF-8 instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far deeper than any file of ours (the deepest is a list of records in a record), far shallower than a
// stack runs out.
constexpr int kJsonDepthLimit = 64;

struct JsonRead {
    enum class Status { Ok, Invalid, TooDeep };
    Status status = Status::Invalid;
    nlohmann::json value = nlohmann::json::value_t::discarded; // discarded unless Ok
    bool ok() const { return status == Status::Ok; }
    bool tooDeep() const { return status == Status::TooDeep; }
};

// Parses text, refusing (TooDeep) anything that opens more than maxDepth arrays and objects inside each other.
JsonRead readJson(std::string_view text, int maxDepth = kJsonDepthLimit);

// The console's wording of a refused read: "nests deeper than 64 levels" or "is not JSON".
std::string describeJsonFailure(const JsonRead& read, int maxDepth = kJsonDepthLimit);

// A whole number that fits an int (an integer, or a float with nothing after the point), else nothing: a
// number past the int range is refused rather than wrapped to some small one.
std::optional<int> intOf(const nlohmann::json& value);

// dump() that never throws: invalid UTF-8 becomes U+FFFD.
std::string writeJson(const nlohmann::json& value, int indent = -1);

} // namespace engine
