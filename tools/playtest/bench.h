#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tools/playtest/camera.h"
#include "tools/playtest/playthrough.h"

namespace playtest {

/// Times how long the picture takes to answer a tap.
class Bench {
public:
    Bench(Playthrough& play, Camera& camera) : play_(play), camera_(camera) {}

    /// Draws the menus that `start` taps through, as the window would have by then.
    void beforePress();
    /// Draws what a command left on the screen, and notes the time since its last press, if any.
    void afterCommand();
    /// One line of JSON.
    [[nodiscard]] std::string report() const;

private:
    /// Notes the view on the screen, and gives the times of that kind of arrival.
    std::vector<double>& arrive();

    Playthrough& play_;
    Camera& camera_;
    int timedPress_ = 0;
    std::deque<std::string> recentViews_;  // The latest first.
    std::vector<double> firstVisits_;
    std::vector<double> revisits_;
    std::vector<double> otherTaps_;
};

}  // namespace playtest
