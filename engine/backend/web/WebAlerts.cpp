/*
 * Queues alerts so that one dialog is up at a time, in order of asking. update() polls the page
 * for a press and hands it to the front alert's callback.
 */
#include "engine/backend/web/WebAlerts.h"

#include "engine/backend/web/WebBridge.h"

namespace engine {

void WebAlerts::show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                     std::function<void(int)> onButton) {
    record(title, message, buttons);
    queue_.push_back({{title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons}, std::move(onButton)});
    // With others waiting, update() shows this one when its turn comes.
    if (queue_.size() == 1) showFront();
}

void WebAlerts::showFront() {
    const AlertRecord& r = queue_.front().record;
    std::string lines;
    for (const auto& b : r.buttons) lines += (lines.empty() ? "" : "\n") + b;
    tw_alert_show(r.title.c_str(), r.message.c_str(), lines.c_str());
}

void WebAlerts::update() {
    if (queue_.empty()) return;
    const int pressed = tw_alert_take();
    if (pressed < 0) return;
    // Taken out and popped first, so a callback that calls show() finds a consistent queue.
    auto fn = std::move(queue_.front().onButton);
    queue_.pop_front();
    if (!queue_.empty()) showFront();
    if (fn) fn(pressed);
}

} // namespace engine
