#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// A game of memory that is a clip of its own, built afresh with its view. Its tiles are `s1`, `s2`
/// and so on, face down on frame 1 and face up on frame 2. It shows them all for a moment, and then
/// lets the player turn them two at a time. A moment after the last pair it sets its flag and runs
/// its outcome, wherever the player is by then.
struct MemoryPairs {
    std::string symbol;
    std::vector<std::pair<int, int>> pairs;  ///< Tile numbers. Every tile is in one pair.
    Flag sets;                               ///< A game built after this is set does not start.
    Script outcome;

    operator Part() const;
};

}  // namespace levels
