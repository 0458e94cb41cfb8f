/*
 * Builds the kitchen of the level: the room itself, its close-ups and the pictures of things that
 * show up in several of them. Helpers return poses for one thing, some taking the clip's path
 * because the same thing has another name in each view. Opened doors pass through two flags:
 * entering the room with a door's open flag set also sets its shown flag, which some close-ups
 * wait for. Several views end by setting a flag for a clue that has been seen.
 */
#include "levels/level2/flags.h"
#include "levels/level2/level2.h"

namespace levels::level2 {
namespace {

Poses sink(const Path& clip) {
    // The order follows the play, and the last entry steps back on purpose of the state: with all
    // the conditions true the clip gets frames 2, 3, 4, 5 and then 2 again, the mended tap without
    // the jug. Placed any earlier, the pose for fullJug would be overruled by the frames after it.
    return {{clip, 2, tapMended},
            {clip, 3, jugInSink},
            {clip, 4, tapTurnedOn},
            {clip, 5, tapTurnedOff},
            {taken(fullJug), {showFrame(clip, 2), hide(clip + ".outline")}}};
}

Poses stove(const Path& clip) {
    // The boiled state comes last so that it prevails over the two before it. It passes frame 5
    // explicitly, which the other calls of standsOpen() in the kitchen leave out.
    return {{clip, 2, kettleOnStove},
            {clip, 3, stoveLit},
            standsOpen(clip, kettleBoiled, {boilingKettle, emptyMug}, 5)};
}

Pose fruitMachinePicture(const Path& clip) {
    // The frame is changed first, since the code and the key are then set on what lies inside the
    // clip. All of it hangs on fruitMachinePaid, whereas zs6, the machine's own close-up, goes by
    // fruitMachine.shown.
    return {fruitMachinePaid, {showFrame(clip, 2), showFruitCode(clip), hideTaken(doorKey, clip)}};
}

Pose codeCupboardPicture() {
    // Each item has its own test inside the open state, so the tile and the key can be taken in
    // either order. The path is fixed, so this fits only views that have a clip named numcup.
    return {codeCupboard.open,
            {showFrame("numcup", 2), when(taken(roundTile), hide("numcup.numc1")),
             when(taken(smallKey), hide("numcup.numc2"))}};
}

Pose fridgePicture() {
    // The ice is hidden after the frame change, and only once iceBlock has been taken.
    return {fridgeOpen, {showFrame("cupboard8", 2), when(taken(iceBlock), hide("cupboard8.ice"))}};
}

/// The open door without its way through, which only the door's own close-up has.
Pose doorPicture() {
    // The hiding has to follow the frame change. The door's own close-up, zs14, does not use this
    // picture but poses door1.
    return {kitchenDoorOpen, {showFrame("doo", 3), hide("doo.firstroomopendoorhit")}};
}

// numbered("zs", 14) covers the close-ups zs1 to zs14. zsf4 lies outside that run and is reached
// through zs3.
View kitchen() {
    // Entering the room does more than draw it, because inRoom() and the pose for triangleTile
    // also set flags. A tile taken in zs8 is gone from the fridge's close-up only after the room
    // has set triangleShownGone. The plain pictures come after the doors, so codeCupboardPicture()
    // adds its missing items to a cupboard that inRoom() has already opened.
    return {
        .label = "room1",
        .kind = View::Kind::Room,
        .controls = hotspots("hitplace", numbered("zs", 14)),
        .poses = Poses{inRoom("cupboard1", potCupboard),
                       inRoom("cupboard2", tileCupboard),
                       inRoom("cupboard3", cupCupboard),
                       inRoom("cc.cupboard4", plateCupboard),
                       inRoom("cc.cupboard5", glassCupboard),
                       inRoom("numcup", codeCupboard),
                       inRoom("cupboard7", handleCupboard),
                       inRoom("hitpl", fruitMachine),
                       inRoom("cc.cupboard13", jugCupboard),
                       {"cc.cupboard14", 6, kettleCupboardOpen},
                       {taken(triangleTile), {hide("cu13"), set(triangleShownGone)}},
                       codeCupboardPicture(),
                       fruitMachinePicture("hitpl"),
                       fridgePicture(),
                       doorPicture()} +
                 sink("cc.pi") + stove("cc.st"),
    };
}

View stoveCloseUp() {
    // hit1 goes once kettleOnStove is set and hit19 once stoveLit is. The cupboards around the
    // stove go by open, not shown, so they are right even if the player comes straight from the
    // room that opened them.
    return {
        .label = "zs5",
        .parent = "room1",
        .controls = {useTarget("hit1"), useTarget("hit19")},
        .poses = stove("staw.st") + sink("staw.pipe") +
                 Poses{{kettleOnStove, hide("hit1")},
                       {stoveLit, hide("hit19")},
                       fruitMachinePicture("frcom"),
                       standsOpen("staw.sta", plateCupboard.open),
                       standsOpen("staw.ss", glassCupboard.open, {tapHandle}),
                       {"staw.sts", 2, kettleCupboardOpen},
                       standsOpen("cupboard13", jugCupboard.open, {emptyJug})},
    };
}

View fridgeCloseUp() {
    // thing13 waits for triangleShownGone, which the room sets, rather than testing the tile
    // itself. lemonsSeen is set by the view's closing script, whatever state the fridge is in.
    return {
        .label = "zs9",
        .parent = "room1",
        .controls = useTarget("hit3"),
        .poses = {{"frige", 2, fridgeOpen},
                  {triangleShownGone, hide("thing13")},
                  standsOpen("fd.fd1", jugCupboard.open, {emptyJug}),
                  {"cupboard14", 2, kettleCupboardOpen},
                  standsOpen("cupboard7", handleCupboard.open, {fridgeHandle}),
                  codeCupboardPicture(),
                  doorPicture()},
        .then = set(lemonsSeen),
    };
}

}  // namespace

Pose inRoom(const Path& clip, Door door) {
    // For potCupboard, made by door(1), flag 1 of "open" sets flag 1 of "shopen" as the clip goes
    // to frame 2. While the door is shut neither step runs. It stands outside the unnamed
    // namespace because the dining room uses it too.
    return {door.open, {set(door.shown), showFrame(clip, 2)}};
}

std::vector<View> kitchenViews() {
    // zs3 and zsf4 work as a pair: once the room has set codeCupboard.shown, zs3 passes the player
    // on to zsf4, where roundTile and smallKey are offered. Likewise zs6 has its lock only until
    // fruitMachine.shown is set. A view that poses a door by open needs no such visit to the room
    // first.
    return {
        kitchen(),

        // ----- Cupboards
        {.label = "zs1",
         .parent = "room1",
         .poses = {{"cup1", 2, potCupboard.open},
                   {"cup2", 2, tileCupboard.open},
                   {"cup3", 2, cupCupboard.open},
                   fruitMachinePicture("frcom")}},

        {.label = "zs2",
         .parent = "room1",
         .poses = Poses{{"cupin.cup4", 2, plateCupboard.open},
                        {"cupin.cup5", 2, glassCupboard.open},
                        {"cupin.sc", 2, kettleCupboardOpen},
                        fridgePicture()} +
                  stove("st"),
         .then = set(pineappleSeen)},

        {.label = "zs3",
         .parent = "room1",
         .controls = crockeryLock(),
         .poses = {fridgePicture(), doorPicture()},
         .then = when(codeCupboard.shown, goTo("zsf4"))},

        {.label = "zsf4",
         .parent = "room1",
         .controls = offer({roundTile, smallKey}, "th11mc"),
         .poses = {fridgePicture(), doorPicture()}},

        {.label = "zs4",
         .parent = "room1",
         .controls = useTarget("hit7"),
         .poses = {{"cupinn.cup8", 2, jugCupboard.open},
                   {"cupinn.cup9", 6, kettleCupboardOpen},
                   fridgePicture()}},

        {.label = "zs13",
         .parent = "room1",
         .poses = {{"keycup", 2, handleCupboard.open}, fridgePicture(), doorPicture()}},

        // ----- Appliances and the door
        stoveCloseUp(),
        fridgeCloseUp(),

        {.label = "zs6",
         .parent = "room1",
         .controls = when(!fruitMachine.shown, fruitLock()),
         .poses = Poses{{fruitMachine.shown, {showFrame("frcom", 2), showFruitCode("frcom")}},
                        standsOpen("cupboard3", cupCupboard.open)} +
                  stove("st")},

        {.label = "zs7",
         .parent = "room1",
         .controls = {useTarget("hit2"), useTarget("hit8")},
         .poses = sink("hitin.pipe") + Poses{{tapMended, hide("hit2")}, {jugInSink, hide("hit8")}}},

        {.label = "zs14",
         .parent = "room1",
         .controls = useTarget("hit4"),
         .poses = {{kitchenDoorOpen, {showFrame("door1", 3), hide("hit4")}},
                   standsOpen("cupboard7", handleCupboard.open, {fridgeHandle}),
                   fridgePicture(),
                   codeCupboardPicture()}},

        // ----- The other dishes of fruit
        {.label = "zs8",
         .parent = "room1",
         .controls = offer(triangleTile),
         .then = set(pearsSeen)},

        {.label = "zs10",
         .parent = "room1",
         .poses = {standsOpen("cc.bana", plateCupboard.open),
                   standsOpen("cupboard5", glassCupboard.open, {tapHandle})},
         .then = set(bananasSeen)},

        {.label = "zs11",
         .parent = "room1",
         .poses = {standsOpen("apdoor", handleCupboardSeenOpen, {fridgeHandle}), fridgePicture(),
                   doorPicture()},
         .then = set(applesSeen)},

        {.label = "zs12",
         .parent = "room1",
         .poses = {standsOpen("ocu", potCupboard.open),
                   standsOpen("cupboard2", tileCupboard.open, {squareTile})},
         .then = set(strawberriesSeen)},
    };
}

}  // namespace levels::level2
