// The settings screen over the start menu: its button, the volumes on the audio groups, the window, the
// comfort options, the keys, and what a new launch makes of the saved file.
#include <gtest/gtest.h>

#include "game/flow/startMenu.h"
#include "game/settings/settingsScreen.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

using Row = SettingsScreen::Row;
// Integer division rounds down, so the added 1 makes this at least one whole frame in
// milliseconds: at 60 frames per second it would be 16 + 1 = 17.
constexpr int64_t kFrame = 1000 / engine::kFramesPerSecond + 1;

// Drives the settings screen through a real start menu, by touches and keys. Every test calls
// launch() first: game is null until then and all the helpers go through it.
class SettingsOverMenu : public ::testing::Test {
protected:
    // Starts a game whose documents hold the given files, so a test can begin with saved settings
    // or a saved game. A second call replaces the game, and references taken from the first one
    // (settings(), screen(), a focus pointer) are dead after it.
    void launch(std::map<std::string, std::string> files = {}) {
        TestGameOptions o;
        o.documents = std::move(files);
        game = std::make_unique<TestGame>(o);
        game->advance(2700); // the menu and its settings button have come in
    }
    // Works only while the start menu is the current scene: in any other scene the cast gives
    // null, which is dereferenced here. screen() has the same condition, as it goes through
    // menu().
    StartMenu& menu() { return *dynamic_cast<StartMenu*>(game->engine().scenes().currentScene()); }
    const SettingsScreen& screen() { return menu().settings(); }
    Settings& settings() { return game->ctx().settings; }
    void openSettings() {
        ASSERT_TRUE(game->tapNamed("Settings"));
        ASSERT_TRUE(screen().isOpen());
        // Waits out the fade and two frames more, so the rows are in place before a test touches
        // them. Closing needs the same wait before isOpen() is checked.
        game->advance(SettingsScreen::kFadeMs + 2 * kFrame);
    }
    // A touch at a fraction of a row's width (0.6 lies on a volume's bar, 0.9 on its "+").
    void touchRow(Row row, double across) {
        // The box is looked up at each touch and hit at half its height. On a row at x 100 and
        // 1000 wide, 0.9 taps x = 1000; 0.56 falls on the "-" of a row that has one.
        const auto b = screen().box(row)->stageBounds();
        game->tap(b.x + b.width * across, b.y + b.height / 2);
    }
    void key(engine::Key k) { game->key(k); }
    int playingVolume(const std::string& prefix) {
        // Gives the first playing sound whose path begins with the prefix; rfind from position 0
        // can match only at the start. With none playing the result is -1, which can't be mistaken
        // for a volume of 0.
        for (const auto& p : game->engine().audio().playing())
            if (p.path.rfind(prefix, 0) == 0) return p.volume;
        return -1;
    }
    nlohmann::json savedFile() {
        // Pending writes must finish first, or the read could find the file as it was before the
        // last change. A missing file reads as JSON null, and a malformed one gives a discarded
        // value instead of throwing, so the comparison in the test fails.
        game->engine().documents().waitForWrites();
        return nlohmann::json::parse(game->readDocument(Settings::kFileName).value_or("null"), nullptr, false);
    }

    std::unique_ptr<TestGame> game;
};

TEST_F(SettingsOverMenu, TheMenuButtonOpensThemAndTheMenuWaitsBelow) {
    launch();
    const auto* button = game->find("Settings");
    ASSERT_NE(button, nullptr);
    const auto b = button->stageBounds();
    // The whole button has to lie on the 1280 x 720 stage, not just its corner.
    EXPECT_LE(b.x + b.width, 1280);
    EXPECT_LE(b.y + b.height, 720);
    openSettings();
    EXPECT_FALSE(menu().menuActive());
    // The tap is really made on "New", and the 3 seconds after it leave time for a scene change if
    // the menu had taken it.
    ASSERT_TRUE(game->tapNamed("New"));
    game->advance(3000);
    EXPECT_EQ(game->engine().scenes().currentSceneName(), "startMenu") << "the menu below takes no touch";
    EXPECT_TRUE(screen().isOpen());
    touchRow(Row::Back, 0.5);
    game->advance(SettingsScreen::kFadeMs + 2 * kFrame);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_TRUE(menu().menuActive());
    EXPECT_EQ(game->find("settings"), nullptr) << "everything the settings drew is gone";
}

