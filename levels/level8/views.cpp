/*
 * Describes the level's views and how their clips stand on entry. Small helpers return the poses
 * of one thing, and views() joins them with +, so the room, the step-back views and the close-ups
 * agree on its state. Flags are not cleared as the game advances, so several poses for one clip
 * can hold together. They are listed from the earliest stage to the latest and rely on the later
 * entry winning.
 */
#include "levels/level8/flags.h"
#include "levels/level8/level8.h"

namespace levels::level8 {
namespace {

// The key's rule shows frame 2 to start the opening; the pose goes straight to 6, the drawer's
// final state.
Poses keyDrawer() {
    return {{"draw1", 6, keyDrawerOpen}};
}

// Nothing is played for this drawer. The cup lock sets the flag and goes to zoom7, whose pose then
// shows it open; the shape and vegetable drawers work alike through zoom16 and zoom22.
Poses cupDrawer() {
    return {{"draw2", 2, cupDrawerOpen}};
}

// Frame 2 starts the opening when the screwdriver is used, and 3 is the frame it is posed at
// afterwards.
Poses screwedDrawer() {
    return {{"draw3", 3, screwedDrawerOpen}};
}

Poses shapeDrawer() {
    return {{"draw4", 2, shapeDrawerOpen}};
}

Poses stoveDrawer() {
    return {{"draw5", 2, stoveDrawerOpen}};
}

// The use rule sets burgerHeated at once, not when the run ends, so a player who leaves midway
// still finds frame 3 on returning.
Poses microwave() {
    return {{"microoven", 3, burgerHeated}};
}

// Only zoom10 puts a pose for keypadSolved at frame 2 ahead of this one. The opening therefore
// plays there, and the other views show the heater open once that run has set heaterOpen.
Poses heater() {
    return {{"heater", 3, heaterOpen}};
}

/// `holder` is the start of the pots' paths.
Poses pots(const Path& holder = "") {
    // With "glass." as holder the first path is glass.seeda.seed1, as seen from outside; zoom20
    // passes nothing because its pots stand at the top level.
    return {{holder + "seeda.seed1", 2, applePlanted},
            {holder + "seedb.seed2", 2, lemonPlanted},
            {holder + "seed.seed3", 2, peachPlanted}};
}

// One or two planted pots show through their own poses, but the glass itself changes only with the
// third.
Poses glasshouse() {
    return pots("glass.") + Poses{{"glass", 2, allOf({applePlanted, lemonPlanted, peachPlanted})}};
}

/// From afar the stove is four pictures: the two pans, and what goes on at each burner.
Poses stovePicture(const Path& leftBurner, const Condition& showsEmptiedPan) {
    // The left burner's clip goes through 4, 7, 8 and 10 as the burner is lit, the butter goes in,
    // the pan is ready and the batter goes in. The room passes never() for the third step, so its
    // picture stays at 7 until the batter. p1 returns to frame 1 when the left pan is done, which
    // works only because that entry follows the one for frame 2.
    return {{leftBurner, 4, leftBurnerLit},   {leftBurner, 7, butterInPan},
            {leftBurner, 8, showsEmptiedPan}, {leftBurner, 10, batterInPan},
            {"p1", 2, leftBurnerLit},         {"p1", 1, leftPanDone},
            {"stove2", 3, rightBurnerLit},    {"stove2", 5, vegetablesInPan},
            {"p2", 2, rightBurnerLit}};
}

// Used by bg1, zoom25 and zoom26, the same views that thawTiles() checks. Poses apply on entry, so
// a picture unrolled while one of these is open needs that script to remove the frost; another
// view using this helper would have to be added there.
Poses door(Path clip) {
    return {{std::move(clip), 2, tilesSolved},
            showIf("crank", crankFitted),
            showIf("frost", !pictureUnrolled)};
}

}  // namespace

// zoom10 is in the room's hotspot list twice, so two spots lead to it. In zoom25 the doorUnlocked
// entry must come after door("door"): tilesSolved also holds by then and would leave the door at
// frame 2 instead of 8, with the crank showing. zoom27 hides the back control and starts the niche
// itself, and taking the door key moves the player on to zoom25.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = View::Kind::Room,
         .controls =
             hotspots("hit", {"zoom1", "zoom2", "zoom5", "zoom7", "zoom10", "zoom13", "zoom16",
                              "zoom18", "zoom19", "zoom22", "zoom25", "zoom10", "zoom3"}),
         .poses = Poses{hideTaken({lighter, spoon, crank})} + keyDrawer() + cupDrawer() + heater() +
                  screwedDrawer() + shapeDrawer() + microwave() + stoveDrawer() + door("door1") +
                  glasshouse() + stovePicture("stove1", never())},

        // ----- The icebox and the wall cupboard, which fall shut again
        {.label = "zoom1", .parent = "bg1"},
        {.label = "zoom18", .parent = "bg1"},

        // ----- The hearth: from a step back, then the stove, its right pan and the microwave
        {.label = "zoom2",
         .parent = "bg1",
         .controls = {link("aa1", "zoom3"), link("aa2", "zoom14"), offer({lighter, spoon})},
         .poses = microwave() + stovePicture("stove1", readyForBatter) + heater() + keyDrawer() +
                  Poses{hideTaken(crank)}},
        {.label = "zoom3",
         .parent = "zoom2",
         .controls = offer({lighter, spoon}),
         .poses = Poses{{"stove", 3, leftBurnerLit},
                        {"stove", 6, butterInPan},
                        {"stove", 7, readyForBatter},
                        {"stove", 9, batterInPan},
                        {"stove", 10, leftPanDone},
                        {"stove", 12, rightBurnerLit},
                        {"stove", 14, vegetablesInPan}} +
                  heater()},
        {.label = "zoom30", .parent = "zoom3"},
        {.label = "zoom14",
         .parent = "zoom2",
         .controls = useTarget("microoven.hitstobj7"),
         .poses = microwave()},

        // ----- The heater, its keypad and the plate beside that
        {.label = "zoom10",
         .parent = "bg1",
         .controls = offer(crank),
         .poses = Poses{{"heater", 2, keypadSolved}, hideTaken({lighter, spoon})} + heater() +
                  cupDrawer() + glasshouse() + stovePicture("stove", readyForBatter)},
        {.label = "zoom11", .parent = "zoom10"},
        {.label = "zoom12", .parent = "zoom11"},

        // ----- The drawers, three of them with a view of their lock
        {.label = "zoom5",
         .parent = "bg1",
         .controls = useTarget("draw1.hitstobj4"),
         .poses = keyDrawer()},
        {.label = "zoom7", .parent = "bg1", .poses = cupDrawer()},
        {.label = "zoom8", .parent = "zoom7"},
        {.label = "zoom13",
         .parent = "bg1",
         .controls = useTarget("draw3.hitstobj6"),
         .poses = screwedDrawer()},
        {.label = "zoom16", .parent = "bg1", .poses = shapeDrawer()},
        {.label = "zoom17", .parent = "zoom16"},
        {.label = "zoom22", .parent = "bg1", .poses = stoveDrawer()},
        {.label = "zoom24", .parent = "zoom22"},

        // ----- The glasshouse and its pots
        {.label = "zoom19", .parent = "bg1", .poses = glasshouse() + cupDrawer() + heater()},
        {.label = "zoom20",
         .parent = "zoom19",
         .controls = {useTarget("seeda.seed1.hitstobj12"), useTarget("seedb.seed2.hitstobj13"),
                      useTarget("seed.seed3.hitstobj14")},
         .poses = pots()},

        // ----- The door, its tiles, the niche behind them and its lock
        {.label = "zoom25",
         .parent = "bg1",
         .controls = link("hb", "zoom29"),
         .poses = microwave() + keyDrawer() + door("door") +
                  Poses{{doorUnlocked, {hide("crank"), showFrame("door", 8)}}}},
        {.label = "zoom26", .parent = "zoom25", .poses = door("door")},
        {.label = "zoom27", .parent = "bg1", .then = {hideBack(), showFrame("door.lock1", 2)}},
        {.label = "zoom29", .parent = "zoom25", .controls = useTarget("door.hitstobj19")},
    };
}

}  // namespace levels::level8
