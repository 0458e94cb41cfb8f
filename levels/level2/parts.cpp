#include "levels/common/parts.h"

#include "levels/level2/flags.h"
#include "levels/level2/level2.h"

namespace levels::level2 {
namespace {

/// With its handle on and the jug under it, the tap is turned on and then off again.
Part sink() {
    return {"vxcvcbvcvc_65",
            {{3, onClick("opener", {showFrame(itself, 4), set(tapTurnedOn)})},
             {4, onClick("closer", {showFrame(itself, 5), set(tapTurnedOff)})},
             {5, offer(fullJug)}}};
}

/// Over the flame the kettle waits for water. It boils at once, and its steam uncovers the mug.
Part stove() {
    return {"hxdvcvc_464",
            {{3, useTarget("hit20")},
             {4, after(200ms, {set(kettleBoiled), showFrame(itself, 5)})},
             {5, {hide("/hit1"), offer({boilingKettle, emptyMug})}}}};
}

/// Once open it is the only way out of its close-up.
Part kitchenDoor() {
    const Path doorway = "firstroomopendoorhit";
    return {"nmnm_13", {{3, {hideBack(), onClick(doorway, {hide(doorway), goTo("room2")})}}}};
}

/// Behind the sliding door is a safe, and under the safe's cover are its wheels.
Part sideboard() {
    return {"vcxvcxvxcvcopy_492",
            {{1, offer(heartTile)},
             {2,
              {hide("/ddh"), leadsTo("nsss", 3, safeUncovered), offer(heartTile),
               when(safeSeenEmpty, showFrame("nsss", 2))}},
             {3, {safeLock(), when(safeUnlocked, showFrame("opnum", 2))}}}};
}

Script pushDrawerShut() {
    return onClick("closehit", {set(drawerPushedShut), showFrame(itself, 1)});
}

Part remoteControl() {
    return {"dzhvcvcvcopy3_183",
            {{1, onClick("hit", showFrame(itself, 2))},
             {2, {setAlpha("panelth1", 0), setAlpha("panelth2", 0), useTarget("hit6")}},
             {3, offer(remote)}}};
}

/// A panel whose thing waits for hot water, and afterwards offers what came of it.
Part pouringPanel(std::string symbol, const Path& target, Script result) {
    return {std::move(symbol), {{1, after(100ms, useTarget(target))}, {3, std::move(result)}}};
}

}  // namespace

std::vector<Part> parts() {
    // clang-format off
    return {
        // The kitchen's cupboards
        OpenerDoor{.symbol = "bvcmnbvbvcopy16_445", .opener = "hrh1",
                   .sets = {potCupboard.open, potsSeen}},
        OpenerDoor{.symbol = "bvcmnbvbvcopy10_446", .opener = "hrh2",
                   .sets = {tileCupboard.open}, .offers = {squareTile}},
        OpenerDoor{.symbol = "bvcmnbvbvcopy11_444", .opener = "hrh3",
                   .sets = {cupCupboard.open, cupsSeen}},
        OpenerDoor{.symbol = "bvcmnbvbvcopy4_83", .opener = "hrh4",
                   .sets = {plateCupboard.open, platesSeen}},
        OpenerDoor{.symbol = "bvcmnbvbvcopy3_57", .opener = "hrh5",
                   .sets = {glassCupboard.open, glassesSeen}, .offers = {tapHandle}},
        OpenerDoor{.symbol = "bvcmnbvbvcopy6_61", .opener = "hrh6",
                   .sets = {jugCupboard.open}, .offers = {emptyJug}},
        OpenerDoor{.symbol = "vcxvncvx_25", .opener = "hrh8",
                   .sets = {handleCupboard.open, handleCupboardSeenOpen}, .offers = {fridgeHandle}},

        // The kettle's cupboard: close up, in the room, and beside other things
        ItemDisplay{.symbol = "bvcmnbvbvcopy5_456", .frame = 6, .offers = {kettle, starTile},
                    .then = hide("/hit7")},
        ItemDisplay{.symbol = "bvcmnbvbvcopy17_51", .frame = 6, .offers = {kettle, starTile}},
        DisplayCopy{.symbol = "bvcmnbvbvcopy8_449", .shows = {kettle, starTile}},

        // The fruit machine and the fridge
        ItemDisplay{.symbol = "cxczxc_39", .offers = {doorKey}},
        ItemDisplay{.symbol = "vzcxvcvbcvcopy2_472", .offers = {iceBlock}, .then = hide("/hit3")},

        sink(),
        stove(),
        kitchenDoor(),

        // The dining room's wall cupboard, till and tile box
        OpenerDoor{.symbol = "BXNVBCVC_535", .opener = "hrh11",
                   .sets = {batteryCupboard.open}, .offers = {firstBattery}},
        ItemDisplay{.symbol = "vncbvvc_537", .offers = {deadRemote}},
        ItemDisplay{.symbol = "vcnvcvccopy5_507", .offers = {matches}},

        // The television, the battery on top of it, and the safe below
        StateMarker{.symbol = "mnmnmnm_502", .sets = channelSeen},
        ItemDisplay{.symbol = "vcxvcxvxcvcopy5_505", .frame = 1, .offers = {secondBattery}},
        sideboard(),
        ItemDisplay{.symbol = "hvcnvcvcopy3_395", .offers = {diamondTile},
                    .then = when(taken(diamondTile), set(safeSeenEmpty))},

        // The bar's drawer: close up, beside the till, beside the door, and in the room
        ItemDisplay{.symbol = "_copy3_411", .offers = {crossTile},
                    .then = when(taken(crossTile), pushDrawerShut())},
        ItemDisplay{.symbol = "_copy8_524", .offers = {crossTile}, .then = pushDrawerShut()},
        ItemDisplay{.symbol = "_copy9_560", .offers = {crossTile}, .then = pushDrawerShut()},
        Part{"_copy_521",
             {{1, when(drawerPushedShut, showDrawerCode(itself))}, {2, offer(crossTile)}}},

        // The street door
        Part{"nmnmcopy_542", {{3, after(100ms, goTo("dooropen_bg"))}}},

        // In the examine panels: the remote, the ice and the mug
        remoteControl(),
        pouringPanel("fvhchndcopy4_189", "hit23", offer(exitKey, "icebox")),
        pouringPanel("fvhchndcopy5_197", "hit24", offer(hotMug)),
    };
    // clang-format on
}

}  // namespace levels::level2
