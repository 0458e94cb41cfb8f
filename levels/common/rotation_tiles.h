#pragma once

#include <string>
#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// Deals the numbers from 1 to the count of the tiles among them as frames. A tile has a frame for
/// each quarter turn, and any higher number leaves it on the last.
Script scatterTiles(Paths tiles);

/// A picture cut into tiles, each of which makes a quarter turn when pressed. It is a clip of its
/// own and starts scattered. A moment after it is whole it sets its flag and runs its outcome,
/// wherever the player is by then.
struct RotationTiles {
    std::string symbol;
    Paths tiles;      ///< The picture is whole when each is on frame 1.
    Paths symmetric;  ///< Those of the tiles that look the same after a half turn.
    Flag sets;
    Script outcome;

    operator Part() const;
};

}  // namespace levels
