// The settings file: written and read back, defaults when missing, defaults with one line when broken,
// wrong members keep their defaults, out-of-range numbers are clamped, and the save files are never touched.
#include "game/state/settings.h"

#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/io/Files.h"
#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

// Shared base of the settings tests. Each test gets its own game, so the documents folder and
// console it reads belong to that test alone.
struct SettingsFile : ::testing::Test {
    // A default member initialiser takes a single expression, so a lambda that is called at once
    // turns startUp off before the game is built.
    testing::TestGame game{[] { testing::TestGameOptions o; o.startUp = false; return o; }()};
    engine::DocumentsFolder& docs() { return game.engine().documents(); }
    std::vector<std::string> lines() { return game.console().lines(); }
};

TEST_F(SettingsFile, RoundTripsEverySetting) {
    Settings s;
    s.musicVolume = 10;
    s.voiceVolume = 90;
    s.effectsVolume = 0;
    s.fullScreen = true;
    s.windowWidth = 1920;
    s.windowHeight = 1080;
    // The four comfort options are off by default and showSubtitles is on, so each is set to its
    // opposite here; a load that skipped one would give back the default and fail.
    s.tapToFinishLine = s.keepSamePicture = s.tapToChooseAnswer = s.showCaptions = s.holdHintShown = true;
    s.showSubtitles = false;
    ASSERT_TRUE(s.save(docs()));
    const Settings back = Settings::load(docs(), game.console());
    // Comparing the JSON text covers whatever toJson writes. A setting left out of toJson would be
    // missing on both sides and pass unnoticed, so a new one needs its own check.
    EXPECT_EQ(back.toJson(), s.toJson());
    for (const char* saveFile : {"mySaveData.txt", "mySearchSaveData.txt", "myPermData.txt", "passedDataSave"})
        EXPECT_FALSE(docs().exists(saveFile)) << saveFile;
}

TEST_F(SettingsFile, MissingGivesTheDefaultsSilently) {
    // Counted just before the load, so lines the console already held don't matter.
    const auto before = lines().size();
    EXPECT_EQ(Settings::load(docs(), game.console()).toJson(), Settings{}.toJson());
    EXPECT_EQ(lines().size(), before);
    EXPECT_FALSE(Settings{}.tapToFinishLine || Settings{}.keepSamePicture || Settings{}.tapToChooseAnswer ||
                 Settings{}.showCaptions)
        << "comfort options are off by default";
}

struct Broken {
    const char* text;
    const char* line; // fragment of the one console line
};

class BrokenSettings : public SettingsFile, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenSettings, GiveTheDefaultsWithOneLine) {
    game.writeDocument(Settings::kFileName, GetParam().text);
    const auto before = lines().size();
    const Settings s = Settings::load(docs(), game.console());
    EXPECT_EQ(s.musicVolume, Settings{}.musicVolume);
    EXPECT_FALSE(s.fullScreen);
    // An assertion that stops the test, because the next line calls back(), which needs at least
    // one line in the list.
    ASSERT_EQ(lines().size(), before + 1);
    EXPECT_NE(lines().back().find(GetParam().line), std::string::npos) << lines().back();
}

// The nested arrays are well-formed JSON, yet they must get the same line as text that doesn't
// parse, while [1, 2] is read and then refused for not being an object.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSettings,
                         ::testing::Values(Broken{"{ not json", "not readable settings"},
                                           Broken{"[[[[[[[[[[]]]]]]]]]]", "not readable settings"},
                                           Broken{"[1, 2]", "not a JSON object"},
                                           Broken{"{\"musicVolume\": \"loud\"}", "\"musicVolume\" is not a whole number"},
                                           Broken{"{\"fullScreen\": 1}", "\"fullScreen\" is not true or false"}));

TEST_F(SettingsFile, KeepsGoodMembersOfAPartlyBrokenFileAndClampsRanges) {
    game.writeDocument(Settings::kFileName, R"({"voiceVolume": 250, "musicVolume": -5, "windowWidth": 10,
                                               "showCaptions": true, "effectsVolume": null, "later": 1})");
    const Settings s = Settings::load(docs(), game.console());
    EXPECT_EQ(s.voiceVolume, 100);
    EXPECT_EQ(s.musicVolume, 0);
    EXPECT_EQ(s.windowWidth, 320);
    EXPECT_TRUE(s.showCaptions);
    // A null counts as a wrong value, so the default stays instead of becoming 0.
    EXPECT_EQ(s.effectsVolume, Settings{}.effectsVolume);
    EXPECT_TRUE(s.showSubtitles) << "a file from before the subtitles option reads as on";
    // Replaces the first file, to show that a stored false is honoured and that the true above
    // came from the missing member.
    game.writeDocument(Settings::kFileName, R"({"showSubtitles": false})");
    EXPECT_FALSE(Settings::load(docs(), game.console()).showSubtitles);
}

} // namespace
} // namespace tamsel
