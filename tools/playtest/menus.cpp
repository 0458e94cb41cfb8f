/*
 * Works the game's menus by tapping named clips through a Player. startLevel goes from whatever
 * screen is showing to the level select, pages to the level's button, taps it and waits for the
 * level to start. Panels in the way are closed one by one, and closePanels offers that on its own
 * too.
 */
#include "tools/playtest/menus.h"

#include <algorithm>
#include <string>

#include "shell/screens.h"
#include "tools/playtest/clip_path.h"
#include "tools/playtest/failure.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using display::Clip;

// In a built-in level a clip must be the very one that a panel's path leads to, since a bare name
// may occur more than once. For a panel "a" with the close button "b.c", a clip named "c" passes
// the cheap suffix test, and then "a.b.c" must find that same clip.
bool isCloseButton(const Clip& clip, const levels::Level* level) {
    const std::string& name = clip.name();
    if (name == "closeAdvert" || name == "closeOp") return true;
    if (name == "no_btn") return clip.parent()->name() == "gamesClose_mc";
    // Nothing is known of a downloaded level's panels, so the name must do.
    if (!level) return name.starts_with("close");
    return std::ranges::any_of(level->plan().panels, [&](const levels::Panel& panel) {
        return panel.close.ends_with(name) &&
               level->clip().find(panel.clip + '.' + panel.close) == &clip;
    });
}

// Tries the shown controls from last to first and taps one at most. The tap may change what is
// shown, so the caller asks again with a new list instead of going on with these pointers.
bool closeTopPanel(Player& player) {
    const levels::Level* level = player.play().level();
    auto controls = shownControls(player.root());
    std::ranges::reverse(controls);
    for (const Clip* control : controls) {
        if (!isCloseButton(*control, level) || !player.finder().spotOf(*control)) continue;
        player.tap(*control);
        return true;
    }
    return false;
}

// The screen is read again at each step, because the tap before may have changed it: from the
// title, play_btn may lead on to a screen that a later line handles.
void goToLevelSelect(Player& player) {
    Playthrough& play = player.play();
    play.settle();
    // If the button can be tapped already, panels stay open, as closing them could take it away.
    if (!player.canTap("levelSelectBtn")) closePanels(player);
    player.tapIfThere("gamesClose_mc.no_btn");
    if (play.screen() == shell::screen::title) player.tap("play_btn");
    if (play.screen() == shell::screen::levelComplete) player.tap("nextbtnn");
    if (play.screen() == shell::screen::play) {
        if (!player.canTap("levelSelectBtn")) player.tap("options");
        player.tapIfThere("closeAdvert");
        player.tap("levelSelectBtn");
    }
}

/// `nextlevel` leads to the lower levels. An arrow is hidden once the strip is at its end.
void pageTo(Player& player, const std::string& button) {
    // Bounds the taps on each arrow. Once the button can be tapped, both loops end without another
    // tap.
    constexpr int mostPages = 6;
    for (const char* arrow : {"prevlevel", "nextlevel"}) {
        for (int turns = 0; turns < mostPages; ++turns) {
            if (player.canTap(button) || !player.tapIfThere(arrow)) break;
        }
    }
}

}  // namespace

void closePanels(Player& player) {
    // Keeps a panel that will not close from being tapped for ever.
    constexpr int mostPanels = 6;
    for (int closed = 0; closed < mostPanels; ++closed) {
        if (!closeTopPanel(player)) return;
    }
}

void startLevel(Player& player, int level) {
    const std::string number = std::to_string(level);
    if (level < 1 || level > shell::levelCount) throw Failure("there is no level " + number);
    Playthrough& play = player.play();

    goToLevelSelect(player);
    pageTo(player, "levl" + number);
    // Tapped without the pause, so the screen is checked before any game time passes. If it is not
    // the play screen by then, the level is taken to be locked.
    player.rush("levl" + number);
    if (play.screen() != shell::screen::play) throw Failure("level " + number + " is locked");

    play.wait(10ms);  // The shell starts a level that long after it shows the play screen.
    play.awaitDownload();
    play.settle();
}

}  // namespace playtest
