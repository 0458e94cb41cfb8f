#pragma once

#include "levels/common/parts.h"
#include "levels/common/plan.h"

// The snow cabin.
//
// Butter from the icebox melts on the stove and gives up a key, which finds the flour for a
// pancake. The pancake's marks open the drawer with a tin, and the note in the tin opens the
// heater. Its screwdriver frees a frozen burger; heated and dressed, that shows the way to the
// knife. The knife cuts the seeds out of three fruit, and planting them opens the glasshouse. Its
// vegetables, fried and counted, open the drawer with a picture. When the door's tiles match the
// picture, the crank winds them up, and behind them hangs the door key.
namespace levels::level8 {

inline constexpr Pace pace{400ms};

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
Script pickUpExtras();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> panelParts();
std::vector<Part> locks();

}  // namespace levels::level8
