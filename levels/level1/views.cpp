/*
 * Lays out the two rooms and their close-ups. Controls say what can be pressed, picked up or used
 * in a view, poses turn flags back into frames, and a closing script handles the stove. The flags
 * are set by the parts, locks and rules, so a view only reads them. Helpers build the poses that a
 * room and its close-ups share, which keeps the two pictures alike.
 */
#include "levels/level1/flags.h"
#include "levels/level1/level1.h"

namespace levels::level1 {
namespace {

// The flags pile up: with the door open all three are set, and the clip is to end on frame 4. The
// poses therefore go from the earliest stage to the latest, and the last one that holds decides.
Poses fridge() {
    return {{"refre", 2, freezerOpen}, {"refre", 3, handleFitted}, {"refre", 4, fridgeOpen}};
}

/// The board is a faint outline until it is laid.
Poses carvingPlace(int carvedFrame) {
    // The stages run in order here too: with board and chicken laid but nothing carved, the clip
    // gets alpha 1, then frame 2, then 3. The carved frame is a parameter because page5 passes 5,
    // its frame 4 being where the knife rule starts the carving, while the wider views pass 4.
    return {when(boardLaid, setAlpha("meetplates_mc", 1), setAlpha("meetplates_mc", 0.3)),
            {"meetplates_mc", 2, boardLaid},
            {"meetplates_mc", 3, chickenOnBoard},
            {"meetplates_mc", carvedFrame, chickenCarved}};
}

/// The carving place in the wider views, with the key in the carved bird until it is taken.
Poses carvingPlaceCopy() {
    // Added at the end, so that the clip already stands on its carved frame when the key is hidden
    // in it.
    return carvingPlace(4) + Poses{hideTaken(doorKey, "meetplates_mc")};
}

// In page3 stove() moves itself on from frame 2; these copies have to be given their frame from
// the flags. Frame 4, the ice in the pan, needs no case, because the plan's onEntry turns iceInPan
// into iceThawed.
Script stovePicture(Duration delay) {
    // The tests do not exclude each other: a lit stove with a pan goes to 2 and then to 3, so
    // their order matters.
    return afterIfStill(delay,
                        {when(stoveLit, showFrame("own", 2)), when(panOnStove, showFrame("own", 3)),
                         when(iceThawed, showFrame("own", 5))});
}

// Frame 5 is the one on which the apple's marker sets appleMoved, so the copies jump straight to
// the end of the movement.
Poses applePicture() {
    return {{"apple_mc", 5, appleMoved}, hideTaken(smallKey)};
}

/// A close-up of a drawer or door that opens when pressed.
View opener(std::string label, std::string parent, const Path& clip, Flag open) {
    // Pressing only shows frame 2; the flag is set by the display inside the clip. The caller has
    // to pass that same flag, as with bdn1_mc and boxDrawerOpen, or the drawer would not be posed
    // open on a later visit.
    return {.label = std::move(label),
            .parent = std::move(parent),
            .controls = onPress(clip, showFrame(clip, 2)),
            .poses = {{clip, 2, open}}};
}

}  // namespace

// A close-up is reached through the hotspots of its room or a link from another close-up, so a new
// page needs an entry there as well as here.
std::vector<View> views() {
    return {
        // ----- The stove's side of the kitchen
        {.label = "bg1",
         .kind = View::Kind::Room,
         .controls = {hotspots("hit", {"page1", "page3", "page5", "page8", "page9"}),
                      offer({battery, carvingBoard}), tileLock()},
         .poses = Poses{showIf("tiles_mc", tilesSolved),
                        {tilesSolved,
                         {showFrame("tiles_mc", 7), hide("wall_mc.f2_mc"), hide("wall_mc.f4_mc")}},
                        {"fdraw_mc", 2, boxDrawerOpen},
                        {"no_mc", 2, paperDrawerOpen}} +
                  fridge() + carvingPlaceCopy(),
         .then = stovePicture(0ms)},

        opener("page1", "bg1", "bdn1_mc", boxDrawerOpen),

        // From its second frame the stove finds its own way to where it was left.
        {.label = "page3",
         .parent = "bg1",
         .then = afterIfStill(10ms, when(stoveLit, showFrame("own", 2)))},

        {.label = "page5",
         .parent = "bg1",
         .controls = useTarget("meetplates_mc"),
         .poses = carvingPlace(5)},

        {.label = "page8",
         .parent = "bg1",
         .controls = drawerLock(),
         .poses = {{"no_mc", 2, paperDrawerOpen}}},

        {.label = "page9",
         .parent = "bg1",
         .controls = {onPress("refre.up_mc",
                              when(handleFitted, showFrame("refre", 4), showFrame("refre", 2))),
                      offer({battery, carvingBoard}), link("stov_mc", "page3"),
                      link("chiken_mc", "page5"), link("cup", "page8")},
         .poses = fridge() + Poses{{"nodraw1_mc", 2, paperDrawerOpen}} + carvingPlaceCopy(),
         .then = stovePicture(10ms)},

        // ----- The door's side
        {.label = "bg2",
         .kind = View::Kind::Room,
         .controls = hotspots("kit", {"page2", "page4", "page6", "page7", "page10", "page11"}),
         .poses =
             applePicture() +
             Poses{{"clock_mc", 2, clockRunning},
                   {"bdh1_mc", 2, pencilDrawerOpen},
                   {"micro", 2, ovenOpen},
                   {"lastdoor_mc", 2, keyInDoor},
                   {cupboardOpen, {showFrame("cupboard", 2), hideTaken(fryingPan, "cupboard")}},
                   {bookDrawerOpen, {showFrame("draw2_mc", 2), hideTaken(book, "draw2_mc")}}}},

        {.label = "page2",
         .parent = "bg2",
         .controls = useTarget("clock_mc"),
         .poses = {{"clock_mc", 2, clockRunning}}},

        {.label = "page4",
         .parent = "bg2",
         .controls = {onPress("apple_mc", {disarm("apple_mc"), playFrom("apple_mc", 2)}),
                      offer(smallKey)},
         .poses = {{appleMoved, {disarm("apple_mc"), showFrame("apple_mc", 5)}}}},

        opener("page6", "bg2", "bdh1_mc", pencilDrawerOpen),
        opener("page7", "bg2", "oven_mc", ovenOpen),

        {.label = "page10",
         .parent = "bg2",
         .controls = onPress("own_mc", showFrame("own_mc", 2)),
         .poses = {{"own_mc", 2, ovenOpen}, {"fdoor_mc", 2, keyInDoor}}},

        {.label = "page11",
         .parent = "bg2",
         .controls = {link("ap_mv", "page4"), useTarget("cupboard"), useTarget("draw2_mc")},
         .poses = applePicture() +
                  Poses{{"cupboard", 2, cupboardOpen}, {"draw2_mc", 2, bookDrawerOpen}}},
    };
}

}  // namespace levels::level1
