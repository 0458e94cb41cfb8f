#pragma once

#include "levels/common/plan.h"

// The egg hunt in the spring cottage: a kitchen and a garden room.
//
// The door key is inside a chocolate egg, the mallet for that is in the rabbit house, and the house
// opens for a baked rabbit. So the player bakes one. Butter and milk are in the fridge, whose key
// the memory game gives; sugar, flour, cocoa, baking powder and the mould are behind code locks.
// Most locks hold the clue card of another, or one of the six balloons that lift the lid off the
// castle card; four glowing eggs open the box with the egg card. The ladle lies under a live
// rabbit, who moves for a carrot: that is grown from the cuckoo's seeds, in a pot whose code the
// pump blows up from the balloons in four twist eggs. Twelve painted eggs can be gathered in a
// basket on the way, for the fun of it.
namespace levels::level3 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> kitchenViews();
std::vector<View> gardenRoomViews();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Container> containers();
std::vector<Part> parts();

}  // namespace levels::level3
