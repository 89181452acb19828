/*
 * Turns key presses into taps on a screen's controls. Each press asks for the controls afresh,
 * then moves the focus or taps one of them, unless a surface waiting for a tap takes the key
 * first.
 */
#include "game/screen/ScreenKeys.h"

#include <algorithm>

namespace tamsel {

ScreenKeys::ScreenKeys(engine::Engine& engine, engine::Group& layer, Setup setup)
    : engine_(engine), layer_(layer), setup_(std::move(setup)), focus_(engine, layer) {
    // Registered last, when every member that onKey() uses has been built.
    listener_ = engine_.addKeyListener([this](const engine::KeyEvent& e) { return onKey(e); });
}

ScreenKeys::~ScreenKeys() { engine_.removeKeyListener(listener_); }

KeyFocus::Controls ScreenKeys::controls() const {
    return setup_.controls ? setup_.controls() : KeyFocus::touchableIn(layer_);
}

void ScreenKeys::tap(engine::DisplayObject& control) {
    KeyFocus::press(control, true);
    KeyFocus::press(control, false);
}

bool ScreenKeys::onKey(const engine::KeyEvent& e) {
    using engine::Key;
    if (e.key == Key::Pause) return false;
    // A key press already delivers the whole tap, so its release has nothing left to do.
    if (!e.down) return true;
    if (auto surface = setup_.anywhere ? setup_.anywhere() : nullptr) {
        if (e.key == Key::Activate || e.key == Key::Back) tap(*surface);
        return true;
    }
    const auto now = controls();
    switch (e.key) {
    case Key::Up:
    case Key::Left: focus_.move(now, -1); break;
    case Key::Down:
    case Key::Right: focus_.move(now, 1); break;
    case Key::Activate:
        // If the focus was lost, current() has cleared it, so the move lands on the first control.
        // The local pointer keeps the control alive through both halves of the tap.
        if (auto focused = focus_.current(now)) tap(*focused);
        else focus_.move(now, 1);
        break;
    case Key::Back: {
        auto way = setup_.back ? setup_.back() : nullptr;
        if (way && std::find(now.begin(), now.end(), way) != now.end()) tap(*way);
        break;
    }
    default: return false;
    }
    return true;
}

} // namespace tamsel
