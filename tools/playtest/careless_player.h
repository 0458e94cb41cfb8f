#pragma once

#include <cstdint>

#include "tools/playtest/finder.h"
#include "tools/playtest/guide.h"
#include "tools/playtest/playthrough.h"

namespace playtest {

/// Plays the running level badly, and stops at a random point, perhaps in the middle of something.
///
/// The careless player follows the guide's steps in any order, without waiting for anything to
/// end, and between any two taps may tap again, tap something else, or select an item. He never
/// leaves the level, except by finishing it.
void playCarelessly(Playthrough& play, Finder& finder, const Guide& guide, std::uint32_t seed);

}  // namespace playtest
