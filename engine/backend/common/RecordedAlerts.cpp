/*
 * Stores each alert, prints it as one console line and answers it with button index 0.
 */
#include "engine/backend/common/RecordedAlerts.h"

#include "engine/core/Engine.h"

namespace engine {

// Title "Quit", message "Sure?" and buttons Yes and No print as: alert: Quit: Sure? [Yes, No]
void RecordedAlerts::record(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons) {
    shown_.push_back({title, message, buttons});
    std::string line = "alert: " + title + ": " + message + " [";
    for (size_t i = 0; i < buttons.size(); ++i) line += (i ? ", " : "") + buttons[i];
    engine_.console().print(line + "]");
}

void RecordedAlerts::show(const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    record(title, message, buttons);
    // Index 0 is reported even when the button list is empty.
    if (onButton) engine_.timers().performWithDelay(0, [fn = std::move(onButton)]() { fn(0); });
}

} // namespace engine
