#include "levels/common/parts.h"

#include "levels/common/colour_record.h"
#include "levels/level10/flags.h"
#include "levels/level10/level10.h"

namespace levels::level10 {
namespace {

constexpr Pace pace{300ms};
constexpr int red = 2, yellow = 3, orange = 4;  // As frames of a wheel or a swatch.

/// Takes water, then coffee, and can then be read from near.
Part jug() {
    return StagedDevice{
        .symbol = "fhrh_4199",
        .runs = {pace.busyRun(3, 5)},
        .frames = {{2, useTarget("hitobj7")}, {5, leadsTo("zoomcoffee", 6, jugRead)}}};
}

/// Takes the pad, then the pole.
Part mopInTheMaking() {
    return StagedDevice{.symbol = "gfbhdfgk_4194",
                        .runs = {pace.busyRun(2, 3), pace.busyRun(4, 6)},
                        .frames = {{3, useTarget("hitobj3")}, {6, offer(mop)}}};
}

Part boxOfTissues() {
    return {"rtyury_4204",
            {{1, leadsTo("tissuebox1", 2, tissueBoxOpen)},
             {2, leadsTo("tissuebox2", 3, tissuePulled)},
             {3, offer(tissue)}}};
}

/// Frame 2 holds its lock, which opens it to frame 3.
Part lockedBox() {
    return {"fgghg_4215", {{1, leadsTo("puzz1", 2, boxLockSeen)}, {3, offer(doorKey)}}};
}

/// Once its tap runs it washes the cloth.
Part basin() {
    return StagedDevice{.symbol = "kdaf_4299",
                        .runs = {pace.busyRun(3, 6)},
                        .frames = {{1, leadsTo("water1", 2, tapRunning)},
                                   {2, useTarget("hitobj9")},
                                   {6, offer(washedCloth)}}};
}

/// Once it is open a press shows its dishes, until the view is left.
Part oven() {
    return {"hgdh_4117", {{2, leadsTo("cooker1", 3)}}};
}

/// Holds a drawer of its own.
Part eggCupboard() {
    const Script pull = {hide("dreys"), set(eggDrawerOpen), showFrame("drey1", 2)};
    return {"GHSDHHcopy5_4316",
            {{2, {onPress("dreys", pull), when(eggDrawerOpen, hide("dreys"))}}}};
}

Part eggDrawer() {
    return {"FSGSGSFA_4080", {{2, link("clues", "s33")}}};
}

/// Seen from near, the key turns; the player then steps back, from wherever they have gone.
Part doorLock() {
    return StagedDevice{.symbol = "HGFDHDHcopy_4333",
                        .runs = {pace.busyRun(3, 4)},
                        .frames = {{4, after(pace.beat, goTo("s42"))}}};
}

Part exitDoor() {
    return {"HGFDHDHcopy2_4341",
            {{4, leadsTo("escapedoor", 5, doorOpen)}, {5, {busy(), hideBack(), escape()}}}};
}

}  // namespace

std::vector<Part> parts() {
    const Script swatches = showRecordedColours(numbered("z", 3));
    return {
        // Where the napkins are found
        OpenerDoor{.symbol = "jfdafjak_4090",
                   .opener = "glowes1",
                   .sets = {glovesMoved},
                   .offers = {smallKey}},
        StagedDevice{.symbol = "sfsgg_4235",
                     .runs = {pace.runTo(5)},
                     .frames = {{4, idle()}, {5, offer(redNapkin)}}},
        OpenerDoor{.symbol = "GFGSG_4067",
                   .opener = "scdraw",
                   .sets = {napkinDrawerOpen},
                   .offers = {orangeNapkin}},

        // The napkins, in their panels and as icons
        SequenceRecorder{"gdgsdf_4185", "red1", redUnfolded, redRecorded, red, "cn1"},
        SequenceRecorder{"dsfsdf_4188", "yellow1", yellowUnfolded, yellowRecorded, yellow, "cn2"},
        SequenceRecorder{"fhfh_4191", "orange1", orangeUnfolded, orangeRecorded, orange, "cn3"},
        OrderReadout{"kjg_4150", "redtxt", "cn1"},
        OrderReadout{"ngfbh_4152", "yellowtxt", "cn2"},
        OrderReadout{"bcdgd_4154", "orangetxt", "cn3"},

        // The cupboards, the coffee jar and the oven
        ItemDisplay{.symbol = "FGFGS_4248", .offers = {mopHead}, .then = swatches},
        ItemDisplay{.symbol = "kdfsdg_4276", .offers = {pole}},
        ItemDisplay{.symbol = "FSGSG_4253", .offers = {coffee}},
        ItemDisplay{.symbol = "hghdhhdhcopy8_4260", .offers = {mopPad}},
        ItemDisplay{.symbol = "hgdhdcopy2_4282", .offers = {tissueBox}},
        ItemDisplay{.symbol = "DFKLAD_FKADF_4295", .offers = {knife}},
        ItemDisplay{.symbol = "FGSH_4325", .offers = {numberBox}},
        ItemDisplay{.symbol = "gdfhscopy3_4329", .offers = {note}},
        oven(),
        eggCupboard(),
        eggDrawer(),

        // The floor, the basin and the door
        TimedAnimation{
            .symbol = "Symbol3copy7_4279", .run = pace.busyRun(2, 7), .then = link("zoom1", "s19")},
        basin(),
        doorLock(),
        exitDoor(),

        // In the other panels: the mop, the jug, three boxes, the tissue, the note and the cloth
        UseTargetHolder{.symbol = "etheththrtrghy_4193", .targets = {"hitobj2"}},
        mopInTheMaking(),
        UseTargetHolder{.symbol = "thjyukil__4198", .targets = {"hitobj6"}},
        jug(),
        boxOfTissues(),
        UseTargetHolder{.symbol = "dfgjkl__4211", .targets = {"hitobj8"}},
        TimedAnimation{.symbol = "fhtgh_4212", .run = pace.busyRun(2, 6), .offers = {filthyCloth}},
        lockedBox(),
        OpenerDoor{.symbol = "hj_4209", .opener = "paper1", .sets = {tissueRead}},
        OpenerDoor{.symbol = "ghjtyju_4223", .opener = "cluepaper1", .sets = {noteRead}},
        OpenerDoor{.symbol = "gyjt_4226",
                   .opener = "cleancloth1",
                   .sets = {clothUnfolded},
                   .whenOpen = leadsTo("cleancloth2", 3)},

        // The icons of the two boxes show what lies in them
        ItemDisplay{.symbol = "KL_DGSG__4124", .frame = 6, .offers = {filthyCloth}},
        DisplayCopy{.symbol = "er_4160", .shows = {doorKey}},

        // The same things seen from other views
        DisplayCopy{.symbol = "dfgdg_4065", .frame = 5, .shows = {redNapkin}},
        DisplayCopy{.symbol = "sfsggcopy4_4314", .frame = 5, .shows = {redNapkin}},
        DisplayCopy{.symbol = "GFGSGcopy3_4251", .shows = {orangeNapkin}},
        DisplayCopy{.symbol = "gjj_4070", .shows = {mopHead}, .then = swatches},
        DisplayCopy{.symbol = "FGFGScopy7_4259", .shows = {mopHead}, .then = swatches},
        DisplayCopy{.symbol = "FGFGScopy5_4244", .shows = {mopHead}},
        DisplayCopy{.symbol = "fhh_4093", .shows = {pole}},
        DisplayCopy{.symbol = "ftyh_4339", .shows = {coffee}},
        DisplayCopy{.symbol = "hghdhhdh_4072", .shows = {mopPad}},
        DisplayCopy{.symbol = "DFKLAD_FKADFcopy3_4267", .shows = {knife}},
        DisplayCopy{.symbol = "FGSHcopy3_4328", .shows = {numberBox}},
        DisplayCopy{.symbol = "gdfhs_4102", .shows = {note}},
        DisplayCopy{.symbol = "ghfjf_4112", .frame = 6, .shows = {washedCloth}},
    };
}

}  // namespace levels::level10