TEST_F(SettingsOverMenu, VolumesGoToTheirAudioGroupsAndAreSaved) {
    launch();
    // Expected volumes are worked out from a default Settings{}, so changing a default doesn't
    // break these checks as long as one step up still fits.
    ASSERT_EQ(playingVolume("Music/"), Settings{}.musicVolume) << "the theme starts at the music volume";
    openSettings();
    touchRow(Row::Music, 0.9);
    EXPECT_EQ(settings().musicVolume, Settings{}.musicVolume + SettingsScreen::kVolumeStep);
    EXPECT_EQ(playingVolume("Music/"), settings().musicVolume) << "the playing theme follows at once";
    touchRow(Row::Voices, 0.6); // on the bar: where it was touched, in fives
    const int voices = settings().voiceVolume;
    EXPECT_EQ(voices % 5, 0);
    EXPECT_GT(voices, 0);
    EXPECT_LT(voices, 100);
    EXPECT_EQ(game->engine().audio().groupVolume(engine::AudioGroup::Voices), voices);
    // With the loop below this makes thirteen touches on "-". Together they must cover the default
    // effects volume, and those left over show that it stays at 0 and doesn't go negative.
    touchRow(Row::Effects, 0.56);
    for (int i = 0; i < 12; ++i) touchRow(Row::Effects, 0.56); // "-" stops at nothing
    EXPECT_EQ(settings().effectsVolume, 0);
    EXPECT_EQ(game->engine().audio().groupVolume(engine::AudioGroup::Effects), 0);
    EXPECT_EQ(screen().valueText(Row::Effects), "0%");
    // Read only after the last change, so the file must hold all three volumes together.
    const auto saved = savedFile();
    EXPECT_EQ(saved["musicVolume"], settings().musicVolume);
    EXPECT_EQ(saved["voiceVolume"], voices);
    EXPECT_EQ(saved["effectsVolume"], 0);
}

TEST_F(SettingsOverMenu, TheWindowAndEveryComfortOptionFollowTheirRows) {
    launch();
    openSettings();
    touchRow(Row::FullScreen, 0.5);
    EXPECT_TRUE(game->engine().windowMode().fullScreen);
    EXPECT_EQ(game->dump()["fullScreen"], true) << "the driver's dump shows the mode";
    touchRow(Row::FullScreen, 0.5);
    EXPECT_FALSE(game->engine().windowMode().fullScreen);
    EXPECT_EQ(game->dump()["fullScreen"], false);
    touchRow(Row::WindowSize, 0.9);
    EXPECT_EQ(game->engine().windowMode(), (engine::WindowMode{false, 1600, 900}));
    EXPECT_EQ(screen().valueText(Row::WindowSize), "1600 x 900");
    // Two steps down from 1600 x 900 pass one size in between and end at 960 x 540.
    touchRow(Row::WindowSize, 0.56);
    touchRow(Row::WindowSize, 0.56);
    EXPECT_EQ(game->engine().windowMode(), (engine::WindowMode{false, 960, 540}));
    // Options that are off at first, each row paired with the flag it must switch. One that starts
    // on needs its own check, as subtitles have below, because the loop expects every touch to end
    // at "On".
    const std::pair<Row, bool Settings::*> options[] = {{Row::TapToFinishLine, &Settings::tapToFinishLine},
                                                        {Row::KeepSamePicture, &Settings::keepSamePicture},
                                                        {Row::TapToChooseAnswer, &Settings::tapToChooseAnswer},
                                                        {Row::ShowCaptions, &Settings::showCaptions}};
    for (const auto& [row, flag] : options) {
        // A copy, since settings() returns a reference that the touch changes. It already holds
        // the options turned on in earlier rounds, so the comparison below allows for those and
        // for this one flag.
        const Settings before = settings();
        touchRow(row, 0.5);
        EXPECT_TRUE(settings().*flag) << screen().box(row)->name;
        EXPECT_EQ(screen().valueText(row), "On");
        Settings expected = before;
        expected.*flag = true;
        EXPECT_EQ(settings().toJson(), expected.toJson()) << "only its own option changed";
    }
    // Subtitles are on at first: a touch turns them off, and only them.
    const Settings before = settings();
    ASSERT_TRUE(before.showSubtitles);
    touchRow(Row::ShowSubtitles, 0.5);
    EXPECT_FALSE(settings().showSubtitles);
    EXPECT_EQ(screen().valueText(Row::ShowSubtitles), "Off");
    Settings expected = before;
    expected.showSubtitles = false;
    EXPECT_EQ(settings().toJson(), expected.toJson());
    EXPECT_EQ(savedFile(), settings().toJson());
}

