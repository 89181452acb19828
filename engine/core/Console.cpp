#include "engine/core/Console.h"

#include <iostream>

namespace engine {

void Console::print(const std::string& line) {
    lines_.push_back(line);
    if (echo_) std::cout << line << std::endl; // flushed so the log survives a crash
}

bool Console::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
