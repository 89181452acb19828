// Alerts kept as records and told on the console. Headless, nobody can press a button, so the first
// button is pressed on the player's behalf at once (from a timer, never inside show()).
#pragma once

#include "engine/media/Alerts.h"

namespace engine {

class Engine;

class RecordedAlerts : public Alerts {
public:
    explicit RecordedAlerts(Engine& engine) : engine_(engine) {}
    void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              std::function<void(int)> onButton) override;
    const std::vector<AlertRecord>& shown() const override { return shown_; }

protected:
    void record(const std::string& title, const std::string& message, const std::vector<std::string>& buttons);
    Engine& engine_;
    std::vector<AlertRecord> shown_;
};

} // namespace engine
