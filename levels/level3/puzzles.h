#pragma once

#include "levels/common/plan.h"

// The puzzles that are more than wheels and a code. Each script arms its puzzle, so it belongs in
// the controls of the puzzle's view, and each starts afresh at every entry.
namespace levels::level3 {

/// Eleven tiles to be swapped until they read HAPPY EASTER.
Script letterTiles();

/// Deals the deck, which then stays the same for the whole play.
Script shuffleMemoryCards();
/// Sixteen cards, shown for a second and then to be found in pairs.
Script memoryGame();

/// Right to 5, left to 3, left to 6, right to 1. A turn that has been made stays made.
Script dial();

/// The hands must show 5:30.
Script cuckooClock();

/// Five notes that must stand on the lines of the tune.
Script tuneSliders();

/// Both buttons must be down.
Script buttonBox();
/// Shows a copy of that box open, with the buttons `prefix`1 and `prefix`2 lit.
Script showButtonBoxOpen(const Path& box, const Path& prefix);

}  // namespace levels::level3
