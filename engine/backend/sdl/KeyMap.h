// Keyboard keys and game-controller buttons as the engine's keys. F11 (full screen) is the window's own.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/core/Engine.h"

namespace engine {

// Works on key codes, which follow the keyboard layout, not on physical positions. Both Enter keys
// and the space bar give the same engine key; a key without a meaning here, F11 among them, gives
// nullopt.
inline std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Activate;
    case SDLK_ESCAPE: return Key::Pause;
    case SDLK_BACKSPACE: return Key::Back;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

// Chosen over the keyboard version by the argument's type. Key::Back comes from B; the
// controller's own BACK button falls to the default and gives nullopt.
inline std::optional<Key> keyOf(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Activate;
    case SDL_CONTROLLER_BUTTON_B: return Key::Back;
    case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

} // namespace engine
