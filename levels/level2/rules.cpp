/*
 * Builds two tables: rules for what happens when an item is used on a target, and panels in which
 * an item can be examined. Flags chain the steps: mending the tap sets tapMended, which the jug's
 * rule needs, and kettleOnStove admits the matches. Some rules name no view because they act
 * inside a panel, where the batteries bring out the remote, the boiling kettle fills the mug and
 * the hot mug frees the exit key.
 */
#include "levels/level2/flags.h"
#include "levels/level2/level2.h"

namespace levels::level2 {
namespace {

constexpr const char* remoteInPanel = "panel_mc.remotepa";

// Both batteries share the target hit6 but have their own flag and marker. Each rule tests both
// flags, so they can go in either order, and the second one brings the remote to frame 3, where it
// is offered.
Rule fitBattery(Item battery, Flag fitted, const std::string& marker) {
    return {.item = battery,
            .target = "hit6",
            .sets = fitted,
            .then = {setAlpha(Path(remoteInPanel) + '.' + marker, 1),
                     when(firstBatteryFitted && secondBatteryFitted,
                          {interstitial(), showFrame(remoteInPanel, 3)})}};
}

// The hollow's name serves as target and as picture under matchbox, so the tile appears where it
// was used. Each tile's rule carries the test for the full box, so whichever tile is last turns it
// to frame 2.
Rule placeTile(const Hollow& hollow) {
    const Path target = Path("matchbox.") + hollow.name;
    return {.item = hollow.tile,
            .target = target,
            .view = "zss3",
            .sets = hollow.filled,
            .then = {setAlpha(target, 1),
                     when(allTilesPlaced(), {interstitial(), showFrame("matchbox", 2)})}};
}

// Frame 2 shows at once and frame 3 a second later. The result is offered on frame 3, so panel2_mc
// yields the hot mug only after that second.
Script pourInto(const Path& panel) {
    return {showFrame(panel, 2), after(1000ms, showFrame(panel, 3))};
}

/// The remote's icon shows what its panel did: the lid off, and each battery that is in.
Script mirrorRemote() {
    // Writes the alpha both ways, so a battery that is not in is hidden on the icon instead of
    // keeping whatever alpha it had.
    const auto mark = [](const Path& battery, Flag fitted) {
        return when(fitted, setAlpha(battery, 1), setAlpha(battery, 0));
    };
    const Script lidOff = {showFrame("re", 2), mark("re.panelth1", firstBatteryFitted),
                           mark("re.panelth2", secondBatteryFitted)};
    return {when(onFrame(remoteInPanel, 2), inIcon(deadRemote, lidOff)),
            when(onFrame(remoteInPanel, 3), inIcon(deadRemote, showFrame("re", 3)))};
}

}  // namespace

// In the order of a straight play.
std::vector<Rule> rules() {
    // clang-format off
    std::vector<Rule> all{
        {.item = smallKey, .target = "hit7", .view = "zs4", .sets = kettleCupboardOpen,
         .then = showFrame("cupinn.cup9", 6)},
        {.item = fridgeHandle, .target = "hit3", .view = "zs9", .sets = fridgeOpen,
         .then = showFrame("frige", 2)},
        {.item = tapHandle, .target = "hit2", .view = "zs7", .sets = tapMended,
         .then = {showFrame("hitin.pipe", 2), hide("hit2")}},
        {.item = emptyJug, .target = "hit8", .view = "zs7", .needs = tapMended, .sets = jugInSink,
         .then = {showFrame("hitin.pipe", 3), hide("hit8")}},
        // The kettle's target draws back from the burner, where the match goes next.
        {.item = kettle, .target = "hit1", .view = "zs5", .sets = kettleOnStove,
         .then = {showFrame("staw.st", 2), showFrame("hit1", 2)}},
        {.item = doorKey, .target = "hit4", .view = "zs14", .sets = kitchenDoorOpen,
         .then = {showFrame("door1", 3), hide("hit4")}},

        fitBattery(firstBattery, firstBatteryFitted, "panelth1"),
        fitBattery(secondBattery, secondBatteryFitted, "panelth2"),
        {.item = remote, .target = "hit10", .view = "zss2", .sets = televisionOn,
         .then = showFrame("rtv", 2)},

        {.item = matches, .target = "hit19", .view = "zs5", .needs = kettleOnStove,
         .sets = stoveLit, .then = showFrame("staw.st", 3)},
        {.item = fullJug, .target = "hit20", .view = "zs5", .then = showFrame("staw.st", 4)},
        {.item = boilingKettle, .target = "hit24", .then = pourInto("panel2_mc")},
        {.item = hotMug, .target = "hit23", .then = pourInto("panel1_mc")},
        {.item = exitKey, .target = "hit22", .view = "zss5", .sets = exitOpen,
         .then = showFrame("escapedoor", 3)},
    };
    // clang-format on
    for (const Hollow& hollow : hollows) all.push_back(placeTile(hollow));
    return all;
}

// A panel is used up when the thing it yields has been taken, for example the exit key for the ice
// block. Only the remote's panel has a script for closing, since its icon must follow what was
// done inside.
std::vector<Panel> panels() {
    return {
        {.item = deadRemote,
         .clip = "panel_mc",
         .close = "close1",
         .onClose = mirrorRemote(),
         .usedUp = taken(remote)},
        {.item = iceBlock, .clip = "panel1_mc", .close = "close2", .usedUp = taken(exitKey)},
        {.item = emptyMug, .clip = "panel2_mc", .close = "close3", .usedUp = taken(hotMug)},
    };
}

}  // namespace levels::level2
