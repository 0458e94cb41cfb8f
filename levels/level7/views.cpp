#include "levels/level7/flags.h"
#include "levels/level7/level7.h"

namespace levels::level7 {
namespace {

/// A mere picture of a container, which shows its item until that is taken.
Pose picture(const Path& clip, int openFrame, Flag open, Item content) {
    return {open, {showFrame(clip, openFrame), hideTaken(content, clip)}};
}

/// The room's things. Close-ups pose those at their edges in the same way.
struct Room {
    Poses scales{{"s1", 3, bananaWeighed},
                 {"s2", 3, pineappleWeighed},
                 {"s3", 3, grapesWeighed},
                 {"s4", 3, pearWeighed}};
    Pose cup{"cup_mc", 2, cupTipped};
    Pose plate{"plate", 2, plateTurned};
    Pose cookbook{"_mc", 3, cookbookOpen};
    Pose fridge = picture("fridge_mc.top_mc", 4, fridgeOpen, pineapple);
    Pose tile = picture("crack_mc", 6, tileBroken, paper);
    Pose pairsBox = picture("table_mc.box_mc", 2, pairsBoxOpen, banana);
    Pose drinksBox = picture("b_box", 2, drinksBoxOpen, grapes);
    Pose ovenDrawer = picture("table_mc.ovan", 2, ovenDrawerOpen, smallKey);
    Pose cupDrawer = picture("table_mc.drw1", 2, cupDrawerOpen, hammer);
    Pose fruitDrawer = picture("table_mc.drw2", 2, fruitDrawerOpen, doorKey);
    Pose bookDrawer = picture("table_mc.drw3", 2, bookDrawerOpen, drinksCard);
    Pose tableDrawer = picture("table_mc.drw4", 2, tableDrawerOpen, pear);

    [[nodiscard]] Poses all() const {
        return scales + Poses{cup,         fridge,   tile,  pairsBox,  ovenDrawer, cupDrawer,
                              fruitDrawer, cookbook, plate, drinksBox, bookDrawer, tableDrawer};
    }
};

/// Once a lock is solved, its container stands open and the way to the lock is gone.
Pose unlocked(Flag solved, Path container, Path wayToLock) {
    return {solved, {hide(std::move(wayToLock)), showFrame(std::move(container), 2)}};
}

/// The first press on the clip shows the clue on that frame.
Script reveal(const Path& clip, int frame, Flag seen) {
    return onPress(clip, once(seen, {}, showFrame(clip, frame)));
}

}  // namespace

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
         .controls = reveal("cup_mc", 2, cupTipped),
         .poses = {room.cup}},
        {.label = "s11",
         .parent = "pg1",
         .controls = reveal("_mc", 3, cookbookOpen),
         .poses = {room.cookbook}},
        {.label = "s12",
         .parent = "pg1",
         .controls = reveal("plate", 2, plateTurned),
         .poses = {room.plate}},

        // ----- The box with the memory pairs
        {.label = "s5", .parent = "pg1", .poses = {{"box_mc", 2, pairsBoxOpen}}},

        // ----- The oven's drawer, and its lock
        {.label = "s6",
         .parent = "pg1",
         .controls = link("hits1", "s7"),
         .poses = {unlocked(ovenDrawerOpen, "ovan.dr_mc", "hits1"), room.tile, room.cupDrawer}},
        {.label = "s7", .parent = "s6"},

        // ----- The two drawers left of the sink, and their locks
        {.label = "s8",
         .parent = "pg1",
         .controls = {link("hits2", "s9"), link("hits3", "s10")},
         .poses = {unlocked(cupDrawerOpen, "table_mc.drw1_mc", "hits2"),
                   unlocked(fruitDrawerOpen, "table_mc.drw2_mc", "hits3")}},
        {.label = "s9", .parent = "s8", .poses = {{"table_mc.drw1_mc", 2, cupDrawerOpen}}},
        {.label = "s10", .parent = "s8"},

        // ----- The drinks box, and its lock
        {.label = "s13",
         .parent = "pg1",
         .controls = link("hits4", "s14"),
         .poses = {unlocked(drinksBoxOpen, "b_box", "hits4")}},
        {.label = "s14", .parent = "s13"},

        // ----- The drawer under the cookbook, and its lock
        {.label = "s15",
         .parent = "pg1",
         .controls = link("hits5", "s16"),
         .poses = {unlocked(bookDrawerOpen, "table_mc.drw3", "hits5")}},
        {.label = "s16", .parent = "s15"},

        // ----- The table's drawer, and its lock
        {.label = "s17",
         .parent = "pg1",
         .controls = link("hits6", "s18"),
         .poses = {unlocked(tableDrawerOpen, "table_mc.table1", "hits6"), room.fruitDrawer,
                   room.bookDrawer}},
        {.label = "s18", .parent = "s17"},

        // ----- The way out
        {.label = "s20", .parent = "pg1", .controls = link("hits7", "s19"), .poses = room.all()},
        {.label = "s19",
         .parent = "s20",
         .controls = useTarget("door_mc.hit"),
         .poses = {room.fridge}},
        // A player who stepped back from the opening door has the back button again.
        {.label = "end",
         .kind = View::Kind::FollowOn,
         .poses = room.all(),
         .then = {hideBack(), escape()}},
    };
}

}  // namespace levels::level7
