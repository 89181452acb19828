// The alert dialog of the page: a box over the stage with the message and its buttons. The pressed button
// reaches the game from the engine loop. Every alert is also recorded and told on the console.
#pragma once

#include <deque>
#include <functional>

#include "engine/backend/common/RecordedAlerts.h"

namespace engine {

class WebAlerts : public RecordedAlerts {
public:
    using RecordedAlerts::RecordedAlerts;
    void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              std::function<void(int)> onButton) override;
    // Engine loop: delivers a press of the dialog on screen; the next waiting alert then shows.
    void update();

private:
    struct Waiting {
        AlertRecord record;
        std::function<void(int)> onButton;
    };
    void showFront();
    std::deque<Waiting> queue_; // the front one is on screen
};

} // namespace engine
