/*
 * Timers sit in a map sorted by due time, then by id, so the first entry is the next to run. Ids
 * only rise, so timers due together run in the order they were set. advance() steps now_ through
 * the due times, so a delay set by an action counts from that action's time.
 */
#include "display/clock.h"

#include <algorithm>

namespace display {

TimerId Clock::after(Duration delay, Action action, const void* owner) {
    timers_.emplace(std::pair{now_ + delay, ++lastId_}, Timer{{}, owner, std::move(action)});
    return lastId_;
}

TimerId Clock::every(Duration period, Action action, const void* owner) {
    timers_.emplace(std::pair{now_ + period, ++lastId_}, Timer{period, owner, std::move(action)});
    return lastId_;
}

void Clock::cancel(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void Clock::cancelAll(const void* owner) {
    std::erase_if(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Clock::advance(Duration elapsed) {
    const Duration end = now_ + elapsed;
    while (!timers_.empty() && timers_.begin()->first.first <= end) {
        // Taken out first: the action may set or cancel any timer, itself included.
        const auto due = timers_.extract(timers_.begin());
        const auto [time, id] = due.key();
        const Timer& timer = due.mapped();
        now_ = time;
        // Goes back under the same id before the action runs, so the action can cancel it. With a
        // period of 20, advancing from 0 to 50 runs it at 20 and 40 and leaves it at 60. A period
        // must be above zero, or the loop keeps finding it due.
        if (timer.period) timers_.emplace(std::pair{time + *timer.period, id}, timer);
        timer.action();
    }
    now_ = end;
}

std::optional<Duration> Clock::untilNext() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first - now_;
}

bool Clock::hasDelays() const {
    return std::ranges::any_of(timers_, [](const auto& entry) { return !entry.second.period; });
}

int Clock::repeatingCount(Duration period) const {
    return static_cast<int>(std::ranges::count_if(
        timers_, [period](const auto& entry) { return entry.second.period == period; }));
}

}  // namespace display
