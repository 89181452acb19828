// Alert dialogs: a message box in the window; one console line (and a record for tests) headless.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AlertRecord {
    std::string title, message;
    std::vector<std::string> buttons;
};

class Alerts {
public:
    virtual ~Alerts() = default;
    // onButton gets the 0-based index of the pressed button.
    virtual void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                      std::function<void(int)> onButton = nullptr) = 0;
    virtual const std::vector<AlertRecord>& shown() const = 0;
};

} // namespace engine
