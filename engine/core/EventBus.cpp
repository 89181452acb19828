/*
 * Keeps the listeners of every event name in one list in the order they were added; a dispatch
 * copies the callbacks that match and calls the copies. Ids come from one counter, so removal
 * needs no name and an unknown id changes nothing.
 */
#include "engine/core/EventBus.h"

#include <algorithm>

namespace engine {

ListenerId EventBus::addEventListener(const std::string& name, Listener fn) {
    ListenerId id = next_++;
    entries_.push_back({id, name, std::move(fn)});
    return id;
}

void EventBus::removeEventListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventBus::dispatchEvent(const std::string& name, const nlohmann::json& event) {
    // A snapshot: changes made by listeners apply from the next dispatch.
    std::vector<Listener> listeners;
    for (const auto& e : entries_)
        if (e.name == name && e.fn) listeners.push_back(e.fn);
    for (auto& fn : listeners) fn(event);
}

size_t EventBus::listenerCount(const std::string& name) const {
    // Entries with an empty function count here, though a dispatch skips them.
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

} // namespace engine
