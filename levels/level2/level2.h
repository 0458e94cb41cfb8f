#pragma once

#include "levels/common/plan.h"
#include "levels/level2/flags.h"

// The fifties diner.
//
// Counting the kitchen's crockery opens a cupboard with the key to the kettle, and counting the
// fruit under six domes makes the fruit machine pay out the key to the dining room. There the jars
// give the code of a safe, and a remote with two batteries makes the television show the code of a
// drawer. Eight tiles from all over the diner open a box of matches. With those, a mended tap and a
// jug, the kettle boils; its steam uncovers a mug, and a mug of hot water thaws the key to the
// street out of the ice from the fridge.
namespace levels::level2 {

Plan plan();

// The tables that plan() is made of.
std::vector<View> kitchenViews();
std::vector<View> diningRoomViews();
std::vector<Rule> rules();
std::vector<Panel> panels();
std::vector<Part> parts();

Script crockeryLock();
Script fruitLock();
Script safeLock();
Script drawerLock();
Condition allTilesPlaced();
/// A room shows the door open, and from then on its close-ups do too.
Pose inRoom(const Path& clip, Door door);
/// These turn the wheels of a lock, or of a picture of it, to its code.
Script showFruitCode(const Path& machine);
Script showDrawerCode(const Path& drawer);

}  // namespace levels::level2
