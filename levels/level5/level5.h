#pragma once

#include "levels/common/plan.h"

// The city loft.
//
// The dots on the cutlery's hooks open a canteen, which holds a drawer's missing handle. The fruit
// bowl opens the case in that drawer, whose brass key finds the bread knife. The knife cuts a
// silver key out of the loaf, and that key finds a dented notepad. Meanwhile the clock opens the
// drawer with a coaster, whose underside lifts the cloche off a pencil. Rubbed with the pencil, the
// notepad gives the code of the drawer with the door key, backwards.
namespace levels::level5 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> locks();

}  // namespace levels::level5
