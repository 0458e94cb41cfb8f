#include "levels/common/parts.h"

#include "levels/level8/flags.h"
#include "levels/level8/level8.h"

namespace levels::level8 {
namespace {

/// Each pan is taken off its hook and its burner lit. The left one melts the butter and then bakes
/// the pancake; the right one fries the vegetables.
Part stove() {
    const Script rightPanOn = showFrame("p2", 2);
    // The pan stays a button to the end, but its burner is a target only until it is lit.
    const Script rightPanPress = {set(rightPanPressed), rightPanOn,
                                  when(!rightBurnerLit, useTarget("hitstobj16"))};
    return StagedDevice{
        .symbol = "sdsdd_3790",
        .runs = {pace.busyRun(2, 3), pace.busyRun(4, 6), pace.busyRun(8, 9), pace.busyRun(11, 12),
                 pace.busyRun(13, 14)},
        .frames = {
            {1, onPress("p1", {showFrame("p1", 2), useTarget("hitstobj1")})},
            {3, {useTarget("hitstobj2"), showIcon(lighter)}},
            {6, {offer(bowl), when(taken(bowl), showFrame(itself, 7))}},
            {7, {useTarget("hitstobj15"), set(readyForBatter)}},
            {9, {offer(pancake), when(taken(pancake), showFrame(itself, 10))}},
            {10, {set(leftPanDone), onPress("p2", rightPanPress), when(rightPanMoved, rightPanOn)}},
            {11, rightPanOn},
            {12, {useTarget("hitstobj17"), rightPanOn}},
            {13, rightPanOn},
            {14, {set(vegetablesFried), link("fg", "zoom30"), rightPanOn}},
        }};
}

Part stovePicture() {
    return {"gfddfd_3581",
            {{7, hideTaken(bowl)}, {10, when(taken(pancake), showFrame(itself, 11))}}};
}

Part heater(std::string symbol, Script whileShut) {
    return StagedDevice{
        .symbol = std::move(symbol),
        .runs = {pace.busyRun(2, 3)},
        .frames = {{1, std::move(whileShut)}, {3, {set(heaterOpen), offer(screwdriver)}}}};
}

Part utensilPlate() {
    return {"gjhgj_3854", {{1, link("ba1", "zoom12")}}};
}

// ----- The door, in its four views

Script tilesInOrder(std::string_view prefix) {
    return showFrames(numbered(prefix, 16),
                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
}

Part solvedTiles() {
    return {"ghjhkj_3577", {{4, tilesInOrder("g")}}};
}

Part wholeDoor() {
    return {"VSSDG_3551",
            {{1, {shuffleFrames(numbered("g", 16)), link("fc", "zoom26")}},
             {2, {link("fc5", "zoom26"), tilesInOrder("a.g")}},
             {8, {hideBack(), showFrame("a", 4), escape()}}}};
}

/// The busy cover stays up from the crank's first turn until the key can be taken.
Part tilesAndCrank() {
    const Script solved = tilesInOrder("a.g");
    return {"ghfj_3867",
            {{2, {useTarget("hitstobj18"), solved}},
             {3, {busy(), step(pace.beat, 4), solved}},
             {4,
              {after(pace.beat, goTo("zoom27")), set(crankTurned), onClick("pop", goTo("zoom27")),
               solved}}}};
}

Part keyNiche() {
    return TimedAnimation{.symbol = "GDFSDGF_3874",
                          .run = pace.runTo(9),
                          .offers = {doorKey},
                          .then = {idle(), when(taken(doorKey), goTo("zoom25"))}};
}

/// The busy cover stays up until the level ends.
Part doorLock() {
    return StagedDevice{
        .symbol = "kjl__l_3878",
        .runs = {pace.runTo(4)},
        .frames = {{2, busy()}, {4, {set(doorUnlocked), after(pace.beat, goTo("zoom25"))}}}};
}

}  // namespace

std::vector<Part> parts() {
    // clang-format off
    return {
        // Icebox and wall cupboard
        OpenerDoor{.symbol = "FSDFSADFASD_3626", .opener = "aa", .offers = {butter}},
        OpenerDoor{.symbol = "kjl_k_3857", .opener = "be", .offers = {basket}},

        // Stove, microwave and heater, near and from afar
        stove(),
        stovePicture(),
        StateMarker{.symbol = "fhg_3818", .sets = leftPanMoved},
        StateMarker{.symbol = "jhkjlkjl_3822", .sets = rightPanMoved},
        TimedAnimation{.symbol = "zdsg_3797", .run = pace.busyRun(2, 3), .offers = {hotBurger}},
        DisplayCopy{.symbol = "gsdgf_3578", .frame = 3, .shows = {hotBurger}},
        heater("hgjhxg_3787", link("ba", "zoom11")),
        heater("ghgfhg_3858", {}),
        utensilPlate(),

        // Drawers and glasshouse
        TimedAnimation{.symbol = "GSDDGFSGD_3616", .run = pace.busyRun(2, 6), .offers = {flour}},
        LockedContainer{.symbol = "shfdhdfhf_3594", .control = "ad", .lockView = "zoom8",
                        .offers = {tin}},
        TimedAnimation{.symbol = "sgdd_3619", .run = pace.busyRun(2, 3),
                       .offers = {frozenBurger, ketchup}},
        LockedContainer{.symbol = "sddsgsd_3591", .control = "bf", .lockView = "zoom17",
                        .offers = {knife}},
        LockedContainer{.symbol = "SDGDSSAFD_3623", .control = "fb", .lockView = "zoom24",
                        .offers = {picture},
                        .whenOpen = showFrames(numbered("g", 4), {2, 1, 4, 3})},
        LockedContainer{.symbol = "sadsdz_3598", .control = "eb", .lockView = "zoom20",
                        .offers = {vegetables}},

        wholeDoor(),
        tilesAndCrank(),
        solvedTiles(),
        keyNiche(),
        doorLock(),
    };
    // clang-format on
}

}  // namespace levels::level8
