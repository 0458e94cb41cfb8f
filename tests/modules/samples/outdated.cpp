// A module built for another version of the game.
extern "C" void latchLevelModuleV0() {}
