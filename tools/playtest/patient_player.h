#pragma once

#include <string>
#include <vector>

#include "tools/playtest/guide.h"
#include "tools/playtest/player.h"

namespace playtest {

/// Whether the level is still on the play screen.
bool inLevel(const Playthrough& play);

/// The first item of the step that is not held; 0 if all are.
int missingItem(const Playthrough& play, const Guide::Step& step);

/// Closes panels, goes to the step's view and makes its moves until its goal holds. A move that
/// cannot be made is passed over, since it may have been made before. Returns why they could not.
std::vector<std::string> attempt(Player& player, const Guide& guide, const Guide::Step& step);

/// Finishes the level from whatever state it is in, going over the guide's steps for as long as
/// that gets anywhere. Returns nothing if it did; else each step that is stuck, and why.
std::vector<std::string> finishPatiently(Player& player, const Guide& guide);

}  // namespace playtest
