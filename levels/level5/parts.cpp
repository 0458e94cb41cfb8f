#include "levels/common/parts.h"

#include "levels/level5/flags.h"
#include "levels/level5/level5.h"

namespace levels::level5 {
namespace {

/// The key or handle goes in, and the drawer or door slides open.
constexpr Run slide{.last = 4, .delay = 300ms};
constexpr Run slicing{.last = 6, .delay = 300ms};

}  // namespace

std::vector<Part> parts() {
    return {
        // The canteen, and the drawer that its handle opens
        canteenLock(),
        ItemDisplay{
            .symbol = "Symbol2copy3_1677", .offers = {drawerHandle}, .then = link("hit", "s6")},
        StagedDevice{.symbol = "gfg_1653",
                     .runs = {slide},
                     .frames = {{4, set(handleDrawerOpen)}, {5, offer(brassKey)}}},
        fruitLock(),

        // The knife, the loaf and the notepad
        TimedAnimation{.symbol = "gfgcopy2_1642",
                       .run = slide,
                       .sets = brassDrawerOpen,
                       .offers = {breadKnife}},
        ItemDisplay{.symbol = "bread-drawer", .offers = {loaf}},
        TimedAnimation{.symbol = "fgbfcopy2_1720", .run = slicing, .offers = {silverKey}},
        TimedAnimation{
            .symbol = "cgcfrg_1631", .run = slide, .sets = silverDrawerOpen, .offers = {notepad}},

        // The coaster and the pencil
        skyLock(),
        ItemDisplay{.symbol = "cgcfrgcopy_1628", .offers = {coaster}},
        OpenerDoor{.symbol = "fcgfrcopy5_1725", .opener = "hit2", .sets = {coasterTurned}},
        clocheLock(),

        // The way out
        codeLock(),
        ItemDisplay{.symbol = "cgcfrgcopy3_1634", .offers = {doorKey}},
        TimedAnimation{.symbol = "fdfvr_1664", .run = slide, .then = goTo("end")},
    };
}

}  // namespace levels::level5
