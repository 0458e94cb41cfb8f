/*
 * Builds the level's screens and keeps their pictures in step with progress. Small functions tie a
 * thing that opens to its flag and its contents, and a view lists the poses of whatever its
 * picture includes, so the fridge looks the same in its own close-up and in the room. views() then
 * joins the screens through parents and links, with pg1 as the room at the top.
 */
#include "levels/level6/apples.h"
#include "levels/level6/flags.h"
#include "levels/level6/level6.h"

namespace levels::level6 {
namespace {

// ----- Each thing that opens, with what is still in it

Pose opened(const Path& clip, Flag open, Apple inside, int frame = 2) {
    // For the cup this shows cup_mc at frame 2 and, once ap3 is set, hides cup_mc.apple3. It just
    // restores the look; taking the apple is handled by the displays in parts().
    return {open, {showFrame(clip, frame), hideFound(inside, clip)}};
}

Pose cup() {
    return opened("cup_mc", cupLifted, cupApple);
}

// Frame 3 is where the run that sets fridgeOpen ends. Frame 2 is what the fridgeHandle rule shows
// to begin with, so the default would not give the finished state.
Pose fridge() {
    return opened("fridge_mc.door_mc", fridgeOpen, fridgeApple, 3);
}

// Frame 4 is likewise the end of the run that sets bowlEmptied, which the scoop's rule begins at
// frame 2.
Pose bowl() {
    return opened("bowl_mc", bowlEmptied, bowlApple, 4);
}

Pose cupboard() {
    return opened("cupboard_mc.self_mc", cupboardOpen, cupboardApple);
}

Pose oven() {
    return opened("ovan_mc.door_mc", ovenOpen, ovenApple);
}

// The jug holds no apple, so a bare frame will do; its back gives the code for the drawer that
// does.
Pose jug() {
    return {"jug_mc", 2, jugTurned};
}

// The drawers under the names that they have outside their own close-ups.
Pose owlDrawer() {
    // In s5 the same drawer is table_mc.drw_mc, a name that s16 and s19 use for their own drawers,
    // so this pose can't stand in for the one there.
    return opened("table_mc.drw1_mc", owlDrawerOpen, owlDrawerApple);
}

// This drawer and the next hold an item instead of an apple, so they name the item rather than go
// through opened().
Pose railDrawer() {
    return standsOpen("table_mc.drw4_mc", railDrawerOpen, {fridgeHandle});
}

Pose carrotDrawer() {
    return standsOpen("table_mc.drw5_mc", carrotDrawerOpen, {doorKey});
}

Poses dresser() {
    return Poses{cupboard(), railDrawer(), carrotDrawer()} + trayPoses();
}

// Shared by pg1, s22 and the end view, so a pose added here appears in all three. The lunch box
// and the scoop need no opening flag, since they lie in the open until taken. The jar and jug
// drawers are written out because s12, their close-up, calls them drw1 and drw2.
Poses wholeRoom() {
    return Poses{cup(),
                 fridge(),
                 hideTaken({lunchBox, scoop}),
                 bowl(),
                 oven(),
                 jug(),
                 owlDrawer(),
                 opened("table_mc.drw2_mc", jarDrawerOpen, jarDrawerApple),
                 opened("table_mc.drw3_mc", jugDrawerOpen, jugDrawerApple)} +
           dresser();
}

}  // namespace

// The puzzle views s6, s8, s13, s14, s17 and s20 have neither controls nor poses, because the
// parts from locks() work them. A solved puzzle goes to the view given here as its parent, and
// rules() names s2, s4 and s21, so a changed label has to be changed there too. Views s10 and s15
// set their flag just by being visited, and the locks for the jar drawer and the rail drawer wait
// for those flags.
std::vector<View> views() {
    return {
        {.label = "pg1",
         .kind = View::Kind::Room,
         .controls = hotspots("hit", {"s1", "s2", "s3", "s4", "s5", "s7", "s9", "s10", "s11", "s12",
                                      "s15", "s16", "s18", "s19", "s22"}),
         .poses = wholeRoom()},

        // ----- Apples that need no code
        {.label = "s1",
         .parent = "pg1",
         .controls = opensOnPress("cup_mc", cupLifted),
         .poses = {cup()}},
        {.label = "s2",
         .parent = "pg1",
         .controls = useTarget("fridge_mc.door_mc"),
         .poses = {fridge(), railDrawer()}},
        {.label = "s3", .parent = "pg1", .controls = offer(lunchBox)},
        {.label = "s4",
         .parent = "pg1",
         .controls = {offer(scoop), useTarget("bowl_mc")},
         .poses = {bowl()}},
        {.label = "s9",
         .parent = "pg1",
         .controls = opensOnPress("ovan_mc.door_mc", ovenOpen),
         .poses = {oven(), owlDrawer()}},

        // ----- The two picture puzzles
        {.label = "s5",
         .parent = "pg1",
         .controls = link("hits1", "s6"),
         .poses = {unlocked("table_mc.drw_mc", "hits1", owlDrawerOpen), oven()}},
        {.label = "s6", .parent = "s5"},
        {.label = "s7",
         .parent = "pg1",
         .controls = link("hits2", "s8"),
         .poses = {unlocked("cupboard_mc.self_mc", "hits2", cupboardOpen), fridge()}},
        {.label = "s8", .parent = "s7"},

        // ----- The jars, the jug and their two drawers
        {.label = "s10", .parent = "pg1", .then = set(jarsSeen)},
        {.label = "s11",
         .parent = "pg1",
         .controls = opensOnPress("jug_mc.hit", "jug_mc", jugTurned),
         .poses = {jug()}},
        {.label = "s12",
         .parent = "pg1",
         .controls = {link("hits3", "s13"), link("hits4", "s14")},
         .poses = {unlocked("drw1", "hits3", jarDrawerOpen),
                   unlocked("drw2", "hits4", jugDrawerOpen)}},
        {.label = "s13", .parent = "s12"},
        {.label = "s14", .parent = "s12"},

        // ----- The utensil rail and its drawer
        {.label = "s15", .parent = "pg1", .poses = {fridge()}, .then = set(railSeen)},
        {.label = "s16",
         .parent = "pg1",
         .controls = link("hits5", "s17"),
         .poses = {unlocked("table_mc.drw_mc", "hits5", railDrawerOpen), fridge(), carrotDrawer()}},
        {.label = "s17", .parent = "s16"},

        // ----- The tray, and the drawer that its card opens
        {.label = "s18", .parent = "pg1", .controls = trayControls(), .poses = trayPoses()},
        {.label = "s19",
         .parent = "pg1",
         .controls = link("hits6", "s20"),
         .poses = {unlocked("table_mc.drw_mc", "hits6", carrotDrawerOpen), railDrawer()}},
        {.label = "s20", .parent = "s19"},

        // ----- The door's end of the kitchen, and the way out
        {.label = "s22",
         .parent = "pg1",
         .controls = {link("hits7", "s21"), link("hits8", "s18"), link("hits9", "s7"),
                      link("hits10", "s16"), link("hits11", "s19")},
         .poses = wholeRoom()},
        {.label = "s21",
         .parent = "s22",
         .controls = useTarget("door_mc.hit"),
         .poses = {carrotDrawer()}},
        completion("end", wholeRoom()),
    };
}

}  // namespace levels::level6
