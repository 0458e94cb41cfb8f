#pragma once

#include "display/clip.h"
#include "shell/device.h"

namespace shell {

/// The background music, and whether the player has muted it. That choice lasts for the run.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    /// Silences everything, then plays the loop from its beginning unless it is muted.
    void restart();

    /// Makes a clip show whether the music is on (frame 1) or muted (frame 2), and a click on it
    /// switch between the two.
    void armToggle(display::Clip& toggle);

    /// The focus is ignored until the music has first been started.
    void onActivate();
    void onDeactivate();

private:
    void muteFunc(display::Clip& toggle);
    void pose(display::Clip& toggle) const;

    Sound& sound_;
    bool started_ = false;
    bool soundVar_ = false;  // Muted.
};

}  // namespace shell
