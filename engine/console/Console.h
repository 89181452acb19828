// The game's log: plain console lines without levels or time stamps. The newest lines are also kept in
// memory so that tests and the headless driver can read what was said; older ones are let go, so a long
// session's log costs no more memory than a short one's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Console {
public:
    // At least this many of the newest lines are kept (at most twice as many).
    static constexpr size_t kKeptLines = 4096;

    void print(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; } // the newest, oldest first
    size_t printed() const { return dropped_ + lines_.size(); }      // every line since the start or clear()
    size_t dropped() const { return dropped_; }                      // let go of: lines()[0] is line number dropped()
    bool contains(const std::string& fragment) const;
    void clear() {
        lines_.clear();
        dropped_ = 0;
    }
    void setEcho(bool echo) { echo_ = echo; } // write to stdout too (default on)

private:
    std::vector<std::string> lines_;
    size_t dropped_ = 0;
    bool echo_ = true;
};

} // namespace engine
