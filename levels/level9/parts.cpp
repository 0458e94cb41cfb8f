#include "levels/common/parts.h"

#include "levels/level9/flags.h"
#include "levels/level9/level9.h"

namespace levels::level9 {
namespace {

/// Lift the tab, then peel the lid.
Part tin(std::string symbol, Item item, Path tab, Path lid, Flag seen) {
    return StagedDevice{.symbol = std::move(symbol),
                        .runs = {pace.busyRun(3, 4)},
                        .frames = {{1, leadsTo(std::move(tab), 2)},
                                   {2, {iconFrame(item, 2), leadsTo(std::move(lid), 3)}},
                                   {4, {iconFrame(item, 4), set(seen)}}}};
}

/// The lids lift from left to right, and drop again soon after the last. That one stays off, since
/// a glimpse is too short to count by.
Part dumplingLids() {
    return {"sgdsdfgcopy_3411",
            {{1, {leadsTo("ad", 2), when(dumplingsSeen, showFrame("last", 2))}},
             {2, leadsTo("ad1", 3)},
             {3, leadsTo("ad2", 4)},
             {4, leadsTo("ad3", 5)},
             {5, {step(800ms, 1), set(dumplingsSeen)}}}};
}

Part exitDoor() {
    return {"asdfsdcopy_3443", {{1, link("ba", "zoom20")}, {2, {busy(), hideBack(), escape()}}}};
}

}  // namespace

std::vector<Part> parts() {
    return {
        // The slices jump only in the close-up; from the room they lie on their plate already.
        stove("gkjkj_3530", playFrom("pan", 2)),
        stove("FSDFSDFDScopy_3291"),

        // The slice drawer, the fridge, the tin drawer, the microwave and the pink drawer
        LockedContainer{.symbol = "FSADFASDcopy_3406",
                        .control = "aa",
                        .lockView = "zoom4",
                        .offers = {riceJar}},
        LockedContainer{.symbol = "FGHDFcopy_3418",
                        .control = "ab",
                        .lockView = "zoom8",
                        .offers = {eggs, cheese}},
        LockedContainer{.symbol = "sdfgdgdcopy_3284",
                        .control = "bc",
                        .lockView = "zoom12",
                        .offers = {soySauce}},
        LockedContainer{.symbol = "sewsrcopy_3410",
                        .control = "ac2",
                        .lockView = "zoom15",
                        .offers = {dumplingTray},
                        .whenOpen = showFrames(numbered("g", 4), {3, 2, 5, 4})},
        LockedContainer{.symbol = "asdgsdcopy2_3394",
                        .control = "ae",
                        .lockView = "zoom18",
                        .offers = {ovenGlove}},

        exitDoor(),

        // In the examine panels
        UseTargetHolder{.symbol = "adxasd_3524", .targets = {"rice.hitstobj1"}},
        TimedAnimation{.symbol = "ghjhjh_3525",
                       .run = pace.busyRun(2, 7),
                       .offers = {note},
                       .then = iconFrame(riceJar, 7)},
        OpenerDoor{.symbol = "hjkjhlkj_3510",
                   .opener = "aa5",
                   .whenOpen = {set(noteRead), iconFrame(note, 2)}},
        tin("ghg_3513", sardineTin, "ab1", "ab2", sardinesSeen),
        tin("hjcopy_3517", pineappleTin, "ab3", "ab4", pineappleSeen),
        tin("jklkcopy_3519", oliveTin, "ab6", "ab7", olivesSeen),
        dumplingLids(),
        ItemDisplay{.symbol = "gfhgh_3522", .frame = 1, .offers = {crank}},
        OpenerDoor{.symbol = "Symbol1copy13_3506",
                   .opener = "vq",
                   .whenOpen = {iconFrame(pizzaBox, 2), set(pizzaSeen)}},
    };
}

}  // namespace levels::level9
