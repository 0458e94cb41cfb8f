/*
 * Supplies the level's clips that act by themselves once they are on show. The timed ones start
 * when a use rule shows frame 2, run to their last frame, then set a flag or offer an item. The
 * flags let views.cpp pose the finished state on a later visit, so the last frame of a run and the
 * posed frame must agree: tileBroken ends its run on 6 and is posed at 6.
 */
#include "levels/common/parts.h"

#include "levels/level7/flags.h"
#include "levels/level7/level7.h"

namespace levels::level7 {
namespace {

// The runs share this pace, and its beat is also the wait between the door opening and the move to
// end.
constexpr Pace pace{300ms};

}  // namespace

// The tile's restoreBack() undoes the hideBack() of the hammer rule. The door has no such step
// because it leaves for end.
std::vector<Part> parts() {
    return {
        // The scales
        TimedAnimation{
            .symbol = "sasddsd283copy2_1180", .run = pace.runTo(3), .sets = bananaWeighed},
        TimedAnimation{
            .symbol = "sasddsd283copy3_1179", .run = pace.runTo(3), .sets = pineappleWeighed},
        TimedAnimation{
            .symbol = "sasddsd283copy_1139", .run = pace.runTo(3), .sets = grapesWeighed},
        TimedAnimation{.symbol = "sasddsd283copy_1178", .run = pace.runTo(3), .sets = pearWeighed},

        // The top of the fridge, the cracked tile and the door
        TimedAnimation{.symbol = "vxmcvnxmnvcv_1120",
                       .run = pace.runTo(4),
                       .sets = fridgeOpen,
                       .offers = {pineapple}},
        TimedAnimation{.symbol = "vxvxmc_1172",
                       .run = pace.runTo(6),
                       .sets = tileBroken,
                       .offers = {paper},
                       .then = restoreBack()},
        TimedAnimation{.symbol = "mnghfgcopy_1250",
                       .run = pace.runTo(3),
                       .then = after(pace.beat, goTo("end"))},

        // What the locks open
        ItemDisplay{.symbol = "cfgcopy_1149", .offers = {banana}},
        ItemDisplay{.symbol = "bhcxbhsdfb_1080", .offers = {hammer}},
        ItemDisplay{.symbol = "table-drawer", .offers = {pear}},
        ItemDisplay{.symbol = "oven-drawer", .offers = {smallKey}},
        ItemDisplay{.symbol = "book-drawer", .offers = {drinksCard}},
        ItemDisplay{.symbol = "jhjhkfdyujydh_1084", .offers = {grapes}},
        ItemDisplay{.symbol = "bhghdhg_1075", .offers = {doorKey}},

        // The paper in its examine panel
        OpenerDoor{
            .symbol = "ydtsretyrtyutyucopy3_1215", .opener = "paper_mc", .sets = {paperUnfolded}},
    };
}

}  // namespace levels::level7
