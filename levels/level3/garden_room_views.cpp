/*
 * Describes the garden room bg2: the room itself, the copies of its things drawn in it, and the
 * tree of close-ups below it. Flags, locks and taken items hold the state, and the views redraw
 * themselves from these, so a box opened in one close-up also stands open in the others. The box
 * helpers keep such pictures alike, each taking the clip prefix of one view. Visiting has effects
 * too: zoom21 sets friezeSeen, for instance, and the room clears the open flags of two emptied
 * locks. At the end gardenRoomViews joins the three pieces.
 */
#include "levels/level3/level3.h"
#include "levels/level3/locks.h"
#include "levels/level3/poses.h"
#include "levels/level3/puzzles.h"

namespace levels::level3 {
namespace {

// Shared by the room's copy, the doorway and zoom26. An egg taken in zoom26, which offers them,
// therefore also vanishes from the egg boxes in the other two.
const std::vector<Item> twistEggs{yellowTwistEgg, redTwistEgg, blueTwistEgg, greenTwistEgg};

// The three compartments of the left sideboard, which three views show. The arguments after
// `sideboard` name the wheels of the open compartment, and then of the shut one.

Box billBox(const Path& sideboard, const Path& open) {
    // With bgnumbg and bgmr, the box is bgnumbg.hj.kl and the code appears on bgnumbg.hj.kl.bgmr.
    // The shut wheels are called d in each view, so the caller does not pass them.
    const Path clip = sideboard + ".hj.kl";
    return {clip, billLock, "d", billLock.showCode(clip + '.' + open)};
}

Box pumpBox(const Path& sideboard, const Path& second, const Path& fourth) {
    // Only two wheels get a face here, from the second and fourth entries of the code. Indexes
    // count from 0, hence code[1] and code[3]. The clip names are no guide to the position: in
    // zoom22 the fourth entry goes to kl1.bc2.
    const Path clip = sideboard + ".hj.uj";
    return {clip, pumpLock, "u",
            showFrames({clip + '.' + second, clip + '.' + fourth},
                       {pumpLock.code[1], pumpLock.code[3]})};
}

Box castleBox(const Path& sideboard, const Path& open, Path shut) {
    // The shut wheels have a different name in each view (bgct1, ct1 and ct), so here the caller
    // passes them as well. They come last, after the open ones.
    const Path clip = sideboard + ".hj.bgcas";
    return {clip, castleLock, std::move(shut), castleLock.showCode(clip + '.' + open)};
}

// And two of the right sideboard's.

Box mugBox(const Path& sideboard, const Path& open) {
    // The code goes on the open wheels through showShiftedCode, as in the ladybird box, and not
    // through showCode as in the bill and castle boxes. The call has to suit the frames of the
    // wheel clips, so do not swap one for the other.
    const Path clip = sideboard + ".col.cuo";
    return {clip, mugLock, "c", mugLock.showShiftedCode(clip + '.' + open)};
}

Box ladybirdBox(const Path& sideboard, const Path& open) {
    // The same path ending serves bgcolorcub in the room and bg1romm in zoom27, so a change to it
    // affects both pictures.
    const Path clip = sideboard + ".col.ro";
    return {clip, ladybirdLock, "r", ladybirdLock.showShiftedCode(clip + '.' + open)};
}

/// A copy with one frame to go to, whose script sees to its item.
RoomCopy openCopy(const Path& clip, int frame, Flag open) {
    // The clip is named twice, once as the copy and once as what the pose moves. For example,
    // bgpicture goes to frame 2 when pairsFound is set, and until then this pose leaves it alone.
    return {clip, {{clip, frame, open}}};
}

std::vector<RoomCopy> roomCopies() {
    // This box holds two things, the ink card and the heart balloon. Each is hidden by its own
    // test, so taking one leaves the other in the picture.
    const Path dialBox = "bgcolorcub.col.tr";
    // Whatever is taken, opened or changed in a close-up needs its entry here too, or the room
    // would go on showing the old state. The clip names differ from view to view: the memory
    // game's picture is bgpicture here, picture in zoom16 and zspicture in the doorway.
    return {
        looseItem("bgsstoy", basket),
        looseItem("bgthing6", paintedEgg(6)),
        looseItem("bgthing2", paintedEgg(2)),
        looseItem("bgthing12", paintedEgg(12)),
        looseItem("bgthing7", paintedEgg(7)),
        looseItem("bgthing25", starryEgg),
        looseItem("bg1thing4", paintedEgg(4)),
        looseItem("bgthing57", emptyCup),
        openCopy("bgboox", 2, buttonLock.open),
        openCopy("bgzwbox", 2, knobLock.open),
        boxCopy(billBox("bgnumbg", "bgmr")),
        boxCopy(pumpBox("bgnumbg", "bgbc1", "bgbc4")),
        boxCopy(castleBox("bgnumbg", "bgcr1", "bgct1")),
        boxCopy(mugBox("bgcolorcub", "bgcro")),
        boxCopy(ladybirdBox("bgcolorcub", "bg1ro")),
        boxCopy({.clip = dialBox,
                 .lock = dialLock,
                 .whenOpen = {when(taken(inkCard), hide(dialBox + ".bgthing15")),
                              when(taken(heartBalloon), hide(dialBox + ".bgthing30"))}}),
        {"bgthome",
         {{"bgthome", 2, clockSet},
          {taken(seeds), {hide("bgthome.bgbir.thing61"), hide("bgthome.bgbir.bgthing61")}}}},
        openCopy("bgpicture", 2, pairsFound),
        openCopy("bgcycle.cy.pad", 6, coinDropped),
        {"bgeggbox", {hideTaken(twistEggs, "bgeggbox.eggbo")}},
        openCopy("bgpud", 2, tilesSolved),
        {"bgbgegghu", glowBoxPoses("bgbgegghu", "glowegg1", "v")},
        openCopy("bgcoinbox", 5, henHasLaid),
        {"bgbaloon", balloonPoses("bgbaloon")},
        openCopy("bgfinalkeyegg", 3, chocolateCracked),
        {"bgfixt", {{rabbitInRecess, openRabbitHouse("bgfixt")}}},
    };
}

View gardenRoom() {
    // The labels are not in numerical order: zoom25 comes before zoom23, and zoom21 and zoom31 end
    // the list. hotspots gets only a prefix and this list, so sorting it could send a hotspot to
    // the wrong close-up. An emptied bill or ladybird compartment loses its open flag here, and
    // from then on tests of that flag see it as shut.
    return {.label = "bg2",
            .kind = View::Kind::Room,
            .controls = hotspots("hit", {"zoom15", "zoom16", "zoom17", "zoom18", "zoom19", "zoom20",
                                         "zoom25", "zoom23", "zoom24", "zoom26", "zoom27", "zoom28",
                                         "zoom29", "zoom21", "zoom31"}),
            // From here the glowing eggs open their box even if the frieze has not been seen.
            .poses = {{allGlowingEggsSet(), set(glowBoxOpen)}},
            .then = {when(billLock.emptied(), clear(billLock.open)),
                     when(ladybirdLock.emptied(), clear(ladybirdLock.open))}};
}

/// The stable door with much of the room around it, some of that under names of its own.
View doorway() {
    // The door's picture and its link change together: with zoohit20 hidden, binzoom29 and its use
    // target can no longer be reached from here. The mug and castle boxes are built directly
    // instead of through mugBox and castleBox, so they carry no script that shows a code.
    return {.label = "zoom29",
            .parent = "bg2",
            .controls = link("zoohit20", "binzoom29"),
            .poses = Poses{{doorUnlocked, {showFrame("fdoor", 2), hide("zoohit20")}},
                           {"zspicture", 2, pairsFound},
                           hideTaken(twistEggs, "zseggbox.eggbo"),
                           {buttonLock.open, showButtonBoxOpen("zsboox", "zs")},
                           {taken(emptyCup), hide("zsthing57")},
                           {"zszwbox", 2, knobLock.open},
                           {"zscoinbox", 5, henHasLaid}} +
                     Box{"zscolorcub.col.cuo", mugLock, "c"}.poses() +
                     Box{"zscast.hj.bgcas", castleLock, "cv"}.poses()};
}

// The views form a tree through `parent`, and the label given to a link or an approach must match
// a view's. The longest way down is bg2, zoom21, zoom22 and then binzoom222, binzoom22 or
// binzoom211, one for each compartment's lock.
std::vector<View> closeUps() {
    // Links and presses are withheld when they have done their work: ainzoom15 closes once the
    // calendar leaf is taken, ainzoom18 once the seeds are, and clib once pedalPushed is set. Some
    // things are only pictures in one view and are offered a level deeper, such as egg 2 in zoom21
    // and zoom22, so the upper view needs its own pose to hide them. In zoom15 the pose that sets
    // glowBoxOpen stands before the ones that draw the box. It also needs friezeSeen, so without a
    // visit to zoom21 the box waits for a return to the room.
    return {
        // ----- The shelf under the banner
        {.label = "zoom15",
         .parent = "bg2",
         .controls = {when(!taken(calendarLeaf), link("zoohit9", "ainzoom15")),
                      when(!taken(eggCard), link("zoohit10", "ainzoom151")), offer(paintedEgg(6))},
         .poses = Poses{{"bgpu", 2, tilesSolved},
                        {allGlowingEggsSet() && friezeSeen, set(glowBoxOpen)}} +
                  glowBoxPoses("bgegghu", "hjk", "jk")},
        {.label = "ainzoom15", .parent = "zoom15", .controls = letterTiles()},
        {.label = "ainzoom151",
         .parent = "zoom15",
         .controls = {useTarget("hitstobj5"), useTarget("hitstobj6"), useTarget("hitstobj7"),
                      useTarget("hitstobj8")},
         .poses = Poses{{taken(paintedEgg(6)), hide("zoothing6")}} +
                  glowingEggPoses("glowegg.glowegg1")},

        // ----- The left sideboard: the boxes on it, its frieze and its three compartments
        {.label = "zoom19",
         .parent = "bg2",
         .controls = {buttonBox(), offer(emptyCup)},
         .poses = {{buttonLock.open, showButtonBoxOpen("boox", "butt")}}},

        {.label = "zoom20",
         .parent = "bg2",
         .controls = {knobLock.arm("zwbox.bo.e", showFrame("zwbox", 2)), useTarget("hitstobj9")},
         .poses = {{"zwbox", 2, knobLock.open}, {"coinbox", 5, henHasLaid}}},

        {.label = "zoom21",
         .parent = "bg2",
         .controls = {set(friezeSeen), link("zoohit21", "zoom22")},
         .poses = billBox("bg2numbg1", "bgmr").poses() +
                  pumpBox("bg2numbg1", "bgbc1", "bgbc4").poses() +
                  castleBox("bg2numbg1", "cr1", "ct1").poses() +
                  Poses{{taken(paintedEgg(2)), hide("bgwthing2")}}},
        {.label = "zoom22",
         .parent = "zoom21",
         .controls = offer(paintedEgg(2)),
         .poses =
             approach(billBox("bg2numbg", "mr"), "zoohit14", "binzoom222", {{"ophit1", 2}}) +
             approach(pumpBox("bg2numbg", "kl1.bc1", "kl1.bc2"), "zoohit13", "binzoom22",
                      {{"ophit2"}}) +
             approach(castleBox("bg2numbg", "cr", "ct"), "zoohit12", "binzoom211", {{"ophit3"}})},
        lockView("binzoom222", "zoom22", {"numbg.hj.kl", billLock, "d"}),
        lockView("binzoom22", "zoom22", {"numbg1.hj.uj", pumpLock, "u"}),
        lockView("binzoom211", "zoom22", {"cast.hj.cas", castleLock, "l"}),

        // ----- The picnic, with the basket and the rabbit house
        {.label = "zoom28",
         .parent = "bg2",
         .controls = {link("zoohit18", "binzoom281"), link("zoohit19", "binzoom28"),
                      offer(starryEgg)},
         .poses = {{taken(paintedEgg(4)), hide("bgthing4")},
                   {taken(basket), hide("toy")},
                   {rabbitInRecess, openRabbitHouse("bg1fixt")}}},
        {.label = "binzoom28",
         .parent = "zoom28",
         .controls = {offer(paintedEgg(4)), useTarget("hitstobj22")},
         .poses = {{rabbitInRecess, openRabbitHouse("fixt")}}},
        {.label = "binzoom281", .parent = "zoom28", .controls = offer(basket)},

        // ----- The cuckoo clock, the door and the parcel above it
        {.label = "zoom18",
         .parent = "bg2",
         .controls = when(!taken(seeds), link("zoohit11", "ainzoom18")),
         .poses = {{"bg1thome", 2, clockSet}},
         .then = when(clockSet, discard(timeCard, timeCardSpent))},
        {.label = "ainzoom18", .parent = "zoom18", .controls = cuckooClock()},

        doorway(),
        {.label = "binzoom29", .parent = "zoom29", .controls = useTarget("hitstobj23")},

        {.label = "zoom25",
         .parent = "bg2",
         .controls = useTarget("hitstobj13"),
         .poses = balloonPoses("baloon")},

        // ----- The right wall: sweets, mugs and the memory game
        {.label = "zoom17", .parent = "bg2", .then = set(sweetsSeen)},
        {.label = "zoom24", .parent = "bg2", .then = set(mugsSeen)},
        {.label = "zoom16",
         .parent = "bg2",
         .controls = memoryGame(),
         .poses = {{"picture", 2, pairsFound}}},

        // ----- The right sideboard: the eggs on it and its three compartments
        {.label = "zoom26",
         .parent = "bg2",
         .controls = {offer(twistEggs, "eggbox.eggbo"), useTarget("hitstobj16")},
         .poses = {{"finalkeyegg", 3, chocolateCracked}}},

        {.label = "zoom31",
         .parent = "bg2",
         .controls = offer(paintedEgg(7)),
         .poses =
             approach(mugBox("bg2colorcub", "cro"), "zoohit15", "binzoom271", {{"ophit4"}}) +
             approach({"bg2colorcub.col.hy", dialLock}, "zoohit16", "binzoom272", {{"ophit5", 2}})},
        lockView("binzoom271", "zoom31", {"colorcub.col.cuo", mugLock, "c"}),
        {.label = "binzoom272", .parent = "zoom31", .controls = dial()},

        {.label = "zoom27",
         .parent = "bg2",
         .poses = approach(ladybirdBox("bg1romm", "bgro"), "zoohit17", "binzoom273", {{"ophit6"}})},
        lockView("binzoom273", "zoom27", {"romm.col.ro", ladybirdLock, "r"}),

        // ----- The tricycle, with a coin caught in its wheel
        {.label = "zoom23",
         .parent = "bg2",
         .controls = {offer(paintedEgg(12)),
                      when(!pedalPushed,
                           onPress("clib", {showFrame("cycle.cy.pad", 2), set(pedalPushed)}))},
         .poses = {{"cycle.cy.pad", 6, coinDropped}}},
    };
}

}  // namespace

// The copies travel separately from the room, so gardenRoom holds only the poses and scripts that
// concern the room as a whole.
std::vector<View> gardenRoomViews() {
    return roomWithCloseUps(gardenRoom(), roomCopies(), closeUps());
}

}  // namespace levels::level3
