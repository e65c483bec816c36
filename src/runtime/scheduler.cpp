/*
 * Keeps each pending timer twice: in a map ordered by due time and sequence number, and by id
 * together with its action. Both must change together, since an entry's due and seq are its key in
 * the ordered map. runNext moves the clock to the earliest entry and runs that one action, so a
 * caller loops to run more.
 */
#include "runtime/scheduler.h"

namespace rt {

TimerId Scheduler::schedule(double due, double interval, Clip* owner, Action action) {
    TimerId id(nextId_++);
    Entry entry{due, nextSeq_++, interval, owner, std::move(action)};
    order_.emplace(Key{entry.due, entry.seq}, id);
    entries_.emplace(id, std::move(entry));
    return id;
}

void Scheduler::cancel(TimerId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    order_.erase(Key{it->second.due, it->second.seq});
    entries_.erase(it);
}

std::optional<double> Scheduler::nextDue() const {
    if (order_.empty()) return std::nullopt;
    return order_.begin()->first.first;
}

std::optional<double> Scheduler::nextDueOtherThan(TimerId id) const {
    for (const auto& [key, entry] : order_)
        if (entry != id) return key.first;
    return std::nullopt;
}

bool Scheduler::runNext(double until) {
    if (order_.empty() || order_.begin()->first.first > until) return false;
    auto first = order_.begin();
    TimerId id = first->second;
    order_.erase(first);
    Entry& entry = entries_.at(id);
    if (entry.due > now_) now_ = entry.due;

    if (entry.interval > 0) {
        // Re-arm before running, so the action may cancel its own interval.
        entry.due += entry.interval;
        // A fresh number puts the interval behind entries already waiting for the same time.
        entry.seq = nextSeq_++;
        order_.emplace(Key{entry.due, entry.seq}, id);
        Action action = entry.action;  // the entry may be cancelled while it runs
        action();
        return true;
    }
    // A one-shot leaves the table first, so within its action pending(id) is false and cancel(id)
    // does nothing.
    Action action = std::move(entry.action);
    Clip* owner = entry.owner;
    entries_.erase(id);
    if (owner) owner->forgetTimer(id);
    action();
    return true;
}

}  // namespace rt
