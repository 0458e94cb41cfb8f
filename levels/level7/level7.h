#pragma once

#include "levels/common/plan.h"

// The hill villa.
//
// Four scales each want a fruit, and their readings open the drawer with the door key. The banana
// is in the box with the memory pairs. The sugar in the cup gives the code of the drawer with the
// hammer; behind the cracked tile is a paper that opens the table's drawer, with the pear. The back
// of the plate opens the oven's drawer, whose key unlocks the pineapple in the fridge. The cookbook
// opens the drawer with the drinks card, and the card the drinks box, with the grapes.
namespace levels::level7 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> locks();

}  // namespace levels::level7
