// The game's log: plain console lines without levels or time stamps. Lines are also kept in memory so that
// tests and the headless driver can read what was said.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Console {
public:
    void print(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void clear() { lines_.clear(); }
    void setEcho(bool echo) { echo_ = echo; } // write to stdout too (default on)

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
};

} // namespace engine
