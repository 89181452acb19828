// The clock and the achievement banner against what else stands at the top of the stage, played through
// the kept screenshot scripts (their pictures go to build/screenshots/travel to be looked at by eye).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box boxOf(const nlohmann::json& o) {
    const double x = o.value("x", 0.0), y = o.value("y", 0.0);
    return {x, y, x + o.value("width", 0.0), y + o.value("height", 0.0)};
}

// Runs a kept script with its pictures written under build/screenshots/travel; returns its dumps.
std::vector<nlohmann::json> play(const char* script) {
    const auto outDir = std::filesystem::path(TAMSEL_RESOURCE_DIR).parent_path() / "screenshots" / "travel";
    std::filesystem::create_directories(outDir);
    std::ifstream in(std::string(TAMSEL_SOURCE_DIR) + "/scripts/screenshots/" + script);
    EXPECT_TRUE(in) << script;
    std::ostringstream text;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screenshot OUT/", 0) == 0) line = "screenshot " + (outDir / line.substr(15)).string();
        text << line << "\n";
    }
    TestGame game;
    std::string output;
    EXPECT_EQ(game.runScript(text.str(), &output), 0) << output;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

std::vector<nlohmann::json> objects(const nlohmann::json& dump, const std::function<bool(const nlohmann::json&)>& which) {
    std::vector<nlohmann::json> out;
    for (const auto& o : dump["objects"])
        if (which(o)) out.push_back(o);
    return out;
}

bool isClock(const nlohmann::json& o) {
    const std::string text = o.value("text", "");
    return o.value("name", "") == "ClockIcon" || text.find(" AM") != std::string::npos || text.find(" PM") != std::string::npos;
}

// Holly's six questions put the checklist's heading at its highest (y 50), under the clock's PDA place: both
// places are fixed, and the clock must stay clear of the heading's text.
TEST(ClockOverTheChecklist, StaysClearOfTheHeadingText) {
    const auto dumps = play("checklist_clock.txt");
    ASSERT_EQ(dumps.size(), 1u);
    const auto heading = objects(dumps[0], [](const nlohmann::json& o) { return o.value("text", "").rfind("Holly: ", 0) == 0; });
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0]["y"], 50.0);
    const auto clock = objects(dumps[0], isClock);
    ASSERT_EQ(clock.size(), 4u); // icon and text, each with its shadow
    for (const auto& c : clock) EXPECT_FALSE(boxOf(c).meets(boxOf(heading[0]))) << c.dump();
    const auto rows = objects(dumps[0], [](const nlohmann::json& o) { return o.value("text", "").rfind("Ask Holly", 0) == 0; });
    EXPECT_EQ(rows.size(), 5u); // and the rapport question, in green
}

// Two achievements at once: one banner, then the other; neither meets the clock, the checklist's heading box,
// the pause or play icon or the paused caption.
TEST(AchievementBanner, OneAtATimeClearOfTheClockIconsAndCaption) {
    const auto dumps = play("achievement_banner.txt");
    ASSERT_EQ(dumps.size(), 2u);
    auto banner = [](const nlohmann::json& o) { return o.value("text", "").rfind("Achievement unlocked: ", 0) == 0; };
    const auto second = objects(dumps[0], banner);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["text"], "Achievement unlocked: Holly Saved");
    const auto paused = objects(dumps[1], banner);
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0]["text"], "Achievement unlocked: Case Closed");
    for (const auto& [dump, text] : {std::pair{dumps[0], second[0]}, std::pair{dumps[1], paused[0]}}) {
        const Box inside = boxOf(text);
        const auto frames = objects(dump, [&](const nlohmann::json& o) {
            const Box b = boxOf(o);
            return o.value("kind", "") == "roundedRect" && b.left <= inside.left && b.top <= inside.top &&
                   b.right >= inside.right && b.bottom >= inside.bottom;
        });
        ASSERT_EQ(frames.size(), 1u) << "the banner's box";
        const auto others = objects(dump, [](const nlohmann::json& o) {
            const std::string name = o.value("name", "");
            return isClock(o) || name == "pause" || name == "play" || name == "xPausedText" ||
                   (o.value("kind", "") == "roundedRect" && o.value("y", 0.0) == 50.0);
        });
        EXPECT_FALSE(others.empty());
        for (const auto& o : others) EXPECT_FALSE(boxOf(o).meets(boxOf(frames[0]))) << o.dump();
    }
}

} // namespace
} // namespace tamsel::testing
