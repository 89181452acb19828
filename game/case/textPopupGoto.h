// The unlock popup: slides in over the checklist with a picture, a message and Cancel / Confirm. Confirm
// saves the unlock flag and plays a six-second research animation during which the game clock moves on
// 15 minutes four times (the hour the research costs). Each callback is called once the popup has gone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/media/Audio.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;

// What the popup shows for a question that needs research first.
struct UnlockEntry {
    const char* id;
    const char* message;
    const char* image;
};

// The entry of a lockable question; null when the question has none.
const UnlockEntry* findUnlockEntry(const std::string& questionId);

// Frame number of a named frame of the UI sheet (1 for an unknown name).
int uiSheetFrame(const std::string& name);

class TextPopupGoto {
public:
    static constexpr int kStepMinutes = 15;

    explicit TextPopupGoto(GameContext& context);
    ~TextPopupGoto();
    TextPopupGoto(const TextPopupGoto&) = delete;
    TextPopupGoto& operator=(const TextPopupGoto&) = delete;

    // `kind` is passed by callers ("GOTO") and not used. Without a group the popup makes one of its own on
    // the current screen.
    void initialize(const std::string& message, const std::string& kind, const std::string& imageFile,
                    std::function<void()> onCancel, std::function<void()> onConfirm,
                    const engine::GroupPtr& group, const std::string& unlockFlag);

    bool isOpen() const { return open_; }
    int inputState() const { return screen_.input.value(); }

private:
    enum class Outcome { Cancelled, Confirmed };
    static constexpr int kResearching = 2; // the input state while the research animation runs

    void build(const std::string& message, const std::string& imageFile);
    void buildAnimationItems();
    bool onCancelTouch(const engine::TouchEvent& ev);
    bool onConfirmTouch(const engine::TouchEvent& ev);
    void runConfirmStep(int step);
    void clockStep();
    void playWhoosh();
    void close(Outcome outcome);
    void clearItems();
    engine::RoundedRectPtr makeButton(double x, double y, engine::Color fill);
    engine::TextPtr makeText(const std::string& text, double x, double y, int size, double wrap);

    GameContext& ctx_;
    Screen screen_;
    std::function<void()> onCancel_, onConfirm_;
    std::string unlockFlag_;
    engine::GroupPtr group_;
    engine::GroupPtr host_; // the screen the popup lies on
    bool ownGroup_ = false;
    bool open_ = false;

    std::vector<engine::DisplayObjectPtr> items_; // everything the popup drew, for closing
    engine::ImagePtr spinLarge_, spinSmall_, flare_;
    engine::SoundHandle whoosh_;
};

} // namespace tamsel
