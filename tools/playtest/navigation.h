#pragma once

#include <string>

#include "tools/playtest/guide.h"
#include "tools/playtest/player.h"

namespace playtest {

/// Goes to the view by the guide's ways, and by the back button from where none leads to it. A way
/// that turns out to be shut is left aside for another. Throws a Failure that says what was tried.
void goToView(Player& player, const Guide& guide, const std::string& view);

/// Leaves the view by whatever leads out of it, so that the next entry builds it afresh.
void leaveView(Player& player, const Guide& guide);

}  // namespace playtest
