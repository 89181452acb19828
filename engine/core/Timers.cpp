/*
 * Runs delayed calls from a queue sorted by due time and then by sequence number, with an index
 * from timer id to queue key. Every change must touch both, or cancel() and isPending() would
 * disagree with what fires.
 */
#include "engine/core/Timers.h"

#include <algorithm>
#include <memory>

namespace engine {

TimerId Timers::performWithDelay(int64_t delayMs, std::function<void(int)> fn, int count) {
    if (!fn) return 0;
    const int64_t delay = std::max<int64_t>(0, delayMs);
    TimerId id = nextId_++;
    auto key = std::make_pair(now_ + delay, seq_++);
    // A repeat needs a positive interval, or a for-ever timer would fire without end in one instant.
    const int64_t interval = (count == 1) ? delay : std::max<int64_t>(1, delay);
    // A negative count becomes 0 and so repeats for ever.
    queue_.emplace(key, Entry{id, interval, std::max(0, count), 0, std::move(fn)});
    index_[id] = key;
    return id;
}

bool Timers::cancel(TimerId id) {
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    queue_.erase(it->second);
    index_.erase(it);
    return true;
}

void Timers::cancelAll() {
    queue_.clear();
    index_.clear();
}

bool Timers::isPending(TimerId id) const { return index_.count(id) != 0; }
size_t Timers::pendingCount() const { return index_.size(); }

int64_t Timers::nextDue() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

bool Timers::fireNext(int64_t nowMs) {
    if (queue_.empty() || queue_.begin()->first.first > nowMs) return false;
    auto node = queue_.extract(queue_.begin());
    Entry& e = node.mapped();
    // The next call is counted from here, not from nowMs, so lateness does not add up: a 100 ms
    // timer due at 100 but fired at 130 is due again at 200.
    const int64_t due = node.key().first;
    e.fired++;
    const int call = e.fired;
    // Held apart from the entry, which the callback may destroy by cancelling its own timer.
    auto fn = std::make_shared<std::function<void(int)>>(std::move(e.fn));
    if (e.count == 0 || e.fired < e.count) {
        // Rescheduled before the call, so the callback may cancel its own timer.
        auto key = std::make_pair(due + e.interval, seq_++);
        e.fn = *fn;
        index_[e.id] = key;
        node.key() = key;
        queue_.insert(std::move(node));
    } else {
        index_.erase(e.id);
    }
    (*fn)(call);
    return true;
}

void Timers::fireDue(int64_t nowMs) {
    while (fireNext(nowMs)) {
    }
}

} // namespace engine
