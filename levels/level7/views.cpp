/*
 * Lays out the level's views as a tree in which pg1 is the room, close-ups name their parent and
 * the lock views hang below the close-up of what they open. Room holds the poses for the things in
 * the room, pairing a clip and frame with the flag that puts it there. views() copies them into
 * the views that show the same thing, while presses, parts and locks set the flags. A pose
 * therefore restores on entry what the player achieved earlier.
 */
#include "levels/level7/flags.h"
#include "levels/level7/level7.h"

namespace levels::level7 {
namespace {

/// The room's things. Close-ups pose those at their edges in the same way.
struct Room {
    // Frame 3 is where the weighing runs in parts.cpp stop. Here s1 to s4 are clip paths, although
    // views carry the same names as labels: the view s1 poses all four scales, and s3 is the
    // fridge's view.
    Poses scales{{"s1", 3, bananaWeighed},
                 {"s2", 3, pineappleWeighed},
                 {"s3", 3, grapesWeighed},
                 {"s4", 3, pearWeighed}};
    Pose cup{"cup_mc", 2, cupTipped};
    Pose plate{"plate", 2, plateTurned};
    // The open book is frame 3, so the press in view s11 passes 3 as well. The cup and the plate
    // use 2 and leave that argument out.
    Pose cookbook{"_mc", 3, cookbookOpen};
    // The 4 is the last frame of the fridge's run, and the pineapple is the item that the same run
    // offers.
    Pose fridge = standsOpen("fridge_mc.top_mc", fridgeOpen, {pineapple}, 4);
    // The 6 likewise matches the end of the tile's run, which offers the paper.
    Pose tile = standsOpen("crack_mc", tileBroken, {paper}, 6);
    // In view s5 the same box is plain box_mc, so that view writes its own pose instead of using
    // this one.
    Pose pairsBox = standsOpen("table_mc.box_mc", pairsBoxOpen, {banana});
    Pose drinksBox = standsOpen("b_box", drinksBoxOpen, {grapes});
    // The drawers' paths here suit the wide views. Their close-ups use other clips, such as
    // ovan.dr_mc in s6, and pose them there through unlocked().
    Pose ovenDrawer = standsOpen("table_mc.ovan", ovenDrawerOpen, {smallKey});
    Pose cupDrawer = standsOpen("table_mc.drw1", cupDrawerOpen, {hammer});
    Pose fruitDrawer = standsOpen("table_mc.drw2", fruitDrawerOpen, {doorKey});
    Pose bookDrawer = standsOpen("table_mc.drw3", bookDrawerOpen, {drinksCard});
    Pose tableDrawer = standsOpen("table_mc.drw4", tableDrawerOpen, {pear});

    // A new member of Room stays out of pg1, s20 and the end view until it is listed here, since
    // those three take their poses from this list.
    [[nodiscard]] Poses all() const {
        return scales + Poses{cup,         fridge,   tile,  pairsBox,  ovenDrawer, cupDrawer,
                              fruitDrawer, cookbook, plate, drinksBox, bookDrawer, tableDrawer};
    }
};

}  // namespace

// A close-up whose lock can be opened names the same hit path twice, in link() and in unlocked():
// s8 uses hits2 for the cup drawer and hits3 for the fruit drawer. Solving either lock goes to s8,
// where the flag just set poses the drawer open.
std::vector<View> views() {
    const Room room;
    return {
        {.label = "pg1",
         .kind = View::Kind::Room,
         .controls = hotspots("hit", {"s1", "s2", "s3", "s4", "s5", "s6", "s8", "s11", "s12", "s13",
                                      "s15", "s17", "s20"}),
         .poses = room.all()},

        // ----- Where items are used
        {.label = "s1",
         .parent = "pg1",
         .controls = {useTarget("s1"), useTarget("s2"), useTarget("s3"), useTarget("s4")},
         .poses = room.scales},
        {.label = "s3",
         .parent = "pg1",
         .controls = useTarget("fridge_mc.top_mc"),
         .poses = {room.fridge, room.plate, room.cookbook}},
        {.label = "s4", .parent = "pg1", .controls = useTarget("crack_mc"), .poses = {room.tile}},

        // ----- The clues
        {.label = "s2",
         .parent = "pg1",
         .controls = opensOnPress("cup_mc", cupTipped),
         .poses = {room.cup}},
        {.label = "s11",
         .parent = "pg1",
         .controls = opensOnPress("_mc", cookbookOpen, 3),
         .poses = {room.cookbook}},
        {.label = "s12",
         .parent = "pg1",
         .controls = opensOnPress("plate", plateTurned),
         .poses = {room.plate}},

        // ----- The box with the memory pairs
        {.label = "s5", .parent = "pg1", .poses = {{"box_mc", 2, pairsBoxOpen}}},

        // ----- The oven's drawer, and its lock
        {.label = "s6",
         .parent = "pg1",
         .controls = link("hits1", "s7"),
         .poses = {unlocked("ovan.dr_mc", "hits1", ovenDrawerOpen)}},
        {.label = "s7", .parent = "s6"},

        // ----- The two drawers left of the sink, and their locks
        {.label = "s8",
         .parent = "pg1",
         .controls = {link("hits2", "s9"), link("hits3", "s10")},
         .poses = {unlocked("table_mc.drw1_mc", "hits2", cupDrawerOpen),
                   unlocked("table_mc.drw2_mc", "hits3", fruitDrawerOpen)}},
        {.label = "s9", .parent = "s8", .poses = {{"table_mc.drw1_mc", 2, cupDrawerOpen}}},
        {.label = "s10", .parent = "s8"},

        // ----- The drinks box, and its lock
        {.label = "s13",
         .parent = "pg1",
         .controls = link("hits4", "s14"),
         .poses = {unlocked("b_box", "hits4", drinksBoxOpen)}},
        {.label = "s14", .parent = "s13"},

        // ----- The drawer under the cookbook, and its lock
        {.label = "s15",
         .parent = "pg1",
         .controls = link("hits5", "s16"),
         .poses = {unlocked("table_mc.drw3", "hits5", bookDrawerOpen)}},
        {.label = "s16", .parent = "s15"},

        // ----- The table's drawer, and its lock
        {.label = "s17",
         .parent = "pg1",
         .controls = link("hits6", "s18"),
         .poses = {unlocked("table_mc.table1", "hits6", tableDrawerOpen), room.fruitDrawer,
                   room.bookDrawer}},
        {.label = "s18", .parent = "s17"},

        // ----- The way out
        {.label = "s20", .parent = "pg1", .controls = link("hits7", "s19"), .poses = room.all()},
        {.label = "s19",
         .parent = "s20",
         .controls = useTarget("door_mc.hit"),
         .poses = {room.fridge}},
        completion("end", room.all()),
    };
}

}  // namespace levels::level7
