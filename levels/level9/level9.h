#pragma once

#include "levels/common/parts.h"
#include "levels/common/plan.h"

// The tea house.
//
// Three dishes are cooked in turn, and each tells a code. Fried slices line up in the order that
// opens the drawer with the rice jar; a note dug out of the rice opens the fridge. Its eggs and
// cheese make an omelette, whose pieces, with what three tins hold, open the drawer with the soy
// sauce. The toppings on the noodles open the microwave, and the dumplings in there the pink
// drawer. The crank in its oven glove raises a shutter in the door, and the lock behind that is
// set like the pizza from the shelf.
namespace levels::level9 {

inline constexpr Pace pace{400ms};

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> locks();

/// The stove, which runs `serveSlices` as the first dish is done.
Part stove(std::string symbol, Script serveSlices = {});
/// Brings a view's stove to the station where it was left.
Poses stoveStations();

}  // namespace levels::level9
