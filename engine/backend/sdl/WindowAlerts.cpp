/*
 * Shows an alert as an SDL message box, which blocks until it is closed, then passes the pressed
 * button's index to the caller through a zero-delay engine timer instead of calling back from
 * inside show().
 */
#include "engine/backend/sdl/WindowAlerts.h"

#include <SDL.h>

#include "engine/core/Engine.h"

namespace engine {

void WindowAlerts::show(const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    record(title, message, buttons);
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // A single button gets both flags, so Return and Escape both press it.
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    if (data.empty()) data.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "OK"});
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(),
                           static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = 0;
    // A box that fails, or is closed without a button (-1), counts as button 0.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) pressed = 0;
    if (onButton) engine_.timers().performWithDelay(0, [fn = std::move(onButton), pressed]() { fn(pressed); });
}

} // namespace engine
