#pragma once

#include "levels/common/plan.h"

// The patisserie.
//
// Three napkins, in the order they were unfolded, open the cupboard with a mop's head. Its pole is
// behind the levels of the syrup bottles, and its pad behind a number that shows once coffee is
// brewed in the glass jug. The mop clears the floor, whose tiles lead to a tissue, and the tissue
// to a knife. That cuts a cloth out of a taped box; washed, the cloth opens the oven, whose dishes
// open the cupboard with the eggs. The eggs lead to a locked box, and the ring of tiles to the note
// that opens it. Inside is the key of the shop door.
namespace levels::level10 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
std::vector<Part> locks();

}  // namespace levels::level10
