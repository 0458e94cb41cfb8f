/*
 * Says what the items of level 4 do on their targets, and how the panels of those that can be
 * looked at closely behave. The cloth and the keys set no flag here: they only show frame 2 of a
 * clip, and what follows is left to the symbols in parts().
 */
#include "levels/level4/flags.h"
#include "levels/level4/level4.h"

namespace levels::level4 {
namespace {

// Does not look whether all the cups are laid; the saucers' controls in views() do that, a moment
// after the press.
Rule layCup(Item cup, const std::string& saucer, Flag laid) {
    return {.item = cup, .target = saucer, .sets = laid, .then = showFrame(saucer, 2)};
}

}  // namespace

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    return {
        {.item = cloth, .target = "dust_mc",
         .then = {hideBack(), showFrame("dust_mc", 2)}},
        {.item = silverKey, .target = "key_drw.hit",
         .then = showFrame("key_drw", 2)},
        {.item = tinOpener, .target = "panel4_mc.obj7", .sets = tinOpen,
         .then = showFrame("panel4_mc.obj7", 2)},
        layCup(stripedCup, "s1", stripedCupLaid),
        layCup(dottedCup, "s2", dottedCupLaid),
        layCup(checkedCup, "s3", checkedCupLaid),
        {.item = brassKey, .target = "drw_mc.hit",
         .then = showFrame("table_mc.drw_mc", 2)},
        {.item = doorKey, .target = "door_mc.hit",
         .then = {hideBack(), showFrame("door_mc", 2)}},
    };
    // clang-format on
}

// A panel's onOpen arms what can be opened in it, and onClose changes the icon if the flag is set
// by then. The photograph, the napkin and the menu have no usedUp because they are consumed
// elsewhere: by onPickUp in plan(), by the napkin's lock and by the menu's tiles.
std::vector<Panel> panels() {
    return {
        {.item = photograph,
         .clip = "panel1_mc",
         .close = "close1",
         .onOpen = opensOnPress("panel1_mc.obj12", photographSeen),
         .onClose = when(photographSeen, iconFrame(photograph, 2))},
        {.item = napkin, .clip = "panel2_mc", .close = "close2"},
        {.item = sugarPot,
         .clip = "panel3_mc",
         .close = "close3",
         .onOpen = opensOnPress("panel3_mc.obj5", sugarPotOpen),
         .onClose = when(sugarPotOpen, iconFrame(sugarPot, 2)),
         .usedUp = taken(silverKey)},
        {.item = tin,
         .clip = "panel4_mc",
         .close = "close4",
         .onOpen = useTarget("panel4_mc.obj7"),
         .onClose = when(tinOpen, iconFrame(tin, 6)),
         .usedUp = taken(photograph)},
        {.item = menu,
         .clip = "panel5_mc",
         .close = "close5",
         .onOpen = opensOnPress("panel5_mc.obj8", menuRead),
         .onClose = when(menuRead, iconFrame(menu, 2))},
        {.item = envelope,
         .clip = "panel6_mc",
         .close = "close6",
         .onOpen = opensOnPress("panel6_mc.obj9", envelopeOpen),
         .onClose = when(envelopeOpen, iconFrame(envelope, 2)),
         .usedUp = taken(menu)},
    };
}

}  // namespace levels::level4