TEST_F(SettingsOverMenu, ArrowsMoveDownTheRowsLeftAndRightChangeThemAndEscapeCloses) {
    launch();
    openSettings();
    const auto* focus = screen().focus();
    key(engine::Key::Down);
    // The first Down goes to the Music row; before it no row had been chosen by key.
    EXPECT_EQ(focus->current(), screen().box(Row::Music));
    EXPECT_TRUE(focus->outline()->isVisible);
    key(engine::Key::Right);
    EXPECT_EQ(settings().musicVolume, Settings{}.musicVolume + SettingsScreen::kVolumeStep);
    // The first Left undoes the step up and the second goes one below the default, so both
    // directions use the same step.
    key(engine::Key::Left);
    key(engine::Key::Left);
    EXPECT_EQ(settings().musicVolume, Settings{}.musicVolume - SettingsScreen::kVolumeStep);
    // Five rows down from Music is TapToFinishLine, and the two Ups further on bring the focus
    // back to FullScreen. A row added or moved among these changes the counts.
    for (int i = 0; i < 5; ++i) key(engine::Key::Down);
    EXPECT_EQ(focus->current(), screen().box(Row::TapToFinishLine));
    key(engine::Key::Activate);
    EXPECT_TRUE(settings().tapToFinishLine);
    key(engine::Key::Up);
    key(engine::Key::Up);
    EXPECT_EQ(focus->current(), screen().box(Row::FullScreen));
    key(engine::Key::Activate);
    EXPECT_TRUE(game->engine().windowMode().fullScreen);
    // Three Ups climb from FullScreen to Music, the top row, and the fourth wraps to Back.
    key(engine::Key::Up);
    key(engine::Key::Up);
    key(engine::Key::Up);
    key(engine::Key::Up);
    EXPECT_EQ(focus->current(), screen().box(Row::Back)) << "up from the top wraps to Back";
    key(engine::Key::Pause);
    game->advance(SettingsScreen::kFadeMs + 2 * kFrame);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_TRUE(menu().menuActive());
}

TEST_F(SettingsOverMenu, TheMenuButtonsTakeTheFocusToo) {
    launch();
    key(engine::Key::Down);
    const auto* focus = menu().keyFocus();
    ASSERT_NE(focus->current(), nullptr);
    EXPECT_EQ(focus->current()->name, "New");
    // "Settings" is three places below "New", so a button put between them changes this count.
    for (int i = 0; i < 3; ++i) key(engine::Key::Down);
    EXPECT_EQ(focus->current()->name, "Settings");
    key(engine::Key::Activate);
    EXPECT_TRUE(screen().isOpen());
}

