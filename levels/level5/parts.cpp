/*
 * Ties the level's symbols to what they do: displays offer an item, and timed runs go to a frame,
 * where they may set a flag, offer an item or lead on to another view. The runs that set
 * handleDrawerOpen, brassDrawerOpen and silverDrawerOpen stop at frame 4, the frame that views()
 * shows for the same flags, so the two have to change together.
 */
#include "levels/common/parts.h"

#include "levels/level5/flags.h"
#include "levels/level5/level5.h"

namespace levels::level5 {
namespace {

constexpr Pace pace{300ms};

}  // namespace

std::vector<Part> parts() {
    // The staged device's run stops at 4, so brassKey waits for frame 5, which belongs to
    // fruitCaseOpen in views().
    return {
        // The canteen, and the drawer that its handle opens
        ItemDisplay{
            .symbol = "Symbol2copy3_1677", .offers = {drawerHandle}, .then = link("hit", "s6")},
        StagedDevice{.symbol = "gfg_1653",
                     .runs = {pace.runTo(4)},
                     .frames = {{4, set(handleDrawerOpen)}, {5, offer(brassKey)}}},

        // The knife, the loaf and the notepad
        TimedAnimation{.symbol = "gfgcopy2_1642",
                       .run = pace.runTo(4),
                       .sets = brassDrawerOpen,
                       .offers = {breadKnife}},
        ItemDisplay{.symbol = "bread-drawer", .offers = {loaf}},
        TimedAnimation{.symbol = "fgbfcopy2_1720", .run = pace.runTo(6), .offers = {silverKey}},
        TimedAnimation{.symbol = "cgcfrg_1631",
                       .run = pace.runTo(4),
                       .sets = silverDrawerOpen,
                       .offers = {notepad}},

        // The coaster and the pencil
        ItemDisplay{.symbol = "cgcfrgcopy_1628", .offers = {coaster}},
        OpenerDoor{.symbol = "fcgfrcopy5_1725", .opener = "hit2", .sets = {coasterTurned}},

        // The way out
        ItemDisplay{.symbol = "cgcfrgcopy3_1634", .offers = {doorKey}},
        TimedAnimation{.symbol = "fdfvr_1664", .run = pace.runTo(4), .then = goTo("end")},
    };
}

}  // namespace levels::level5
