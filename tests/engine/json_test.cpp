// Reading JSON nobody vouches for: nesting is refused past the limit before a value is built, and writing
// never throws on text that is not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"

namespace {

std::string nested(int depth, char open, char close, const std::string& inner = "") {
    return std::string(depth, open) + inner + std::string(depth, close);
}

TEST(JsonRead, RefusesNestingPastTheLimitAndReadsUpToIt) {
    using S = engine::JsonRead::Status;
    struct Case { std::string text; S expected; const char* what; };
    const Case cases[] = {
        {nested(engine::kJsonDepthLimit, '[', ']'), S::Ok, "arrays at the limit"},
        {nested(engine::kJsonDepthLimit + 1, '[', ']'), S::TooDeep, "one array past it"},
        {nested(100000, '[', ']'), S::TooDeep, "a hundred thousand arrays"},
        {nested(100000, '[', ']').substr(0, 100000), S::TooDeep, "cut off inside the nesting"},
        {"{\"a\":" + nested(engine::kJsonDepthLimit, '[', ']') + "}", S::TooDeep, "an object around the arrays"},
        {R"({"scenes": [{"id": 1, "conditionTable": [{"addVariables": [{"var": "A"}]}]}]})", S::Ok, "a chapter"},
        {"{\"a\": 1} trailing", S::Invalid, "text after the value"},
        {"", S::Invalid, "nothing"},
        {"[1, 2", S::Invalid, "cut short"},
    };
    for (const Case& c : cases) {
        const engine::JsonRead read = engine::readJson(c.text);
        EXPECT_EQ(read.status, c.expected) << c.what;
        EXPECT_EQ(read.ok(), !read.value.is_discarded()) << c.what;
    }
    EXPECT_EQ(engine::readJson("[[[1]]]", 2).status, S::TooDeep) << "the limit is the caller's";
    EXPECT_EQ(engine::describeJsonFailure(engine::readJson(nested(65, '{', '}'))), "is not JSON");
    EXPECT_EQ(engine::describeJsonFailure(engine::readJson(nested(65, '[', ']'))), "nests deeper than 64 levels");
}

TEST(JsonWrite, ReplacesTextThatIsNotUtf8) {
    nlohmann::json j = {{"flag", std::string("Bad\xff\xfeName")}};
    std::string written;
    ASSERT_NO_THROW(written = engine::writeJson(j));
    EXPECT_EQ(written, "{\"flag\":\"Bad\xEF\xBF\xBD\xEF\xBF\xBDName\"}");
    EXPECT_EQ(engine::writeJson(nlohmann::json::array({1, 2}), 1), "[\n 1,\n 2\n]");
}

// Ids and counts come from files a player can edit: a number that does not fit an int is refused, never
// wrapped round to a small one that names a real scene or view.
TEST(JsonInt, TakesWholeNumbersInTheIntRangeOnly) {
    struct Case { const char* text; std::optional<int> expected; };
    const Case cases[] = {
        {"7", 7}, {"-3", -3}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"4294967297", std::nullopt}, {"18446744073709551614", std::nullopt},
        {"-2147483649", std::nullopt}, {"12.0", 12}, {"12.5", std::nullopt}, {"1e300", std::nullopt},
        {"\"12\"", std::nullopt}, {"null", std::nullopt}, {"true", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::intOf(nlohmann::json::parse(c.text)), c.expected) << c.text;
}

} // namespace
