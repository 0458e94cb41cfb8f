#pragma once

#include "display/clip.h"
#include "shell/adverts.h"
#include "shell/level_timer.h"
#include "shell/links.h"
#include "shell/music.h"

namespace shell {

/// The play screen's options button, and the panel that it lets down over the paused level.
class OptionsPanel {
public:
    OptionsPanel(display::Clip& root, LevelTimer& timer, Music& music, Adverts& adverts,
                 const Links& links)
        : root_(root), timer_(timer), music_(music), adverts_(adverts), links_(links) {}

    /// Arms the button for a play of level `lev`. The art places the panel closed.
    void enter(int lev);
    /// Lifts the pause cover, which also stands on the title screen.
    void leave();

    /// These two do nothing once the play screen has been left.
    void coverButton(bool covered);
    void showButton(bool shown);

private:
    void optionsFunc(int lev);
    void closeOptionsPanel(int lev);
    void armControls(int lev);
    void setOpen(bool open);

    display::Clip& root_;
    LevelTimer& timer_;
    Music& music_;
    Adverts& adverts_;
    const Links& links_;
};

}  // namespace shell
