/*
 * Decides what using an item, picking one up and closing an examine panel lead to. A use rule sets
 * its flag and shows the frame from which a staged part carries on, so the frame numbers here must
 * fit the stages in parts.cpp and panel_parts.cpp. For example, flour shows frame 7 of the bowl,
 * from where stirring runs frames 8 to 10 and offers the batter. Pickups then move the source on
 * to its next stage.
 */
#include "levels/level8/flags.h"
#include "levels/level8/level8.h"

namespace levels::level8 {
namespace {

// For the lighter and the knife, which serve several targets. Their rules do not spend them, so a
// script has to: cut() for the knife, the right burner's rule for the lighter.
constexpr auto lend = Rule::Spend::Lend;

// The condition includes the flag of the cut being made, so it needs the rule's .sets to act
// before its .then. With apple and peach cut, the lemon completes the set and the knife is
// consumed. That test stands before the frame change, which starts the run that brings the knife's
// icon back.
Script cut(Path fruit) {
    return {
        once(knifeSpent, allOf({appleCut, peachCut, lemonCut}), {consume(knife), interstitial()}),
        showFrame(std::move(fruit), 2)};
}

// The pots may be filled in any order; the last one finds all three flags set. The 600ms leaves
// its planted frame in sight before the move to the glasshouse.
Script plant(Path pot) {
    return {showFrame(std::move(pot), 2), when(allOf({applePlanted, lemonPlanted, peachPlanted}),
                                               after(600ms, {goTo("zoom19"), interstitial()}))};
}

// The number must match the clip used elsewhere: panel(7, apple, ...) gives panel7, close7 and
// panelSpent(7), and the knife's rule reaches into panel7.apple. On closing, the extra script runs
// first and the used-up test second.
Panel panel(int number, Item item, const Condition& usedUp, Script onClose = {}) {
    return {.item = item,
            .clip = "panel" + std::to_string(number),
            .close = "close" + std::to_string(number),
            .onClose = {std::move(onClose), when(usedUp, set(panelSpent(number)))},
            .usedUp = usedUp};
}

}  // namespace

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    return {
        {.item = lighter, .target = "hitstobj1", .sets = leftBurnerLit, .spend = lend,
         .then = showFrame("stove", 2)},
        {.item = butter, .target = "hitstobj2", .sets = butterInPan,
         .then = showFrame("stove", 4)},
        {.item = spoon, .target = "hitstobj3", .sets = spoonInBowl,
         .then = showFrame("panel1.bowl", 2)},
        {.item = smallKey, .target = "hitstobj4", .sets = keyDrawerOpen,
         .then = showFrame("draw1", 2)},
        {.item = flour, .target = "hitstobj5", .sets = flourInBowl,
         .then = showFrame("panel1.bowl", 7)},
        {.item = batter, .target = "hitstobj15", .sets = batterInPan,
         .then = showFrame("stove", 8)},

        {.item = screwdriver, .target = "hitstobj6", .sets = screwedDrawerOpen,
         .then = showFrame("draw3", 2)},
        {.item = frozenBurger, .target = "hitstobj7", .sets = burgerHeated,
         .then = showFrame("microoven", 2)},
        {.item = ketchup, .target = "hitstobj8", .sets = ketchupOnBurger,
         .then = showFrame("panel5.burger", 2)},

        {.item = knife, .target = "hitstobj9", .sets = appleCut, .spend = lend,
         .then = cut("panel7.apple")},
        {.item = knife, .target = "hitstobj10", .sets = peachCut, .spend = lend,
         .then = cut("panel8.fruit2")},
        {.item = knife, .target = "hitstobj11", .sets = lemonCut, .spend = lend,
         .then = cut("panel9.stobj20")},
        {.item = applePip, .target = "hitstobj12", .sets = applePlanted,
         .then = plant("seeda.seed1")},
        {.item = lemonPip, .target = "hitstobj13", .sets = lemonPlanted,
         .then = plant("seedb.seed2")},
        {.item = peachStone, .target = "hitstobj14", .sets = peachPlanted,
         .then = plant("seed.seed3")},

        // The right burner is always the second, so it is the one that empties the lighter.
        {.item = lighter, .target = "hitstobj16", .sets = rightBurnerLit, .spend = lend,
         .then = {discard(lighter, lighterSpent), interstitial(), showFrame("stove", 11)}},
        {.item = vegetables, .target = "hitstobj17", .sets = vegetablesInPan,
         .then = showFrame("stove", 13)},

        {.item = crank, .target = "hitstobj18", .sets = crankFitted,
         .then = {showFrame("door", 3), interstitial()}},
        {.item = doorKey, .target = "hitstobj19", .sets = keyInDoor,
         .then = showFrame("door", 2)},
    };
    // clang-format on
}

// Four items move on whatever they were taken from.
Script pickUpExtras() {
    // taken() stays true after the pickup, so without its latch the bowl would ask for stove frame
    // 7 again on later pickups, when the stove has moved on. For the door key, the niche's pending
    // steps are cancelled before the view changes.
    return {once(bowlLifted, taken(bowl), showFrame("stove", 7)),
            once(pancakeLifted, taken(pancake), showFrame("stove", 10)),
            once(keyFishedOut, taken(smallKey), showFrame("panel1.bowl", 6)),
            once(doorKeyLifted, taken(doorKey), {cancelSteps("door.lock1"), goTo("zoom25")})};
}

// Most conditions wait for what the item leads to, so the note lasts until the screwdriver is
// taken. The basket needs all three fruit out, and until then its icon hides those already taken.
// The picture yields no item and goes by tilesSolved.
std::vector<Panel> panels() {
    const std::vector<Item> fruit{apple, peach, lemon};
    return {
        panel(1, bowl, taken(batter)),
        panel(2, pancake, taken(tin)),
        panel(3, tin, taken(note)),
        panel(4, note, taken(screwdriver)),
        panel(5, hotBurger, taken(knife)),
        panel(6, basket, allTaken(fruit), inIcon(basket, hideTaken(fruit))),
        panel(7, apple, taken(applePip)),
        panel(8, peach, taken(peachStone)),
        panel(9, lemon, taken(lemonPip)),
        panel(10, picture, tilesSolved),
    };
}

}  // namespace levels::level8
