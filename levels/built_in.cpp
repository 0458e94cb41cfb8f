/*
 * Maps the class names level1 to level10 to factories that build a Level from the matching plan. A
 * level that is missing from this table cannot be found by name here.
 */
#include "levels/built_in.h"

#include "levels/common/level.h"
#include "levels/level1/level1.h"
#include "levels/level10/level10.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "levels/level9/level9.h"

namespace levels {
namespace {

// Only the function pointer is captured. plan() runs when the factory is called, so building the
// table makes no plans and each Level gets a fresh one.
shell::LevelClass classOf(Plan (*plan)()) {
    return [plan](shell::LevelHost& host) { return std::make_unique<Level>(host, plan()); };
}

}  // namespace

shell::LevelClasses builtInLevels() {
    return {
        {"level1", classOf(level1::plan)}, {"level2", classOf(level2::plan)},
        {"level3", classOf(level3::plan)}, {"level4", classOf(level4::plan)},
        {"level5", classOf(level5::plan)}, {"level6", classOf(level6::plan)},
        {"level7", classOf(level7::plan)}, {"level8", classOf(level8::plan)},
        {"level9", classOf(level9::plan)}, {"level10", classOf(level10::plan)},
    };
}

}  // namespace levels
