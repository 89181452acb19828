// Delayed and repeated calls on the engine clock. A timer whose time has come fires at its due time, in
// due order (ties in the order they were made); a repeated timer with count 0 repeats for ever.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

using TimerId = uint64_t; // 0 is never a timer

class Timers {
public:
    // Calls fn after delayMs, `count` times (0 = for ever) at that interval. fn gets the 1-based call number.
    TimerId performWithDelay(int64_t delayMs, std::function<void(int)> fn, int count = 1);
    TimerId performWithDelay(int64_t delayMs, std::function<void()> fn) {
        return performWithDelay(delayMs, [f = std::move(fn)](int) { f(); }, 1);
    }
    // Cancelling an unknown, fired or already cancelled timer does nothing. Returns whether it was pending.
    bool cancel(TimerId id);
    void cancelAll();
    bool isPending(TimerId id) const;
    size_t pendingCount() const;

    // Due time of the earliest pending timer, or -1 when none.
    int64_t nextDue() const;
    // Fires every timer due at or before nowMs, in order (timers made while firing run if due too).
    void fireDue(int64_t nowMs);
    // Fires the earliest timer due at or before nowMs; false when none is due (the engine runs its
    // pending scene change after each call).
    bool fireNext(int64_t nowMs);
    // Called by the engine: the time "now" for new timers.
    void setNow(int64_t nowMs) { now_ = nowMs; }
    int64_t now() const { return now_; }

private:
    struct Entry {
        TimerId id;
        int64_t interval;
        int count;
        int fired;
        std::function<void(int)> fn;
    };
    std::multimap<std::pair<int64_t, uint64_t>, Entry> queue_; // (due, sequence) -> entry
    std::map<TimerId, std::pair<int64_t, uint64_t>> index_;
    TimerId nextId_ = 1;
    uint64_t seq_ = 0;
    int64_t now_ = 0;
};

} // namespace engine
