/*
 * Lays out the room, its close-ups and, one level deeper, the locks. Flags drive the poses, so a
 * view shows how things were left. The room's hotspots skip the lock views, which are reached from
 * the close-up of what they lock, and a solved lock leads back to that close-up.
 */
#include "levels/level9/flags.h"
#include "levels/level9/level9.h"

namespace levels::level9 {

std::vector<View> views() {
    // These lists serve twice: a close-up offers the items, and the wider views hide those already
    // taken. An item moved to another list therefore changes place in both.
    const std::vector byTheStove{lighter, stoveOil};
    const std::vector onTheCounter{counterOil, vegetables};
    const std::vector onTheShelf{noodles, sardineTin, pineappleTin, oliveTin, pizzaBox};
    const std::vector onTheTable{toppings, scoop};

    // Each of these poses shows frame 2 once its lock has opened. The room and the close-up share
    // it, so they cannot disagree.
    const Pose sliceDrawer{"draw1", 2, sliceDrawerOpen};
    const Pose fridge{"fridge", 2, fridgeOpen};
    const Pose tinDrawer{"draw2", 2, tinDrawerOpen};
    const Pose microwave{"micro", 2, microwaveOpen};
    const Pose pinkDrawer{"draw3", 2, pinkDrawerOpen};
    // The shutter as the room and zoom19 show it. The view of the lock has a clip of its own,
    // door.hole, which the crank's rule moves too; both follow shutterRaised.
    const Pose shutter{"escapedoor.hole", 2, shutterRaised};

    // The stove is drawn in both bg1 and zoom1, so both need its stations. The fridge's view also
    // shows the shelf, the counter and the tin drawer, and so repeats their poses.
    return {
        {.label = "bg1",
         .kind = View::Kind::Room,
         .controls = hotspots("hit", {"zoom1", "zoom3", "zoom5", "zoom7", "zoom9", "zoom11",
                                      "zoom13", "zoom14", "zoom17", "zoom19"}),
         .poses = Poses{sliceDrawer, fridge, hideTaken(byTheStove), hideTaken(onTheCounter),
                        hideTaken(onTheShelf), hideTaken(onTheTable), tinDrawer, microwave,
                        pinkDrawer, shutter} +
                  stoveStations()},

        // ----- Where things lie about
        {.label = "zoom1",
         .parent = "bg1",
         .controls = offer(byTheStove),
         .poses = stoveStations()},
        {.label = "zoom5", .parent = "bg1", .controls = offer(onTheCounter)},
        {.label = "zoom9", .parent = "bg1", .controls = offer(onTheShelf)},
        {.label = "zoom13", .parent = "bg1", .controls = offer(onTheTable)},

        // ----- What is locked, each followed by the view of its lock
        {.label = "zoom3", .parent = "bg1", .poses = {sliceDrawer}},
        {.label = "zoom4", .parent = "zoom3"},

        {.label = "zoom7",
         .parent = "bg1",
         .poses = {fridge, hideTaken(onTheShelf), hideTaken(onTheCounter), tinDrawer}},
        {.label = "zoom8", .parent = "zoom7"},

        {.label = "zoom11", .parent = "bg1", .poses = {tinDrawer}},
        {.label = "zoom12", .parent = "zoom11"},

        {.label = "zoom14", .parent = "bg1", .poses = {microwave}},
        {.label = "zoom15", .parent = "zoom14"},

        {.label = "zoom17", .parent = "bg1", .poses = {pinkDrawer}},
        {.label = "zoom18", .parent = "zoom17"},

        {.label = "zoom19", .parent = "bg1", .poses = {shutter, {"escapedoor", 2, doorOpen}}},
        // The socket goes up with the shutter, so it is armed before the shutter is posed.
        {.label = "zoom20",
         .parent = "zoom19",
         .controls = useTarget("door.hole.hitstobj10"),
         .poses = {{"door.hole", 2, shutterRaised}}},
    };
}

}  // namespace levels::level9
