/*
 * Decides what happens when an item is used on a target and when an examine panel closes. A use
 * sets a flag and moves a picture on; for the stove, the frame shown is one from which stove.cpp
 * starts a run or waits for a press, so the two files must agree on the numbers.
 */
#include "levels/level9/flags.h"
#include "levels/level9/level9.h"

namespace levels::level9 {
namespace {

// Oil shows frame 8, for instance, which starts the run from 8 to 9, and frame 9 arms the target
// for the eggs.
Rule cook(Item item, std::string target, Flag sets, int stoveFrame) {
    return {.item = item,
            .target = std::move(target),
            .sets = sets,
            .then = showFrame("stove", stoveFrame)};
}

/// The stove gives the lighter back, until all three burners have been lit.
Rule light(std::string burner, Flag lit, int stoveFrame) {
    // Every burner's rule tests all three flags, so whichever is lit last takes the lighter off
    // the strip.
    const Condition allLit = allOf({firstBurnerLit, secondBurnerLit, thirdBurnerLit});
    return {.item = lighter,
            .target = std::move(burner),
            .sets = lit,
            .spend = Rule::Spend::Lend,
            .then = {when(allLit, discard(lighter, lighterSpent)), showFrame("stove", stoveFrame)}};
}

// The number ties clip, close button and flag together. Numbers from 11 up would clash with the fr
// flags that the locks and the stove set.
Panel panel(int number, Item item, Condition doneWith) {
    return {.item = item,
            .clip = "panel" + std::to_string(number),
            .close = "close" + std::to_string(number),
            .onClose = once(panelSpent(number), std::move(doneWith), consume(item))};
}

}  // namespace

// In the order of a straight play. Either bottle of oil will do for either pan.
std::vector<Rule> rules() {
    // A target carries the number of the flag it sets: hitstobj5 goes with use5, omelettePanOiled.
    return {
        light("hitstobj2", firstBurnerLit, 2),
        cook(vegetables, "hitstobj3", vegetablesInPan, 4),

        {.item = scoop,
         .target = "hitstobj1",
         .sets = riceScooped,
         .then = showFrame("panel1.rice", 2)},

        light("hitstobj4", secondBurnerLit, 6),
        cook(stoveOil, "hitstobj5", omelettePanOiled, 8),
        cook(counterOil, "hitstobj5", omelettePanOiled, 8),
        cook(eggs, "hitstobj6", eggsBrought, 10),
        cook(cheese, "hitstobj7", cheeseBrought, 17),

        light("hitstobj8", thirdBurnerLit, 24),
        cook(stoveOil, "hitstobj9", wokOiled, 26),
        cook(counterOil, "hitstobj9", wokOiled, 26),
        cook(noodles, "hitstobj11", noodlesInWok, 28),
        cook(soySauce, "hitstobj12", sauceBrought, 33),
        cook(toppings, "hitstobj13", toppingsAdded, 38),

        {.item = crank,
         .target = "hitstobj10",
         .sets = shutterRaised,
         .then = {showFrame("door.hole", 2), interstitial()}},
    };
}

// An item stays until what it leads to is taken. The tray needs the noodles, and those the soy
// sauce from the tin drawer, so no tin goes before its code has served.
std::vector<Panel> panels() {
    return {
        panel(1, riceJar, taken(note)),
        panel(2, note, allTaken({eggs, cheese})),
        panel(3, sardineTin, taken(dumplingTray)),
        panel(4, pineappleTin, taken(dumplingTray)),
        panel(5, oliveTin, taken(dumplingTray)),
        panel(6, dumplingTray, taken(ovenGlove)),
        panel(7, ovenGlove, taken(crank)),
        panel(8, pizzaBox, doorOpen),
    };
}

}  // namespace levels::level9
