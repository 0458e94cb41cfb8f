/*
 * Keeps at most one repeating timer, its id 0 when none runs, so a second start() changes nothing
 * until stop().
 */
#include "shell/level_timer.h"

#include <chrono>
#include <utility>

namespace shell {

using namespace std::chrono_literals;

void LevelTimer::start(int level) {
    if (held_ || tId_ != 0) return;
    tId_ = scene_.every(1s, [this, level] { scores_.timerFunc(level); });
}

void LevelTimer::stop() {
    scene_.cancel(std::exchange(tId_, 0));
}

void LevelTimer::hold() {
    stop();
    held_ = true;
}

}  // namespace shell
