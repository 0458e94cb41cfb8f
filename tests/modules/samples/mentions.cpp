// A module for another entry point, whose bytes still hold this game's name for one.

extern "C" void latchLevelModuleV2() {}

namespace {

[[gnu::used]] const char notes[] = "written to replace latchLevelModuleV1";

}  // namespace
