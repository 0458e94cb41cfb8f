/*
 * Plays or silences the music for the title screen, the focus and the mute button, with soundVar_
 * deciding whether it may sound.
 */
#include "shell/music.h"

namespace shell {

using display::Clip;

void Music::restart() {
    started_ = true;
    sound_.stopAll();
    if (!soundVar_) sound_.playMusic();
}

void Music::armToggle(Clip& toggle) {
    pose(toggle);
    toggle.on(display::Pointer::Click, "muteFunc", [this](Clip& clicked) { muteFunc(clicked); });
}

void Music::onActivate() {
    // Regaining the focus must neither undo a mute nor play before restart() has run.
    if (started_ && !soundVar_) sound_.playMusic();
}

void Music::onDeactivate() {
    if (started_) sound_.stopAll();
}

void Music::muteFunc(Clip& toggle) {
    soundVar_ = !soundVar_;
    pose(toggle);
    if (soundVar_) {
        sound_.stopAll();
    } else {
        sound_.playMusic();
    }
}

void Music::pose(Clip& toggle) const {
    toggle.gotoAndStop(soundVar_ ? 2 : 1);
}

}  // namespace shell
