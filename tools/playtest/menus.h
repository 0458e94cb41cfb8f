#pragma once

#include "tools/playtest/player.h"

namespace playtest {

/// Closes whatever lies over the view: an advert, the confirm-exit, options and examine panels.
void closePanels(Player& player);

/// Goes through the menus from any screen, starts the level, and waits until it has started or
/// its download has failed.
void startLevel(Player& player, int level);

}  // namespace playtest
