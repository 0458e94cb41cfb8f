/*
 * Describes the kitchen bg1 in the same three pieces as the garden room: the room, its copies and
 * its close-ups. Its cupboards come in two sorts. Those without a lock pair one flag with one item
 * and count as open only while the item is still inside, whereas locked ones are drawn as boxes
 * from the state of their lock. Close-ups set the flags when something is pressed, the copies read
 * them to match, and returning to the room clears the flags of cupboards that have been emptied.
 */
#include "levels/level3/level3.h"
#include "levels/level3/locks.h"
#include "levels/level3/poses.h"
#include "levels/level3/puzzles.h"

namespace levels::level3 {
namespace {

/// A cupboard without a lock: a press on `opener` opens it, and it is shut again once it is empty.
Poses cupboard(const Path& clip, const Path& opener, Flag open, Item item) {
    // The first pose arms the opener while the item is still inside; the second shows an already
    // opened cupboard again on later visits. Once the item is taken both tests fail, even if
    // `open` is still set, so neither pose touches the clip. In some calls the clip is its own
    // opener, as with cub9.
    return {{!taken(item), onPress(opener, {showFrame(clip, 2), set(open)})},
            {clip, 2, open && !taken(item)}};
}

/// The glazed cupboards show their items through the door.
Pose emptiedBehindGlass(Item item, Flag open, Path picture) {
    // The frame alone cannot show that the cupboard is empty, because the item is visible through
    // the shut door too. Its picture is therefore hidden separately, and `picture` is a full path
    // such as cub1.incup.thi8.
    return {taken(item), {clear(open), hide(std::move(picture))}};
}

RoomCopy glazedCopy(const Path& clip, Flag open, Item item, const Path& picture) {
    // Here `picture` is relative to the clip, so bginc.thi8 becomes bgcub1.bginc.thi8. The flag is
    // only read; the room's closing script is what clears it.
    return {clip, {{clip, 2, open && !taken(item)}, {taken(item), hide(clip + '.' + picture)}}};
}

// Takes a Condition and not a Flag so that a caller can add to the test, as the star side does
// with `starSideOpen && !starSideShutAgain`. An open copy also offers its item, which can thus be
// taken without going to the close-up.
RoomCopy cupboardCopy(const Path& clip, Condition open, Item item) {
    return {clip, {{std::move(open) && !taken(item), {showFrame(clip, 2), offer(item, clip)}}}};
}

std::vector<RoomCopy> roomCopies() {
    // The third argument of a box names its shut wheels, and a fourth, where there is one, shows
    // the code on the open ones. The ladle is part of the rabbit's clip, so its hiding is added to
    // the rabbit's poses instead of standing as a loose item.
    return {
        glazedCopy("bgcub1", chinaCupboardOpen, paintedEgg(8), "bginc.thi8"),
        glazedCopy("bgcub2", bowlCupboardOpen, mixingBowl, "bginc1.oth"),
        looseItem("bgthing10", paintedEgg(10)),
        looseItem("bgthing29", pump),
        looseItem("thing5", paintedEgg(5)),
        looseItem("bgthing9", paintedEgg(9)),
        looseItem("backthing1.thing1", paintedEgg(1)),
        cupboardCopy("bgcub5", starSideOpen && !starSideShutAgain, wavyEgg),
        cupboardCopy("bgcub9", inkSideOpen, paintedEgg(11)),
        cupboardCopy("bgcub10", dresserLeftOpen, ringedEgg),
        cupboardCopy("bgcub11", dresserRightOpen && !dresserRightShutAgain, paintedEgg(3)),
        boxCopy({"bgnumcup", dateLock, "numc.n"}),
        boxCopy({"bgfloc", flowerLock, "flo.f"}),
        boxCopy({"bgeggc", eggLock, "eg.ee"}),
        boxCopy({"bgstarcub", starLock, "s"}),
        boxCopy({"bgzwecub", alphabetLock, "a", alphabetLock.showShiftedCode("bgzwecub.bgsu")}),
        boxCopy({"bgnumc2", sweetLock, "nn"}),
        boxCopy({"bgfindpoint", tuneLock, "p"}),
        boxCopy({"bgcmk", inkLock, "a", inkLock.showShiftedCode("bgcmk.bpr")}),
        {"bgwater", tapPoses("bgwater")},
        {"bgrabbit", rabbitPoses("bgrabbit") + Poses{{taken(ladle), hide("bgrabbit.bgthing46")}}},
        {"bgbgfirh", {{"bgbgfirh", 3, fridgeOpen}}},
        {"bgheatbox", ovenPoses("bgheatbox")},
        {"bgmixbox", mixerPoses("bgmixbox")},
    };
}

View kitchen() {
    Script hidePumpBalloons;
    for (const Path& balloon : numbered("panel20_mc.pushpum.af", 4)) {
        // The right side is built from the old script before it is assigned, so each pass keeps
        // the earlier hides and the result covers all four balloons.
        hidePumpBalloons = {hidePumpBalloons, hide(balloon)};
    }
    // zoom14 stands between zoom10 and zoom12 in the list, and its place should be kept. zoom11 is
    // absent because it is reached only from zoom10, once the fridge is open. The tune lock loses
    // its open flag here when emptied, while the star lock's is cleared in zoom12.
    return {
        .label = "bg1",
        .kind = View::Kind::Room,
        .controls = {hidePumpBalloons,
                     hotspots("hit", {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7",
                                      "zoom8", "zoom9", "zoom10", "zoom14", "zoom12", "zoom13"})},
        // What has been emptied counts as shut from now on.
        .then = {when(taken(paintedEgg(8)), clear(chinaCupboardOpen)),
                 when(taken(mixingBowl), clear(bowlCupboardOpen)),
                 when(taken(wavyEgg), clear(starSideOpen)),
                 when(taken(paintedEgg(11)), clear(inkSideOpen)),
                 when(taken(ringedEgg), clear(dresserLeftOpen)),
                 when(taken(paintedEgg(3)), clear(dresserRightOpen)),
                 when(tuneLock.emptied(), clear(tuneLock.open))}};
}

std::vector<View> closeUps() {
    // In zoom14 the pose that returns cub11 to frame 1 stands after the cupboard's own poses,
    // which may have put it on frame 2; the other way round, a door shut again would look open.
    // The rabbit in zoom8 reacts to one click only, since that click sets rabbitTapped, and a
    // rabbit already fed skips frame 2. In zoom6 the oven door can be pressed until the mould is
    // in, and each press clears ovenShutAgain. zoom2 and zoom9 have no controls: visiting them is
    // what sets samplerSeen and flowersSeen.
    return {
        // ----- The dresser, from the top
        {.label = "zoom1",
         .parent = "bg1",
         .controls = offer(paintedEgg(5)),
         .poses = cupboard("cub1", "ophit1", chinaCupboardOpen, paintedEgg(8)) +
                  cupboard("cub2", "ophit2", bowlCupboardOpen, mixingBowl) +
                  Poses{emptiedBehindGlass(paintedEgg(8), chinaCupboardOpen, "cub1.incup.thi8"),
                        emptiedBehindGlass(mixingBowl, bowlCupboardOpen, "cub2.incup1.oth")} +
                  Box{"zsbg1numc2", sweetLock, "nn"}.poses()},

        {.label = "zoom4",
         .parent = "bg1",
         .poses = approach({"bg1eggc", eggLock, "eg.ee"}, "zoohit2", "ainzoom5",
                           {{"ophit14", 3, true}, {"ophit13", 4, true}}) +
                  approach({"bg1numc2", sweetLock, "nn"}, "zoohit1", "ainzoom4", {{"ophit11", 3}}),
         .then = {showIf("ophit12", sweetLock.emptied()),
                  onPress("ophit12", {showFrame("bg1numc2", 4), show("ophit11")})}},
        lockView("ainzoom4", "zoom4", {"numc2", sweetLock, "nn"}),
        lockView("ainzoom5", "zoom4", {"eggc", eggLock, "eg.ee"}),

        {.label = "zoom14",
         .parent = "bg1",
         .poses =
             cupboard("cub10", "cub10", dresserLeftOpen, ringedEgg) +
             cupboard("cub11", "cub11", dresserRightOpen, paintedEgg(3)) +
             approach(
                 {"bg1zwecub", alphabetLock, "a", alphabetLock.showShiftedCode("bg1zwecub.su")},
                 "zoohit8", "ainzoom141", {{"ophit8"}}) +
             approach({"bg1findpoint", tuneLock, "p"}, "zoohit7", "ainzoom14", {{"ophit21", 2}}) +
             Poses{{"bg1findpoint", 2, tuneLock.open}, {"cub11", 1, dresserRightShutAgain}}},
        {.label = "ainzoom14",
         .parent = "zoom14",
         .controls = tuneSliders(),
         .poses = {{"findpoint", 2, tuneLock.open}}},
        lockView("ainzoom141", "zoom14", {"zwecub", alphabetLock, "a"}),

        // ----- The window, the sink and the mixer, and the cupboards under them
        {.label = "zoom9", .parent = "bg1", .then = set(flowersSeen)},

        {.label = "zoom7",
         .parent = "bg1",
         .controls = {useTarget("hitstobj2"), useTarget("hitstobj19"), useTarget("hitstobj20")},
         .poses = tapPoses("water") + mixerPoses("mixbox")},

        {.label = "zoom13",
         .parent = "bg1",
         .poses = cupboard("cub9", "cub9", inkSideOpen, paintedEgg(11)) +
                  approach({"bg1cmk", inkLock, "a", inkLock.showShiftedCode("bg1cmk.pr")},
                           "zoohit6", "ainzoom13", {{"ophit7"}})},
        lockView("ainzoom13", "zoom13", {"cmk", inkLock, "t"}),

        // ----- The range, with the recipe above it
        {.label = "zoom5", .parent = "bg1"},

        {.label = "zoom6",
         .parent = "bg1",
         .controls = {set(knobsSeen), offer(paintedEgg(1), "backthing"),
                      when(!mouldInOven, onPress("dd1", {showFrame("heatbox", 2), set(ovenOpened),
                                                         clear(ovenShutAgain)}))},
         .poses = ovenPoses("heatbox")},

        // ----- The shelves, and the cupboards under them
        {.label = "zoom3",
         .parent = "bg1",
         .controls = offer({paintedEgg(10), pump, paintedEgg(9)}),
         .poses = approach({"bg1numcup", dateLock, "numc.n"}, "zoohit3", "ainzoom51",
                           {{"ophit18", 2, true}, {"ophit17", 3, true}}) +
                  approach({"bg1floc", flowerLock, "flo.f"}, "zoohit4", "ainzoom52", {}),
         .then = when(flowerLock.emptied(), onPress("bg1floc", showFrame("bg1floc", 2)))},
        lockView("ainzoom51", "zoom3", {"numcup", dateLock, "numc.n"}),
        lockView("ainzoom52", "zoom3", {"floc", flowerLock, "flo.f"}),

        {.label = "zoom12",
         .parent = "bg1",
         .poses = cupboard("cub5", "ophit3", starSideOpen, wavyEgg) +
                  approach({"bg1starcub", starLock, "s"}, "zoohit5", "ainzoom12",
                           {{"ophit10", 2, true}}),
         .then = when(starLock.emptied(), clear(starLock.open))},
        lockView("ainzoom12", "zoom12", {"starcub", starLock, "s"}),

        // ----- The fridge, the sampler above it and the rabbit at its foot
        {.label = "zoom2", .parent = "bg1", .then = set(samplerSeen)},

        {.label = "zoom10",
         .parent = "bg1",
         .controls = useTarget("hitstobj4"),
         .then = when(fridgeOpen, goTo("zoom11"))},
        {.label = "zoom11", .kind = View::Kind::FollowOn, .poses = {{"bgfirh", 3, fridgeOpen}}},

        {.label = "zoom8",
         .parent = "bg1",
         .controls = {useTarget("hitstobj3"),
                      when(!taken(ladle) && !rabbitTapped,
                           onClick("rabit", {when(!rabbitFed, showFrame("rabit", 2)),
                                             set({rabbitAwake, rabbitTapped})}))},
         .poses = rabbitPoses("rabit")},
    };
}

}  // namespace

std::vector<View> kitchenViews() {
    // The close-ups name bg1 as their parent, directly or through another close-up, except zoom11,
    // which has none and follows on from zoom10.
    return roomWithCloseUps(kitchen(), roomCopies(), closeUps());
}

}  // namespace levels::level3
