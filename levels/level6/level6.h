#pragma once

#include "levels/common/plan.h"

// The midnight kitchen.
//
// Nine apples are hidden: under the cup, in the oven, in the lunch box, under the flour (the scoop
// digs it out), behind two picture puzzles, in the two drawers whose codes are on the jars and on
// the back of the jug, and in the fridge, whose handle lies in the drawer that the utensil rail
// opens. Laid in the tray they release a recipe card, and its carrots open the drawer with the door
// key.
namespace levels::level6 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> locks();

}  // namespace levels::level6
