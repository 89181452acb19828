// Alerts as SDL message boxes over the window; the pressed button is reported from the loop afterwards.
#pragma once

#include "engine/backend/common/RecordedAlerts.h"

struct SDL_Window;

namespace engine {

class WindowAlerts : public RecordedAlerts {
public:
    WindowAlerts(Engine& engine, SDL_Window* window) : RecordedAlerts(engine), window_(window) {}
    void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              std::function<void(int)> onButton) override;

private:
    SDL_Window* window_;
};

} // namespace engine
