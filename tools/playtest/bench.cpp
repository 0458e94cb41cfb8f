/*
 * Measures the wall time from a press to the finished picture, and sorts the times by whether the
 * press led to a new view, a recent one or none. After a command, afterCommand() draws, reads the
 * clock and lets arrive() pick the list; report() sums up the three lists. A command without a new
 * press is still drawn and its view noted, but adds no time.
 */
#include "tools/playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace playtest {
namespace {

constexpr std::size_t viewsRemembered = 8;

double toTenths(double value) {
    return std::round(value * 10) / 10;
}

std::string summary(std::vector<double> times) {
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t percent) {
        // Takes the nearest rank, rounded up: of 10 times, 95 gives (950 + 99) / 100 = 10, so
        // index 9, and 50 gives index 4. Without the test for empty, the index would wrap below
        // zero.
        return times.empty() ? 0 : toTenths(times[(times.size() * percent + 99) / 100 - 1]);
    };
    std::ostringstream json;
    json << R"({"p50":)" << percentile(50) << R"(,"p95":)" << percentile(95) << R"(,"max":)"
         << percentile(100) << '}';
    return json.str();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return toTenths(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

void Bench::beforePress() {
    if (play_.view().empty()) camera_.draw();
}

void Bench::afterCommand() {
    // Must come before the clock is read, or the drawing would be left out of the time.
    camera_.draw();
    const Playthrough::Press& press = play_.lastPress();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - press.wallTime;
    std::vector<double>& times = arrive();
    // The number tells a new press from one already timed. If a command presses several times,
    // just the last is timed.
    if (std::exchange(timedPress_, press.number) != press.number) times.push_back(taken.count());
}

std::vector<double>& Bench::arrive() {
    // The level's number goes in front so that views of the same name in two levels stay distinct.
    const std::string view = play_.view().empty() ? std::string(play_.screen())
                                                  : std::to_string(play_.game().shell().lev()) +
                                                        '/' + std::string(play_.view());
    if (!recentViews_.empty() && recentViews_.front() == view) return otherTaps_;
    // Erasing before the push keeps each view in the list once, at its latest place.
    const bool recent = std::erase(recentViews_, view) > 0;
    recentViews_.push_front(view);
    // A view dropped here counts as a first visit when it comes back.
    if (recentViews_.size() > viewsRemembered) recentViews_.pop_back();
    return recent ? revisits_ : firstVisits_;
}

std::string Bench::report() const {
    std::ostringstream json;
    json << R"({"first_visit_ms":)" << summary(firstVisits_) << R"(,"revisit_ms":)"
         << summary(revisits_) << R"(,"other_tap_ms":)" << summary(otherTaps_)
         << R"(,"peak_rss_mb":)" << peakMegabytes() << '}';
    return json.str();
}

}  // namespace playtest
