#pragma once

#include "tools/playtest/dice.h"
#include "tools/playtest/player.h"

namespace playtest {

/// Lets 0 to 500 ms pass; most often less than 100, which is where the races are.
void pauseBriefly(Playthrough& play, Dice& dice);

/// Does one thing without a thought: taps again, taps any control or point, goes back, or selects
/// an item. It never taps what leaves the level.
void strayTap(Player& player, Dice& dice);

}  // namespace playtest
