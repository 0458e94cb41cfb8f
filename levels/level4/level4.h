#pragma once

#include "levels/common/plan.h"

// The seaside galley.
//
// Dusted with the cloth, a picture of fruit gives the code of the cupboard. The sugar pot in there
// holds the silver key to a drawer with a tin opener; the jars give the code of the drawer with the
// tin. In the tin is a photograph of the three cups that belong on the table, and laying them lifts
// the seat of the chair. The napkin under it gives the code of a drawer with an envelope, and in
// that is a menu. The brass key from the bowl of shells finds a box: with its tiles in the order of
// the menu, it gives up the door key.
namespace levels::level4 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> locks();

}  // namespace levels::level4
