#include "levels/level4/flags.h"
#include "levels/level4/level4.h"

namespace levels::level4 {
namespace {

// ----- The pictures of the furniture, for the views in which it cannot be worked

Pose tinDrawer(const Path& holder = "table_mc") {
    return {holder + ".drw1", 2, tinDrawerOpen};
}

Pose silverDrawer(const Path& holder = "table_mc") {
    return {holder + ".drw2", 4, silverDrawerOpen};
}

Pose cupboard(const Path& holder = "table_mc") {
    return standsOpen(holder + ".drw3", cupboardOpen, {sugarPot});
}

Pose envelopeDrawer(const Path& holder = "table_mc") {
    return {holder + ".drw4", 2, envelopeDrawerOpen};
}

Poses brassDrawer() {
    return {{"table_mc.key_drw", 4, brassDrawerOpen}, {"table_mc.key_drw.b_box", 2, boxOpen}};
}

Pose picture() {
    return {"dust_mc", 8, pictureDusted};
}

Pose chair() {
    return {"chair_mc", 2, chairOpen};
}

Pose checkedSaucer() {
    return {"s3", 2, checkedCupLaid};
}

Poses teaTable() {
    return {{"s1", 2, stripedCupLaid}, {"s2", 2, dottedCupLaid}, checkedSaucer(), chair()};
}

/// The rack's doors are shut until the photograph has picked out its three cups.
Poses cupRack() {
    return {{photographSeen, showFrames(numbered("hank_mc.object", 3), {2, 2, 2})},
            {"hank_mc.doors", 2, photographSeen},
            hideTaken({stripedCup, dottedCup, checkedCup}, "hank_mc")};
}

Poses wholeGalley() {
    const Path units = "table_mc.table1";
    return Poses{hideTaken(cloth),     picture(),        hideTaken(brassKey, "bowl_mc"),
                 cupboard(units),      tinDrawer(units), silverDrawer(units),
                 envelopeDrawer(units)} +
           brassDrawer() + teaTable() + cupRack();
}

// ----- Controls

/// A moment after the last cup is on its saucer, the seat of the chair lifts.
Script saucers() {
    const Script openChair = when(allOf({stripedCupLaid, dottedCupLaid, checkedCupLaid}),
                                  {set(chairOpen), showFrame("chair_mc", 2)});
    std::vector<Script> controls;
    for (const Path& saucer : numbered("s", 3)) {
        controls.push_back({useTarget(saucer), onPress(saucer, after(300ms, openChair))});
    }
    return controls;
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "pg1",
         .kind = View::Kind::Room,
         .controls = hotspots(
             "hit", {"s1", "s2", "s4", "s5", "s7", "s8", "s9", "s10", "s12", "s14", "s16"}),
         .poses = wholeGalley()},

        // ----- The dusty picture, and the cupboard with the fruit lock
        {.label = "s1",
         .parent = "pg1",
         .controls = {offer(cloth), useTarget("dust_mc")},
         .poses = {picture(), cupboard(), silverDrawer(), envelopeDrawer(), chair(),
                   checkedSaucer()}},
        {.label = "s2",
         .parent = "pg1",
         .controls = link("hits1", "s3"),
         .poses = {unlocked("numdoor", "hits1", cupboardOpen), silverDrawer(), chair()}},
        {.label = "s3", .parent = "s2"},

        // ----- The jars, and the drawer with their lock
        {.label = "s4", .parent = "pg1", .then = set(jarsSeen)},
        {.label = "s5",
         .parent = "pg1",
         .controls = link("hits2", "s6"),
         .poses = {unlocked("clr_drw", "hits2", tinDrawerOpen)}},
        {.label = "s6", .parent = "s5"},

        // ----- The drawer with the silver keyhole
        {.label = "s7",
         .parent = "pg1",
         .controls = useTarget("key_drw.hit"),
         .poses = {{"key_drw", 4, silverDrawerOpen}, cupboard(), envelopeDrawer()}},

        // ----- The cup rack, whose clear cover keeps taps off the cups, and the bowl of shells
        {.label = "s8",
         .parent = "pg1",
         .controls = offer({stripedCup, dottedCup, checkedCup}, "hank_mc"),
         .poses = cupRack() + Poses{{photographSeen, hide("hit_mc")}}},
        {.label = "s9", .parent = "pg1", .controls = offer(brassKey, "bowl_mc")},

        // ----- The tea table and its chair
        {.label = "s10",
         .parent = "pg1",
         .controls = {link("hits3", "s11"), saucers()},
         .poses = teaTable() + Poses{tinDrawer(), cupboard(), hideTaken(brassKey, "bowl_mc")}},
        {.label = "s11", .parent = "s10", .poses = {chair(), checkedSaucer(), cupboard()}},

        // ----- The drawer with the napkin's lock
        {.label = "s12",
         .parent = "pg1",
         .controls = link("hits4", "s13"),
         .poses = Poses{unlocked("drw3_mc", "hits4", envelopeDrawerOpen), silverDrawer()} +
                  brassDrawer()},
        {.label = "s13", .parent = "s12"},

        // ----- The chart chest, and the box in its drawer
        {.label = "s14",
         .parent = "pg1",
         .controls = useTarget("table_mc.drw_mc.hit"),
         .poses = {{"table_mc.drw_mc", 4, brassDrawerOpen}, envelopeDrawer()}},
        {.label = "s15", .parent = "pg1"},

        // ----- The way out
        {.label = "s16", .parent = "pg1", .controls = link("hits5", "s17"), .poses = wholeGalley()},
        {.label = "s17", .parent = "pg1", .controls = useTarget("door_mc.hit")},
        completion("end", wholeGalley()),
    };
}

}  // namespace levels::level4