TEST_F(SettingsOverMenu, TheBackKeyCancelsTheEraseDialog) {
    // The saved game is what makes "New" ask before erasing. The waits of 2400 ms let the dialog
    // come in, and later let the menu return.
    launch({{"mySaveData.txt", "gameStarted\n"}});
    ASSERT_TRUE(game->tapNamed("New"));
    game->advance(2400);
    ASSERT_FALSE(menu().menuActive());
    key(engine::Key::Back);
    game->advance(2400);
    EXPECT_TRUE(menu().menuActive()) << "the dialog closed and the menu came back";
    EXPECT_EQ(game->readDocument("mySaveData.txt"), "gameStarted\n") << "nothing erased";
}

// Full screen left (or refused) outside the screen, by the window's own key or the browser: the open row
// shows what the window now is.
TEST_F(SettingsOverMenu, TheFullScreenRowFollowsTheWindowChangedBehindIt) {
    launch();
    openSettings();
    // Reads the row's value from what is drawn, not from valueText(). It joins the texts that
    // start in the last fifth of the row's width and within its height, which leaves out the
    // label. An old value still drawn beside the new one would give both words and fail.
    const auto shown = [&] {
        const auto objects = game->dump()["objects"];
        // Stays null if no such row is drawn; value() on a null then throws and the test fails.
        nlohmann::json row;
        for (const auto& o : objects)
            if (o.value("name", "") == "settings:Full screen") row = o;
        const double x = row.value("x", 0.0) + row.value("width", 0.0) * 0.8, y = row.value("y", 0.0);
        std::string words;
        for (const auto& o : objects)
            if (o["kind"] == "text" && o["x"].get<double>() > x && o["y"].get<double>() > y &&
                o["y"].get<double>() < y + row.value("height", 0.0))
                words += o["text"].get<std::string>();
        return words;
    };
    EXPECT_EQ(shown(), "Off");
    // Tells the engine of the change directly, with no touch on the row, so only the row's own
    // following can alter the text.
    game->engine().windowChanged({true, 1280, 720});
    EXPECT_EQ(shown(), "On");
    game->engine().windowChanged({false, 1280, 720});
    EXPECT_EQ(shown(), "Off");
}

// What the player set, and a window they dragged to a size of their own, are there at the next launch.
TEST_F(SettingsOverMenu, ANewLaunchStartsWithTheSavedSettings) {
    launch();
    game->engine().windowChanged({false, 1500, 800});
    Settings chosen;
    chosen.musicVolume = 20;
    chosen.voiceVolume = 70;
    chosen.effectsVolume = 30;
    chosen.fullScreen = true;
    chosen.showCaptions = true;
    // Must be read before the second launch, which replaces the game that wrote it.
    auto remembered = savedFile();
    EXPECT_EQ(remembered["windowWidth"], 1500);
    EXPECT_EQ(remembered["windowHeight"], 800);
    chosen.windowWidth = 1500;
    chosen.windowHeight = 800;
    launch({{Settings::kFileName, chosen.toJson().dump()}});
    EXPECT_EQ(settings().toJson(), chosen.toJson());
    // The dragged size is kept along with full screen, so 1500 x 800 is still known while the
    // window fills the display.
    EXPECT_EQ(game->engine().windowMode(), (engine::WindowMode{true, 1500, 800}));
    EXPECT_EQ(game->engine().audio().groupVolume(engine::AudioGroup::Music), 20);
    EXPECT_EQ(game->engine().audio().groupVolume(engine::AudioGroup::Voices), 70);
    EXPECT_EQ(game->engine().audio().groupVolume(engine::AudioGroup::Effects), 30);
    // The theme of the new launch already plays at the saved 20; setting the group's volume alone
    // would not show that.
    EXPECT_EQ(playingVolume("Music/"), 20);
}

} // namespace
} // namespace tamsel::testing
