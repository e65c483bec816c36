#pragma once
// Delays and intervals on one clock, run in order of due time and then of
// scheduling. The clock is virtual: whoever drives the stage moves it on.

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "runtime/clip.h"
#include "runtime/timer_id.h"

namespace rt {

class Scheduler {
public:
    // `interval` 0 schedules a one-shot delay.
    TimerId schedule(double due, double interval, Clip* owner, Action action);
    void cancel(TimerId id);
    bool pending(TimerId id) const { return entries_.count(id) != 0; }
    std::optional<double> nextDue() const;
    // The earliest due time of any entry but `id`.
    std::optional<double> nextDueOtherThan(TimerId id) const;
    // Runs the earliest entry if it falls due at or before `until`.
    bool runNext(double until);
    double now() const { return now_; }
    void setNow(double t) { now_ = t; }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        double interval;
        Clip* owner;
        Action action;
    };
    using Key = std::pair<double, std::uint64_t>;

    std::map<Key, TimerId> order_;
    std::unordered_map<TimerId, Entry> entries_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t nextId_ = 1;
    double now_ = 0;
};

}  // namespace rt
