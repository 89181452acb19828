#include "engine/console/Console.h"

#include <iostream>

namespace engine {

void Console::print(const std::string& line) {
    if (lines_.size() >= 2 * kKeptLines) { // in halves, so a line costs no shifting on average
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
        dropped_ += kKeptLines;
    }
    lines_.push_back(line);
    if (echo_) std::cout << line << std::endl; // flushed so the log survives a crash
}

bool Console::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
