// The start menu "startMenu": New Game, Resume (only when a game exists), Credits and Support sliding in
// from the left; New over an existing game asks to erase it first. Leaves only to the router.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/core/SceneManager.h"
#include "game/screen/KeyFocus.h"
#include "game/screen/Screen.h"
#include "game/settings/settingsScreen.h"

namespace tamsel {

struct GameContext;

class StartMenu : public engine::Scene {
public:
    explicit StartMenu(GameContext& context);
    ~StartMenu() override;
    void create() override;
    void exit() override;

    // The two values of the menu's state, for tests.
    bool menuActive() const { return screen_.input.isFree(); }
    bool noSavedGame() const { return noSavedGame_; }
    const SettingsScreen& settings() const { return settings_; }
    const KeyFocus* keyFocus() const { return focus_.get(); }

private:
    // Input states beyond free (the menu is active) and busy: what covers the menu.
    enum Overlay { kDialog = 2, kDialogClosing, kSupport, kSupportClosing, kCredits, kSettings };

    void buildItems();
    engine::ImagePtr frame(const char* name, double x, double y);
    void slideIn(const engine::ImagePtr& button, int delayMs);
    void slideOut(const engine::ImagePtr& button, int delayMs);
    void listen(const engine::DisplayObjectPtr& item, void (StartMenu::*onPress)());

    void onNew();
    void onResume();
    void onCredits();
    void onSupport();
    void onOkay();
    void onCancel();
    void onSupportPage();
    void onSettings();
    void buildSettingsButton();
    bool onKey(const engine::KeyEvent& event);
    void closeDialog(std::function<void()> then);
    void playCredits();
    void bringMenuBack();
    void startNewGame();
    void resumeGame();

    GameContext& ctx_;
    Screen screen_;
    bool noSavedGame_ = true;

    engine::GroupPtr background_, buttons_, overlayLayer_;
    engine::ImagePtr resume_, new_, credits_, support_;
    engine::ImagePtr eraseMessage_, okay_, cancel_;
    engine::ImagePtr supportPage_;
    engine::RoundedRectPtr settingsButton_; // drawn in the buttons' look: the art has no frame for it
    engine::TextPtr settingsLabel_;
    SettingsScreen settings_;
    std::unique_ptr<KeyFocus> focus_;
    engine::ListenerId keyListener_ = 0;
    engine::ImageSheetPtr sheet_;
    std::vector<engine::DisplayObjectPtr> pressable_;
};

} // namespace tamsel
