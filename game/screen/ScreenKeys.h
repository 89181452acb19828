// The keys of a screen whose controls are all touched: the arrows move the focus over what can be touched
// now, Activate taps the focused control (the first press, with nothing focused, only shows the focus), and
// Back taps the screen's way back when it has one. Every key becomes the touch a finger would make, so the
// screen's rules and timings are those of touches, and a screen played without keys is unchanged.
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "game/screen/KeyFocus.h"

namespace tamsel {

struct ScreenKeySetup {
    // What the arrows move over now, in the order they visit it (KeyFocus::touchableIn by default).
    std::function<KeyFocus::Controls()> controls{};
    // The control Back taps; it counts only while it is among the controls. None: Back does nothing.
    std::function<engine::DisplayObjectPtr()> back{};
    // A surface waiting for a tap anywhere (a message over the screen): while there is one, Activate and
    // Back tap it and the focus waits.
    std::function<engine::DisplayObjectPtr()> anywhere{};
};

class ScreenKeys {
public:
    using Setup = ScreenKeySetup;

    // Listens from now on; the outline is drawn in `layer`, whose touchable controls are the default.
    ScreenKeys(engine::Engine& engine, engine::Group& layer, Setup setup = {});
    ~ScreenKeys();
    ScreenKeys(const ScreenKeys&) = delete;
    ScreenKeys& operator=(const ScreenKeys&) = delete;

    KeyFocus& focus() { return focus_; }
    KeyFocus::Controls controls() const;
    bool onKey(const engine::KeyEvent& event);

    // A tap as a finger's: first contact, then release.
    static void tap(engine::DisplayObject& control);

private:
    engine::Engine& engine_;
    engine::Group& layer_;
    Setup setup_;
    KeyFocus focus_;
    engine::ListenerId listener_{};
};

} // namespace tamsel
