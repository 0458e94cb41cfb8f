#pragma once

#include "display/scene.h"
#include "shell/score_book.h"

namespace shell {

/// The one timer that counts the seconds of the level being played. It is held while nobody can
/// play: off the play screen, and under the options panel.
class LevelTimer {
public:
    /// The new timer is held.
    LevelTimer(display::Scene& scene, ScoreBook& scores) : scene_(scene), scores_(scores) {}

    /// Does nothing while the timer is held or already running.
    void start(int level);
    void stop();

    /// Stops the timer, and ignores start() until release().
    void hold();
    void release() { held_ = false; }

private:
    display::Scene& scene_;
    ScoreBook& scores_;
    display::TimerId tId_ = 0;
    bool held_ = true;
};

}  // namespace shell
