#include "levels/common/parts.h"
#include "levels/level9/flags.h"
#include "levels/level9/level9.h"

namespace levels::level9 {
namespace {

/// A burner can be lit only once its pan has been taken down from the rail.
Script takeDown(const Path& pan, Path burner) {
    return onPress(pan, {showFrame(pan, 2), useTarget(std::move(burner))});
}

}  // namespace

Part stove(std::string symbol, Script serveSlices) {
    return StagedDevice{
        .symbol = std::move(symbol),
        .runs = {pace.busyRun(2, 3), pace.busyRun(6, 7), pace.busyRun(8, 9), pace.busyRun(12, 16),
                 pace.busyRun(19, 22), pace.busyRun(24, 25), pace.busyRun(26, 27),
                 pace.busyRun(29, 32), pace.busyRun(34, 37), pace.busyRun(38, 41)},
        .frames = {
            // The slices: fire, vegetables
            {1, takeDown("p1", "hitstobj2")},
            {3, {useTarget("hitstobj3"), showIcon(lighter)}},
            {4, {std::move(serveSlices), set(slicesServed)}},

            // The omelette: fire, oil, eggs, crack, whisk, cheese, grate, cut
            {5, takeDown("p2", "hitstobj4")},
            {7, {useTarget("hitstobj5"), showIcon(lighter)}},
            {9, useTarget("hitstobj6")},
            {10, leadsTo("bd", 11)},
            {11, {set(eggsCracked), leadsTo("bd1", 12)}},
            {16, {set(eggsWhisked), useTarget("hitstobj7")}},
            {17, leadsTo("b5", 18)},
            {18, {set(cheeseGrated), leadsTo("b6", 19)}},
            {22, set(omeletteCut)},

            // The noodles: fire, oil, noodles, stir, soy sauce, pour, toppings
            {23, takeDown("p3", "hitstobj8")},
            {25, {useTarget("hitstobj9"), showIcon(lighter)}},
            {27, useTarget("hitstobj11")},
            {28, leadsTo("c5", 29)},
            {32, {set(noodlesStirred), useTarget("hitstobj12")}},
            {33, leadsTo("e1", 34)},
            {37, {set(saucePoured), useTarget("hitstobj13")}},
            {41, set(noodlesServed)},
        }};
}

// The stove never moves on to the next dish by itself: these poses do that, once the drawer whose
// code the last dish gave is open.
Poses stoveStations() {
    // clang-format off
    return {{"stove", 3, firstBurnerLit},
            {"stove", 4, vegetablesInPan},

            {"stove", 5, sliceDrawerOpen},
            {"stove", 7, secondBurnerLit},
            {"stove", 9, omelettePanOiled},
            {"stove", 10, eggsBrought},
            {"stove", 11, eggsCracked},
            {"stove", 16, eggsWhisked},
            {"stove", 17, cheeseBrought},
            {"stove", 18, cheeseGrated},
            {"stove", 22, omeletteCut},

            {"stove", 23, tinDrawerOpen},
            {"stove", 25, thirdBurnerLit},
            {"stove", 27, wokOiled},
            {"stove", 28, noodlesInWok},
            {"stove", 32, noodlesStirred},
            {"stove", 33, sauceBrought},
            {"stove", 37, saucePoured},
            {"stove", 41, toppingsAdded}};
    // clang-format on
}

}  // namespace levels::level9
