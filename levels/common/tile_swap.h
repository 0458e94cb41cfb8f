#pragma once

#include <vector>

#include "levels/common/plan.h"

namespace levels {

/// A puzzle whose tiles change places two at a time: press one, then another. A tile's face is its
/// frame. As a script it deals the tiles and arms them; once solved they stay still.
struct TileSwap {
    Paths tiles;
    std::vector<int> start;
    std::vector<int> target;
    Condition gate;
    /// Whether a press that moves nothing (the first of a pair, or the same tile again) can solve
    /// it too, which matters only if the tiles were in place before the gate opened.
    bool testsFirstPick = false;
    Script onSolved;

    operator Script() const;
};

}  // namespace levels
