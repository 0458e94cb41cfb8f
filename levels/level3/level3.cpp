/*
 * Gathers the level's views, rules, panels, containers and parts into one Plan value, and spells
 * out the flags, room arrows and start and pick-up scripts itself.
 */
#include "levels/level3/level3.h"

#include "levels/level3/flags.h"
#include "levels/level3/puzzles.h"

namespace levels::level3 {

// The lidded boxes in parts.cpp number their od flags up to 27, the figure given for od here, so
// keep the two in step when adding a box.
Plan plan() {
    return {
        .number = 3,
        .art = "level3",
        .variant = variants::level3(),
        .items = items(65),
        // clang-format off
        .flags = {{"th", 70}, {"use", 50}, {"open", 50}, {"od", 27}, {"psv", 20}, {"cluvar", 5},
                  {"panelvar", 20}, {"freevar", 20}, {"clo", 10}, {"thf", 10}, {"hpvar", 4},
                  {"radvar"}, {"radvar1"}, {"padvar"}, {"mixvar"}, {"gamestart"}},
        // clang-format on
        .views = kitchenViews() + gardenRoomViews(),
        .arrows = {{RoomArrow::Side::Right, "bg1", "bg2"}, {RoomArrow::Side::Left, "bg2", "bg1"}},
        .rules = rules(),
        .panels = panels(),
        .containers = containers(),
        .parts = parts(),
        .onStart = {shuffleMemoryCards(), set(Flag{"gamestart"})},
        // The ribbon that the seeds hung from goes with them.
        .onPickUp = once(seedRibbonGone, taken(seeds), hide("bg1thome.bir.bgthing61")),
        .savesBeforeScoring = true,
    };
}

}  // namespace levels::level3
