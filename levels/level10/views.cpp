/*
 * Describes the level as one room, bg1, and the close-ups below it. Small functions each give the
 * poses of one thing as the flags and taken items have left it, and views() joins them with + for
 * each picture in which that thing is seen. The flags are shared with the rules, which change a
 * clip at the moment an item is used, whereas the poses restore its state when a view is shown.
 * Two further helpers pair a control with the flag that retires it.
 */
#include "levels/level10/flags.h"
#include "levels/level10/level10.h"

namespace levels::level10 {
namespace {

// ----- How each thing in the shop was left. A view lists all that it holds, its own first.

Poses gloves() {
    // smallKey is passed along with the clip, so the views that add gloves() do not list the key
    // under loose().
    return {standsOpen("glowes", glovesMoved, {smallKey})};
}

Poses keyDrawer() {
    // The rule for smallKey puts this clip on frame 2 when the key is used, while the pose goes to
    // frame 5. The two numbers are set separately.
    return {{"keydraw", 5, keyDrawerOpen}};
}

Poses napkinDrawer() {
    // Once the napkin is taken both conditions can hold, so frame 3 must stay after frame 2 to be
    // the one that remains. The poles, the knife and the note follow the same pattern in their
    // cupboards.
    return {{"scdraw1", 2, napkinDrawerOpen}, {"scdraw1", 3, taken(orangeNapkin)}};
}

Poses colourCupboard() {
    return {{"cupcolors", 2, colourCupboardOpen}};
}

Poses poleCupboard() {
    return {{"stickcup", 2, poleCupboardOpen}, {"stickcup", 3, taken(pole)}};
}

Poses coffeeJar() {
    // This is the same frame that the jarOpener rule shows, so a later visit matches the moment of
    // use.
    return {{"jugg", 2, jarOpen}};
}

Poses padCupboard() {
    return {{"sweapercup", 2, padCupboardOpen}};
}

Poses spill() {
    // Goes to frame 7, while the mop's rule shows frame 2 at the moment of use.
    return {{"cleans", 7, floorMopped}};
}

Poses tissueCupboard() {
    // As with the key under the gloves, tissueBox travels with its cupboard and is left out of the
    // loose() lists.
    return {standsOpen("tissuecup", tissueCupboardOpen, {tissueBox})};
}

Poses knifeCupboard() {
    return {{"knifecup", 2, knifeCupboardOpen}, {"knifecup", 3, taken(knife)}};
}

Poses basin() {
    // The washed state comes second so that it wins if the tap's flag is set as well. The rule for
    // filthyCloth shows frame 3 at the moment of washing, and this pose shows frame 6 afterwards.
    return {{"washpassion", 2, tapRunning}, {"washpassion", 6, clothWashed}};
}

Poses oven() {
    return {{"elecooker", 2, ovenOpen}};
}

Poses eggCupboard() {
    // drey1 lies inside cupboard, so the outer clip gets its frame before the inner one is posed.
    return {{"cupboard", 2, eggCupboardOpen}, {"cupboard.drey1", 2, eggDrawerOpen}};
}

Poses boxCupboard() {
    return {{"boxcupboard", 2, boxCupboardOpen}};
}

Poses ringCupboard() {
    return {{"ringpuz", 2, ringCupboardOpen}, {"ringpuz", 3, taken(note)}};
}

Poses door() {
    // With both flags set, frame 5 follows frame 4 and remains. The doorKey rule itself uses frame
    // 3.
    return {{"escapeway", 4, doorUnlocked}, {"escapeway", 5, doorOpen}};
}

/// Items that lie about, to be taken in another view.
Poses loose(const std::vector<Item>& items) {
    // Wraps a single pose in a list so that it can be joined with +. An item that a view itself
    // offers through offer() is not listed here for that view: s8 offers the kettle, while s7 has
    // it under loose().
    return {Pose{hideTaken(items)}};
}

// ----- Controls that go once they have served

Script lockUntil(Flag open, const Path& hotspot, std::string lockView) {
    // The hotspot leads to the lock's view only while the flag is unset. In s15, hita1 leads to
    // s16 until poleCupboardOpen is set, after which it is hidden and no longer covers the opened
    // cupboard.
    return {link(hotspot, std::move(lockView)), showIf(hotspot, !open)};
}

Script targetUntil(Flag used, const Path& target) {
    // The flag must be the one that the rule for this target sets. Using smallKey on hitobj1 sets
    // keyDrawerOpen and hides the target at once, and the condition here keeps it hidden on later
    // visits.
    return {useTarget(target), showIf(target, !used)};
}

}  // namespace

// The labels in the hotspot list of bg1 are exactly those of the views whose parent is bg1, so a
// new close-up of the room needs an entry in both places. A view reached through lockUntil() has
// the view with that hotspot as its parent, as s16 has s15.
std::vector<View> views() {
    // A thing has to be posed in each view whose picture contains it, or it would appear there in
    // its first state. When a cupboard or item gains a new state, change its helper rather than
    // single views, but mind the entries written out by hand: s2 poses knifecup itself, and s42
    // takes only the washed frame of washpassion, leaving out the running tap.
    return {
        {.label = "bg1",
         .kind = View::Kind::Room,
         .controls =
             hotspots("hit", {"s1", "s2", "s4", "s6", "s7", "s8", "s12", "s14", "s15", "s18", "s20",
                              "s23", "s25", "s26", "s28", "s31", "s34", "s36", "s42"}),
         .poses = loose({jarOpener, yellowNapkin, glassJug, kettle, tapedBox}) + keyDrawer() +
                  napkinDrawer() + gloves() + poleCupboard() + padCupboard() + tissueCupboard() +
                  knifeCupboard() + oven() + eggCupboard() + boxCupboard() + spill() + coffeeJar() +
                  ringCupboard() + colourCupboard() + basin() + door()},

        // ----- The napkins, and the cupboard that they open
        {.label = "s1",
         .parent = "bg1",
         .controls = offer(jarOpener),
         .poses = gloves() + poleCupboard() + padCupboard()},
        {.label = "s2",
         .parent = "bg1",
         .controls = targetUntil(keyDrawerOpen, "hitobj1"),
         .poses = keyDrawer() + Poses{{"knifecup", 2, knifeCupboardOpen}} + padCupboard() +
                  loose({glassJug})},
        {.label = "s4",
         .parent = "bg1",
         .poses = napkinDrawer() + poleCupboard() + colourCupboard() + coffeeJar() + padCupboard() +
                  loose({kettle})},
        {.label = "s14",
         .parent = "bg1",
         .controls = offer(yellowNapkin),
         .poses = colourCupboard() + knifeCupboard(),
         .then = set(bottlesSeen)},
        {.label = "s6",
         .parent = "bg1",
         .controls = lockUntil(colourCupboardOpen, "hita10", "s43"),
         .poses = colourCupboard() + poleCupboard() + coffeeJar() + loose({yellowNapkin, kettle})},
        {.label = "s43", .parent = "s6"},

        // ----- The pole, the coffee and the pad
        {.label = "s15",
         .parent = "bg1",
         .controls = lockUntil(poleCupboardOpen, "hita1", "s16"),
         .poses = poleCupboard() + colourCupboard() + knifeCupboard() + ringCupboard() +
                  coffeeJar() + padCupboard() + napkinDrawer() + keyDrawer() +
                  loose({yellowNapkin, kettle, glassJug})},
        {.label = "s16", .parent = "s15"},
        {.label = "s7",
         .parent = "bg1",
         .controls = {offer(glassJug), targetUntil(jarOpen, "hitobj5")},
         .poses = coffeeJar() + padCupboard() + napkinDrawer() + keyDrawer() + loose({kettle})},
        {.label = "s8",
         .parent = "bg1",
         .controls = offer(kettle),
         .poses = poleCupboard() + coffeeJar() + padCupboard() + napkinDrawer()},
        {.label = "s12",
         .parent = "bg1",
         .controls = lockUntil(padCupboardOpen, "hita2", "s13"),
         .poses = padCupboard() + colourCupboard() + coffeeJar() + napkinDrawer() + keyDrawer() +
                  gloves() + loose({jarOpener})},
        {.label = "s13", .parent = "s12"},

        // ----- The floor, the tissues and the knife
        {.label = "s18",
         .parent = "bg1",
         .controls = targetUntil(floorMopped, "hitobj4"),
         .poses = spill() + door() + eggCupboard()},
        {.label = "s19", .parent = "s18"},
        {.label = "s20",
         .parent = "bg1",
         .controls = lockUntil(tissueCupboardOpen, "hita3", "s21"),
         .poses = tissueCupboard() + door() + ringCupboard() + eggCupboard()},
        {.label = "s21", .parent = "s20"},
        {.label = "s23",
         .parent = "bg1",
         .controls = lockUntil(knifeCupboardOpen, "hita4", "s24"),
         .poses = knifeCupboard() + door() + colourCupboard() + coffeeJar() + padCupboard() +
                  loose({yellowNapkin})},
        {.label = "s24", .parent = "s23"},

        // ----- The cloth, the oven and the eggs
        {.label = "s25", .parent = "bg1", .controls = offer(tapedBox), .poses = oven()},
        {.label = "s26", .parent = "bg1", .poses = basin() + oven()},
        {.label = "s28",
         .parent = "bg1",
         .controls = lockUntil(ovenOpen, "hita5", "s29"),
         .poses = oven() + colourCupboard() + knifeCupboard() + eggCupboard() + loose({tapedBox})},
        {.label = "s29", .parent = "s28"},
        {.label = "s31",
         .parent = "bg1",
         .controls = lockUntil(eggCupboardOpen, "hita6", "s32"),
         .poses = eggCupboard() + door() + spill() + knifeCupboard() + tissueCupboard() +
                  keyDrawer() + oven()},
        {.label = "s32", .parent = "s31"},
        {.label = "s33", .parent = "s31"},

        // ----- The number box, its note and the way out
        {.label = "s34",
         .parent = "bg1",
         .controls = lockUntil(boxCupboardOpen, "hita7", "s35"),
         .poses = boxCupboard() + ringCupboard() + basin()},
        {.label = "s35", .parent = "s34"},
        {.label = "s36",
         .parent = "bg1",
         .controls = lockUntil(ringCupboardOpen, "hita8", "s37"),
         .poses = ringCupboard() + tissueCupboard() + boxCupboard() + basin()},
        {.label = "s37", .parent = "s36", .poses = tissueCupboard() + boxCupboard()},
        {.label = "s42",
         .parent = "bg1",
         .controls = lockUntil(doorUnlocked, "hita9", "s41"),
         .poses = door() + poleCupboard() + colourCupboard() + knifeCupboard() + tissueCupboard() +
                  ringCupboard() + boxCupboard() + coffeeJar() +
                  Poses{{"washpassion", 6, clothWashed}} + padCupboard() + napkinDrawer() +
                  keyDrawer() + eggCupboard() + oven() + loose({yellowNapkin, kettle, glassJug})},
        {.label = "s41",
         .parent = "s42",
         .controls = targetUntil(doorUnlocked, "hitobj10"),
         .poses = door() + eggCupboard()},
    };
}

}  // namespace levels::level10
