#pragma once

#include "levels/common/plan.h"

// The farmhouse.
//
// A battery starts the clock, whose time opens a drawer with a dented paper. Rubbed with a pencil,
// the paper gives the code of a box that holds the stove's knob. With the pan from the cupboard the
// stove thaws a key out of an ice cube; that key finds a book, and the book shows how to turn the
// wall tiles that hide the fridge's handle. The knife from the fridge carves the door key out of
// the roast chicken.
namespace levels::level1 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> views();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();
Script tileLock();
Script drawerLock();
Script boxLock();

}  // namespace levels::level1
