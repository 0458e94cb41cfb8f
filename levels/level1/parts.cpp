#include "levels/common/parts.h"

#include "levels/level1/flags.h"
#include "levels/level1/level1.h"

namespace levels::level1 {
namespace {

/// Waits for its knob, the pan and the ice in turn. Each station passes on to the next if that
/// has been reached before.
Part stove() {
    return {
        "gfvjgvyhj_944",
        {{1, useTarget("stov")},
         {2,
          {set(stoveLit), after(10ms, when(panOnStove, showFrame(itself, 3), useTarget("stove")))}},
         {3,
          {set(panOnStove),
           after(10ms, when(iceThawed, showFrame(itself, 5), useTarget("pan_mc")))}},
         {5, offer(thawedKey)}}};
}

/// The lower door has no handle until one is fitted; behind it a plate hides the knife.
Part fridge() {
    const Script noHandle = setAlpha("dhands_mc", 0);
    return {"sasddsd210_970",
            {{1, noHandle},
             {2, {noHandle, set(freezerOpen), useTarget("dhands_mc"), offer(iceCube)}},
             {3, {setAlpha("dhands_mc", 1), set(handleFitted), leadsTo("down_mc", 4)}},
             {4,
              {set(fridgeOpen), offer(carvingKnife),
               when(plateMoved, showFrame("plate_mc", 5),
                    onPress("plate_mc", {disarm("plate_mc"), playFrom("plate_mc", 2)}))}}}};
}

Part fridgePicture() {
    const Script noHandle = setAlpha("dhands_mc", 0);
    return {"aqrew6y5r7_780",
            {{1, noHandle},
             {2, {noHandle, hideTaken(iceCube)}},
             {3, setAlpha("dhands_mc", 1)},
             {4, {hideTaken(carvingKnife), when(plateMoved, showFrame("plate_mc", 5))}}}};
}

Part carvingPlace() {
    return {"sfsdyfguy_950",
            {{2, {set(boardLaid), useTarget("cuttingplate")}},
             {3, {set(chickenOnBoard), useTarget("chiken")}}}};
}

/// The key goes into the lock, and turning it ends the level.
Part exitDoor() {
    return {"sasddsd157_976",
            {{1, useTarget("door")},
             {2, {set(keyInDoor), leadsTo("fkey_mc", 3)}},
             {3, {hideBack(), escape()}}}};
}

}  // namespace

std::vector<Part> parts() {
    return {
        // Drawers, cupboard and oven
        ItemDisplay{.symbol = "sasddsd354_924", .sets = boxDrawerOpen, .offers = {lockedBox}},
        ItemDisplay{.symbol = "sasddsd203_954", .sets = pencilDrawerOpen, .offers = {pencil}},
        ItemDisplay{.symbol = "sasddsd173_961", .offers = {paper}},
        ItemDisplay{.symbol = "sasddsd181_973", .sets = cupboardOpen, .offers = {fryingPan}},
        ItemDisplay{.symbol = "sasddsd144_982", .sets = bookDrawerOpen, .offers = {book}},
        ItemDisplay{.symbol = "sasddsd200_960", .sets = ovenOpen, .offers = {roastChicken}},

        // Clock, apple and wall tiles
        StateMarker{.symbol = "sasddsd141_942", .sets = clockRunning},
        StateMarker{.symbol = "fsfd_986", .frame = 5, .sets = appleMoved},
        ItemDisplay{
            .symbol = "sasddsd108_711", .frame = 7, .sets = tilesOpen, .offers = {fridgeHandle}},

        stove(),
        PlayedAnimation{.symbol = "sasddsd103_946",
                        .startDelay = 30ms,
                        .last = 35,
                        .sets = iceThawed,
                        .offers = {thawedKey}},

        fridge(),
        StateMarker{.symbol = "sasddsd93_803", .frame = 5, .sets = plateMoved},

        carvingPlace(),
        PlayedAnimation{.symbol = "sasddsd95_953",
                        .startDelay = 50ms,
                        .last = 21,
                        .sets = chickenCarved,
                        .offers = {doorKey}},
        ItemDisplay{.symbol = "sasddsd97_779", .frame = 1, .offers = {doorKey}},

        exitDoor(),

        // In the examine panels: the box, the paper and the book
        ItemDisplay{.symbol = "sasddsd341_862", .sets = boxOpen, .offers = {stoveKnob}},
        Part{"sasddsd32_855", {{1, useTarget("paper")}, {2, set(pencilDrawerOpen)}}},
        OpenerDoor{.symbol = "sasddsd22_859", .opener = "bk", .whenOpen = set(bookRead)},

        // The same things in the wider views
        fridgePicture(),
        DisplayCopy{.symbol = "afasd_756", .frame = 5, .shows = {thawedKey}},
        DisplayCopy{.symbol = "sasddsd201_738", .then = when(taken(lockedBox), hide("box_mc"))},
        DisplayCopy{.symbol = "sasddsd171_723", .shows = {paper}},
        DisplayCopy{.symbol = "sasddsd176_963", .shows = {paper}},
        DisplayCopy{.symbol = "sasddsd204_904", .shows = {pencil}},
        DisplayCopy{.symbol = "fghfht_981", .sets = ovenOpen, .shows = {roastChicken}},
        DisplayCopy{.symbol = "ghghgh_897", .shows = {roastChicken}},
    };
}

}  // namespace levels::level1
