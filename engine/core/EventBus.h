// App-wide events by name, delivered synchronously in the order listeners were added.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using ListenerId = uint64_t;

class EventBus {
public:
    using Listener = std::function<void(const nlohmann::json& event)>;
    ListenerId addEventListener(const std::string& name, Listener fn);
    void removeEventListener(ListenerId id);
    // Listeners added or removed while dispatching take effect from the next dispatch.
    void dispatchEvent(const std::string& name, const nlohmann::json& event = nlohmann::json::object());
    size_t listenerCount(const std::string& name) const;

private:
    struct Entry {
        ListenerId id;
        std::string name;
        Listener fn;
    };
    std::vector<Entry> entries_;
    ListenerId next_ = 1;
};

} // namespace engine
