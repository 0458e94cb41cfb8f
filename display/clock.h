#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace display {

using Duration = std::chrono::microseconds;

/// The display ticks 60 times a second; playing clips advance 20 frames a second.
inline constexpr Duration displayTick{16'667};
inline constexpr Duration timelineTick{50'000};

/// The handle of a delay or a repeating timer. 0 is none, and no handle is issued twice.
using TimerId = std::uint64_t;

/// Game time. It moves only when advanced, so the same taps always give the same game.
class Clock {
public:
    using Action = std::function<void()>;

    [[nodiscard]] Duration now() const { return now_; }

    /// `owner` is any address by which cancelAll() can find the timer again.
    TimerId after(Duration delay, Action action, const void* owner = nullptr);
    TimerId every(Duration period, Action action, const void* owner = nullptr);

    /// Does nothing for 0, or for a timer that has ended.
    void cancel(TimerId id);
    void cancelAll(const void* owner);

    /// Runs what falls due, in order of time; timers due together run in the order they were set.
    void advance(Duration elapsed);

    /// How long the caller may sleep; nothing if no timer is set.
    [[nodiscard]] std::optional<Duration> untilNext() const;
    [[nodiscard]] bool hasDelays() const;
    /// How many repeating timers run with this period.
    [[nodiscard]] int repeatingCount(Duration period) const;

private:
    struct Timer {
        std::optional<Duration> period;
        const void* owner;
        Action action;
    };

    Duration now_{};
    TimerId lastId_ = 0;
    std::map<std::pair<Duration, TimerId>, Timer> timers_;
};

}  // namespace display
