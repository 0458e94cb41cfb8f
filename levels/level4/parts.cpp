/*
 * Gives the symbols of level 4 their behaviour: timed runs that set a flag or lead on, displays
 * that offer items, and copies that only show them in other views. A rule starts a run by showing
 * a frame of the clip, and the run's end then sets the flag.
 */
#include "levels/common/parts.h"

#include "levels/level4/flags.h"
#include "levels/level4/level4.h"

namespace levels::level4 {
namespace {

constexpr Pace pace{300ms};

// Frame 1 passes straight on to frame 2 if the box was opened before. Otherwise the solved tiles
// move it there, and the door key is on offer from then on.
Part box() {
    return {"dsscopy2_1921", {{1, when(boxOpen, showFrame(itself, 2))}, {2, offer(doorKey)}}};
}

}  // namespace

// The frame on which a run ends must agree with the poses in views(): 8 for the picture, 4 for the
// silver and the brass drawer. Otherwise a clip would look different on coming back.
std::vector<Part> parts() {
    return {
        // The picture, the cupboard and the sugar pot
        TimedAnimation{.symbol = "vg_1817",
                       .run = pace.runTo(8),
                       .sets = pictureDusted,
                       .then = restoreBack()},
        ItemDisplay{.symbol = "sxdecopy2_1904", .offers = {sugarPot}},
        ItemDisplay{.symbol = "Symbol14copy5_1881", .offers = {silverKey}},

        // The tin and its opener
        TimedAnimation{.symbol = "dfe_1899",
                       .run = pace.runTo(4),
                       .sets = silverDrawerOpen,
                       .offers = {tinOpener}},
        ItemDisplay{.symbol = "vcvgcopy_1897", .offers = {tin}},
        TimedAnimation{.symbol = "xcdscopy_1885", .run = pace.runTo(6), .offers = {photograph}},

        // From the chair to the menu
        ItemDisplay{.symbol = "chair", .offers = {napkin}},
        ItemDisplay{.symbol = "envelope-drawer", .offers = {envelope}},
        ItemDisplay{.symbol = "envelope", .offers = {menu}},

        // The chart chest, its box and the door
        TimedAnimation{.symbol = "Symbol1_1782",
                       .run = pace.runTo(4),
                       .sets = brassDrawerOpen,
                       .then = {link("hitg_mc", "s15"), when(boxOpen, showFrame("b_box", 2))}},
        box(),
        TimedAnimation{.symbol = "fdfvrcopy_1927", .run = pace.runTo(4), .then = goTo("end")},

        // The same things in the other views
        DisplayCopy{.symbol = "ff_1762", .frame = 4, .shows = {tinOpener}},
        DisplayCopy{.symbol = "vcvg_1771", .shows = {tin}},
        DisplayCopy{.symbol = "Symbol3copy2_1834", .shows = {napkin}},
        DisplayCopy{.symbol = "x_1774", .shows = {envelope}},
        DisplayCopy{.symbol = "dsscopy4_1786", .shows = {doorKey}},
    };
}

}  // namespace levels::level4
