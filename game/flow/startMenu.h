// The start menu "startMenu": New Game, Resume (only when a game exists), Credits and Support sliding in
// from the left; New over an existing game asks to erase it first. Leaves only to the router.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

struct GameContext;

class StartMenu : public engine::Scene {
public:
    explicit StartMenu(GameContext& context) : ctx_(context) {}
    void create() override;
    void exit() override;

    // The two values of the menu's state, for tests.
    bool menuActive() const { return menuActive_; }
    bool noSavedGame() const { return noSavedGame_; }

private:
    enum class Overlay { None, Dialog, DialogClosing, Support, SupportClosing, Credits };

    void buildItems();
    engine::ImagePtr frame(const char* name, double x, double y);
    void slideIn(const engine::ImagePtr& button, int delayMs);
    void slideOut(const engine::ImagePtr& button, int delayMs);
    void fade(const engine::DisplayObjectPtr& object, double alpha, int delayMs, int timeMs = 700,
              std::function<void()> onDone = nullptr);
    void cancelTweensOf(const engine::DisplayObject* object);
    void listen(const engine::DisplayObjectPtr& item, void (StartMenu::*onPress)());

    void onNew();
    void onResume();
    void onCredits();
    void onSupport();
    void onOkay();
    void onCancel();
    void onSupportPage();
    void closeDialog(std::function<void()> then);
    void playCredits();
    void bringMenuBack();
    void startNewGame();
    void resumeGame();

    GameContext& ctx_;
    bool menuActive_ = true;
    bool noSavedGame_ = true;
    Overlay overlay_ = Overlay::None;

    engine::GroupPtr background_, buttons_, overlayLayer_;
    engine::ImagePtr resume_, new_, credits_, support_;
    engine::ImagePtr eraseMessage_, okay_, cancel_;
    engine::ImagePtr supportPage_;
    engine::RectPtr cover_;
    engine::ImageSheetPtr sheet_;
    std::vector<engine::DisplayObjectPtr> pressable_;
    std::vector<toolkit::TweenPtr> tweens_;
    std::vector<engine::TimerId> timers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tamsel
