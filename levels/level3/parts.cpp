/*
 * Ties symbol names to behaviour: cupboards and boxes that offer what they hold, devices that run
 * through frames, and the working pieces of the examine panels. Scripts hang on frame numbers, so
 * a clip that reaches a frame, by a pose, a press or the end of a run, gets the script for its
 * next step. Progress is kept in flags, and the poses in poses.cpp use them to put a clip back on
 * the frame it had reached. The two files therefore have to agree on frame numbers. Many things
 * have one symbol for the close-up and another for the room.
 */
#include "levels/common/parts.h"

#include "levels/common/cupboard_interior.h"
#include "levels/common/lidded_close_up.h"
#include "levels/common/wheel_faces.h"
#include "levels/common/wheel_lock.h"
#include "levels/level3/level3.h"
#include "levels/level3/locks.h"
#include "levels/level3/poses.h"

namespace levels::level3 {
namespace {

using Parts = std::vector<Part>;
using Lid = std::vector<LiddedCloseUp::LidButton>;

// The step time that the runs here share, except for the hen's quick second run.
constexpr Duration beat = 100ms;

// Painted egg 8, the mixing bowl and the wavy egg are each offered by two symbols, one of them in
// the room, so a change of contents has to be made in both places.
Parts cupboards() {
    return {
        CupboardInterior{.symbol = "fdsg_2819",
                         .offers = paintedEgg(8),
                         .opener = "/ophit1",
                         .whenShut = when(taken(paintedEgg(8)), hide("incup.thi8"))},
        CupboardInterior{.symbol = "vcxgcfh_2820", .offers = mixingBowl, .opener = "/ophit2"},
        CupboardInterior{.symbol = "xzmcncxzcxzcopy3_2944", .offers = wavyEgg, .opener = "/ophit3"},
        ItemDisplay{.symbol = "xzmcncxzcxzcopy7_2966", .offers = {paintedEgg(11)}},
        ItemDisplay{.symbol = "mn_n_mcopy6_2145", .offers = {ringedEgg}},
        CupboardInterior{.symbol = "xzmcncxzcxzcopy2_2988",
                         .offers = paintedEgg(3),
                         .closeButton = "kl",
                         .closable = taken(paintedEgg(3)),
                         .onClose = set(dresserRightShutAgain)},

        // In the room
        CupboardInterior{
            .symbol = "mn_n_mcopy18_1992", .offers = paintedEgg(8), .closeButton = "closecub1"},
        CupboardInterior{.symbol = "mn_n_mcopy20_2120", .offers = mixingBowl},
        CupboardInterior{.symbol = "vch_2126",
                         .offers = wavyEgg,
                         .closeButton = "closecub3",
                         .onClose = set(starSideShutAgain)},
    };
}

// ----- The boxes behind the locks. Frame 3 is ajar, and frame 4 open and empty.

Lid shutsAgain(Path close) {
    // A lid button is given as its path, the frame it works on and the frame it leads to. This one
    // goes from open, 2, straight to shut, 1, without stopping ajar.
    return {{std::move(close), 2, 1}};
}

// The lid goes back and forth between 2 and 3 and doesn't reach frame 4.
Lid swingsBack(Path close, Path reopen) {
    return {{std::move(close), 2, 3}, {std::move(reopen), 3, 2}};
}

// After the first press the lid goes back and forth between 3 and 4, and no button leads back to
// frame 2.
Lid swingsOn(Path close, Path reopen, Path closeAgain) {
    return {{std::move(close), 2, 3}, {std::move(reopen), 3, 4}, {std::move(closeAgain), 4, 3}};
}

// The contents come from the lock itself, so the box offers just what the lock's emptied() waits
// for. `flag` must differ from box to box, or two boxes would share one od flag.
LiddedCloseUp lidded(std::string symbol, const Lock& lock, Path hotspot, int flag, Lid lid) {
    return {std::move(symbol), lock.holds, std::move(hotspot), Flag{"od", flag}, std::move(lid)};
}

Parts liddedBoxes() {
    LiddedCloseUp flourBin = lidded("_87_2879", dateLock, "/zoohit3", 11, shutsAgain("close3"));
    // This bin can return to frame 1, where its wheels are in sight, so once it is empty they are
    // set to 2607 again. The condition is the bin's own `emptied`, which is why the bin is built
    // first and changed afterwards.
    flourBin.whenShut = when(flourBin.emptied, dateLock.showCode("numc.n"));
    LiddedCloseUp castleBox = lidded("sdzxf_3114", castleLock, "/zoohit12", 18,
                                     swingsOn("close10", "close10c", "close10cc"));
    // Poses the wheels under `cr` to spell CASTLE in the emptied box.
    castleBox.whenEmptied = castleLock.showCode("cr");
    // The sweet lock's box has a lid of its own kind: it goes from 2 to 3 and then to 4, and stays
    // there because no button leads on from frame 4.
    return {
        flourBin,
        lidded("dxhgrft_2870", flowerLock, "/zoohit4", 12, swingsBack("close4", "close4c")),
        lidded("sdfesdg_2903", sweetLock, "/zoohit1", 13, {{"close1", 2, 3}, {"close1c", 3, 4}}),
        lidded("rgdfthn_2895", eggLock, "/zoohit2", 14, swingsBack("close2", "close2c")),
        lidded("dgfhjug_2950", starLock, "/zoohit5", 15, shutsAgain("close5")),
        lidded("rdg_2967", inkLock, "/zoohit6", 27, swingsOn("close6", "close6c", "close6cc")),
        lidded("dxfgdhb_2990", alphabetLock, "/zoohit8", 17,
               swingsOn("close7", "close7c", "close7cc")),
        lidded("SAFSD_3093", billLock, "/zoohit14", 20, swingsBack("close8", "close8c")),
        lidded("awsdawsfs_3100", pumpLock, "/zoohit13", 19, swingsOn("kl1h", "klr", "klrr")),
        castleBox,
        lidded("axdf_3168", ladybirdLock, "/zoohit17", 24,
               swingsOn("close12", "close12c", "close12cc")),
        lidded("gjh_3149", mugLock, "/zoohit15", 26, swingsOn("close11", "close11c", "close11cc")),
        lidded("asdfst_3144", dialLock, "/zoohit16", 25, swingsBack("kl2", "klr2")),
    };
}

/// The same boxes in the other views, and whatever else just offers what it holds.
Parts displays() {
    // The seeds' ribbon is hidden here for a clip that is shown after the seeds were taken. The
    // moment of picking them up is handled by the plan's onPickUp script.
    Parts all{
        ItemDisplay{.symbol = "dfsdgtd_2987", .offers = tuneLock.holds, .then = hide("/zoohit7")},
        ItemDisplay{.symbol = "xzsfv_3012", .offers = {calendarLeaf}, .then = hide("/zoohit9")},
        ItemDisplay{.symbol = "sfsdhy_3025", .offers = {eggCard}, .then = hide("/zoohit10")},
        ItemDisplay{.symbol = "ytjyu_3049",
                    .then = {hide("/zoohit11"), offer(seeds, "bir"),
                             when(taken(seeds), hide("bir.bgthing61"))}},
        ItemDisplay{.symbol = "drgdfh_2939", .frame = 3, .offers = {ladle}},
        ItemDisplay{.symbol = "vbnbbnbnb_2205",
                    .frame = 3,
                    .then = {offer(butter, "gbi"), offer(milk, "dfgfh")}},
    };
    // Gives several symbols the same offers. Passing a lock's `holds` keeps the other views in
    // line with the lock: a new item in inkLock turns up in both of its displays without a change
    // here.
    const auto add = [&](const std::vector<Item>& offers, const std::vector<std::string>& symbols) {
        for (const std::string& symbol : symbols) {
            all.push_back(ItemDisplay{.symbol = symbol, .offers = offers});
        }
    };
    add(sweetLock.holds, {"mn_n_mcopy11_1979"});
    add(eggLock.holds, {"mn_n_mcopy9_1962"});
    add(dateLock.holds, {"DSWETG_2919"});
    add(flowerLock.holds, {"mn_n_mcopy7_1950"});
    add(starLock.holds, {"mn_n_mcopy4_2196"});
    add(inkLock.holds, {"ASadfs_2960", "xzmcncxzcxzcopy4_2184"});
    add(tuneLock.holds, {"mn_n_mcopy5_1989"});
    add(alphabetLock.holds, {"hjnhgk_2133", "xzmcncxzcxzcopy_3011"});
    add(castleLock.holds, {"QESAWRF_2587", "bmmbnmbnmcopy6_3083", "jiuhylok_3088"});
    add(pumpLock.holds, {"bmmbnmbnmcopy7_2585"});
    add(billLock.holds, {"bmmbnmbnmcopy8_2574"});
    add(mugLock.holds, {"SDFVDXG_2620", "bmmbnmbnmcopy9_3136"});
    add(ladybirdLock.holds, {"SDSFG_2602", "bmmbnmbnmcopy11_3137"});
    // The knob lock and the button lock have no entry in liddedBoxes(), so their contents are
    // offered through these displays.
    add(knobLock.holds, {"arfsedyru_3204"});
    add(buttonLock.holds, {"jll_k_3061", "bgfjm_2739", "cxvncvcxvcopy3_3209"});
    add({calendarLeaf}, {"nbmnbmnbm_3029", "sdstzg_2652"});
    add({eggCard}, {"hnmb_2694", "zfcxdgh_3037"});
    add({fridgeKey}, {"cxvncxvxcv_2736"});
    add({castleCard}, {"kmmnbmn_2763"});
    add({mallet}, {"bmbnmnbm_2634"});
    return all;
}

// ----- Things that move. Where a room has a copy, `done` is what only the close-up does.

Part kitchenTap() {
    // The frames go with the flags that tapPoses() reads: 2 for the cup under the tap, 3 for
    // running water and 4 for the full cup. Each click changes both together, so that coming back
    // to the view shows the same stage.
    return {"adsatg_2930",
            {{2, onClick("tabopen", {showFrame(itself, 3), set(tapRunning)})},
             {3, onClick("tabopen2", {showFrame(itself, 4), set(cupFilled)})},
             {4, {hide("/hitstobj2"), offer(cupOfWater)}}}};
}

/// Shut, open, loaded, baking, and open again.
Part ovenCopy() {
    // The frames match ovenPoses(). Pressing hb3 on the loaded oven, frame 3, leads to 4 with
    // `baking`, and hb4 leads from there to 5 with `baked`.
    return {"aedazsf_2084",
            {{2, leadsTo("hb2", 1, ovenShutAgain)},
             {3, leadsTo("hb3", 4, baking)},
             {4, leadsTo("hb4", 5, baked)},
             {5, offer(bakedRabbit)}}};
}

Part oven() {
    // Starts from the copy's scripts and changes only what differs close up. Frames 3 and 4 stay
    // as they are in the room, so a change to them in ovenCopy() reaches both.
    Part part{"bn_b_n_n__2926", ovenCopy().frames};
    // The copy has no script for frame 1; this adds one. The clip /dd1 is shown while the oven is
    // shut and hidden again by frames 2 and 5.
    part.frames[1] = show("/dd1");
    // Shutting the oven sets one flag and clears the other, since ovenPoses() picks frame 2 by
    // ovenOpened and frame 1 by ovenShutAgain.
    part.frames[2] = {
        hide("/dd1"), useTarget("hitstobj21"),
        onPress("hb2", {showFrame(itself, 1), set(ovenShutAgain), clear(ovenOpened)})};
    part.frames[5] = {hide("/dd1"), offer(bakedRabbit)};
    return part;
}

/// A run for each ingredient.
Part mixer(std::string symbol, Script done) {
    // Each run ends on the frame where mixerPoses() rests the bowl. Milk, for example, plays 6 to
    // 7, and milkIn poses frame 7, so a player who comes back sees the result without the run.
    // Move an end frame here and the pose must move too.
    return StagedDevice{
        std::move(symbol),
        {{2, 5, beat}, {6, 7, beat}, {8, 9, beat}, {10, 11, beat}, {12, 13, beat}, {14, 17, beat}},
        {{18, std::move(done)}}};
}

// The first run stops on 4, the frame that mixerPoses() gives the laid mould; the second ends on
// 6, where the filled mould can be taken.
Part mouldOnBoard(std::string symbol, Script done) {
    return StagedDevice{std::move(symbol),
                        {{2, 4, beat}, {5, 6, beat}},
                        {{6, {std::move(done), offer(filledMould)}}}};
}

Part chocolateEgg(std::string symbol, Script done) {
    return TimedAnimation{.symbol = std::move(symbol),
                          .run = {2, 3, beat},
                          .then = {std::move(done), offer(doorKey, "hg")}};
}

// The run stops on 4, and a beat later the clip jumps over frame 5 to 6. coinDropped is set with
// that jump and not when the pedal is pressed, and the coin can be taken from frame 6 on.
Part pedal(std::string symbol, Script done) {
    return StagedDevice{std::move(symbol),
                        {{2, 4, beat}},
                        {{4, after(beat, {showFrame(itself, 6), set(coinDropped)})},
                         {6, {std::move(done), offer(coin)}}}};
}

// Two runs meet on frame 3: the first step takes a beat, and the rest go by at 10 ms each.
// henHasLaid is set on frame 5, before the egg is offered.
Part hen(std::string symbol, Script done) {
    return StagedDevice{std::move(symbol),
                        {{2, 3, beat}, {3, 5, 10ms}},
                        {{5, {set(henHasLaid), std::move(done), offer(chequeredEgg)}}}};
}

Part stableDoor() {
    return TimedAnimation{
        .symbol = "wedawsrf_2786", .run = {2, 3, beat}, .then = {escape(), hideStrip()}};
}

// An empty script marks the copy in the room, while its twin hides the close-up's hotspot. The
// mixer and the mould on the board both hide /hitstobj20, as either can end with the filled mould
// on offer.
Parts devices() {
    return {
        kitchenTap(),
        oven(),
        ovenCopy(),
        mixer("aaEdSD_2932", {hide("/hitstobj20"), offer(filledMould)}),
        mixer("cbmjhb__2149", {}),
        mouldOnBoard("SDZFYU_2933", hide("/hitstobj20")),
        mouldOnBoard("ghvhjmhbkm__2173", {}),
        chocolateEgg("asdafds_3140", hide("/hitstobj16")),
        chocolateEgg("vxcvnxvxvcxvxcv_2780", {}),
        pedal("gkjmhgl_3129", hide("/clib")),
        pedal("kbnmbmbmbn_2569", {}),
        hen("sfdsxghf_3076", hide("/hitstobj9")),
        hen("vncxvncxvcxv_2690", {}),
        stableDoor(),

        // The parcel's places for balloons
        UseTargetHolder{"mbnmbnmbnmb_2769", {"hitstobj10"}},
        UseTargetHolder{"xcmvnxcvxcv_2767", {"hitstobj11"}},
        UseTargetHolder{"kjh_mn_nm_m_2771", {"hitstobj12"}},
        UseTargetHolder{"lmn_mn_nm__2777", {"hitstobj14"}},
        UseTargetHolder{"l_mn_mn_m_2774", {"hitstobj15"}},
    };
}

// ----- In the examine panels, and their items' icons

/// Three frames for each balloon, and then the pump rests on frame 16.
Part airPump() {
    StagedDevice device{.symbol = "hvxcvmnxvcvcopy4_2361", .frames = {{16, showBlownUp("af")}}};
    int balloon = 0;
    // The first frames of the four runs, which end on 4, 8, 11 and 15. They aren't evenly spaced,
    // so they are listed and not computed.
    for (const int first : {2, 6, 9, 13}) {
        device.runs.push_back({first, first + 2, beat});
        // The flag has to be set before the step to 16, because that frame's script shows the
        // balloons whose flags it finds set. The list's order gives the balloon its number: the
        // run from 9 is balloon 3.
        device.frames[first + 2] = {set(blownUp(++balloon)), step(beat, 16)};
    }
    return device;
}

/// What the ends of the twist eggs show, from frame 1. Each end has the motifs in an order of its
/// own.
enum class Motif { heart, diamond, moon, star };
using enum Motif;
// A motif's place here is its frame. The heart is fourth on yellowTop and first on yellowBottom,
// so the yellow egg opens on 4 and 1. The icons in panels.cpp repeat such results as plain
// numbers, so reordering a wheel means changing them too.
constexpr Wheel yellowTop{diamond, moon, star, heart};
constexpr Wheel yellowBottom{heart, moon, star, diamond};
constexpr Wheel redTop{heart, moon, star, diamond};
constexpr Wheel redBottom{moon, star, heart, diamond};
// The moon is fourth on blueTop and second on blueBottom, which makes the target 4 and 2.
constexpr Wheel blueTop{heart, diamond, star, moon};
constexpr Wheel blueBottom{diamond, moon, star, heart};
constexpr Wheel greenTop{heart, diamond, moon, star};
constexpr Wheel greenBottom{diamond, moon, star, heart};

/// Both ends must be turned to match the middle: `ends` 1 is the top, and 2 the bottom.
Part twistEgg(std::string symbol, const Path& ends, std::vector<int> match, Flag open,
              Script reveal) {
    // The wheels turn through frames 1 to 4. For the red, blue and green eggs the reveal puts the
    // top end itself on frame 5, outside that range; the yellow egg reveals through a clip of its
    // own, and its top stays on the heart.
    const Script lock = WheelLock{.wheels = numbered(ends, 2),
                                  .states = 4,
                                  .target = std::move(match),
                                  .event = Pointer::Click,
                                  .onSolved = {std::move(reveal), set(open)}};
    // An egg that is already open isn't armed again, so its ends can't be turned away from the
    // match when the panel is next shown.
    return {std::move(symbol), {{1, when(!open, lock)}}};
}

// The flower pot's runs end on 3, 8 and 10, the same frames that mirrorPot() gives the icon for
// sown, watered and grown. The red, blue and green balloons are offered on frame 5, which is where
// solving leaves the top of their eggs.
Parts examinables() {
    return {
        UseTargetHolder{"TRFUFIKY_2254", {"hitstobj1"}},

        UseTargetHolder{"cxzv_2360", {"hitstobj17"}},
        airPump(),

        UseTargetHolder{"awdfs_2283", {"hitstobj18"}},
        StagedDevice{
            "jghul_2285", {{2, 3, beat}, {4, 8, beat}, {9, 10, beat}}, {{10, offer(carrot)}}},

        // The middles have a heart, a diamond, a moon and a star.
        twistEgg("sdzfv_2304", "scol1.sco.ce", faces({yellowTop, yellowBottom}, {heart, heart}),
                 yellowEggOpen, showFrame("scol1.sco.sce1", 2)),
        twistEgg("sdcxzgf_2311", "scol2.sco2.cce", faces({redTop, redBottom}, {diamond, diamond}),
                 redEggOpen, showFrame("scol2.sco2.cce1", 5)),
        twistEgg("aDsf_2343", "scol3.sco3.ccce", faces({blueTop, blueBottom}, {moon, moon}),
                 blueEggOpen, showFrame("scol3.sco3.ccce1", 5)),
        twistEgg("zvgfcxb_2350", "scol4.sco4.cccee", faces({greenTop, greenBottom}, {star, star}),
                 greenEggOpen, showFrame("scol4.sco4.cccee1", 5)),
        ItemDisplay{.symbol = "_m_nm_ncopy8_2307", .offers = {yellowBalloon}},
        ItemDisplay{.symbol = "_m_nm_ncopy9_2314", .frame = 5, .offers = {redBalloon}},
        ItemDisplay{.symbol = "_m_nm_ncopy10_2346", .frame = 5, .offers = {blueBalloon}},
        ItemDisplay{.symbol = "_m_nm_ncopy11_2353", .frame = 5, .offers = {greenBalloon}},
    };
}

}  // namespace

std::vector<Part> parts() {
    return cupboards() + liddedBoxes() + displays() + devices() + examinables();
}

}  // namespace levels::level3
